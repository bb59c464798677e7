// Element symbols read in any case and written in their standard one.
#include "elements.h"

#include <cstring>

const char* const kElementSymbols[kElementCount] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

namespace {

// Cordero et al. 2008, Table 2, in Angstrom, H (1) to Cm (96).
constexpr double kCovalentRadii[] = {
    0.31, 0.28, 1.28, 0.96, 0.84, 0.73, 0.71, 0.66, 0.57, 0.58,  // H to Ne
    1.66, 1.41, 1.21, 1.11, 1.07, 1.05, 1.02, 1.06,              // Na to Ar
    2.03, 1.76, 1.70, 1.60, 1.53, 1.39, 1.39, 1.32, 1.26, 1.24,  // K to Ni
    1.32, 1.22, 1.22, 1.20, 1.19, 1.20, 1.20, 1.16,              // Cu to Kr
    2.20, 1.95, 1.90, 1.75, 1.64, 1.54, 1.47, 1.46, 1.42, 1.39,  // Rb to Pd
    1.45, 1.44, 1.42, 1.39, 1.39, 1.38, 1.39, 1.40,              // Ag to Xe
    2.44, 2.15, 2.07, 2.04, 2.03, 2.01, 1.99, 1.98, 1.98, 1.96,  // Cs to Gd
    1.94, 1.92, 1.92, 1.89, 1.90, 1.87, 1.87, 1.75, 1.70, 1.62,  // Tb to W
    1.51, 1.44, 1.41, 1.36, 1.36, 1.32, 1.45, 1.46, 1.48, 1.40,  // Re to Po
    1.50, 1.50, 2.60, 2.21, 2.15, 2.06, 2.00, 1.96, 1.90, 1.87,  // At to Pu
    1.80, 1.69,                                                  // Am, Cm
};
static_assert(sizeof kCovalentRadii / sizeof kCovalentRadii[0] == 96, "H to Cm");

// IUPAC standard atomic weights, H (1) to Og (118).
constexpr double kAtomicWeights[kElementCount] = {
    1.008,  4.0026, 6.94,   9.0122, 10.81,  12.011, 14.007, 15.999, 18.998, 20.180,  // H-Ne
    22.990, 24.305, 26.982, 28.085, 30.974, 32.06,  35.45,  39.95,                   // Na-Ar
    39.098, 40.078, 44.956, 47.867, 50.942, 51.996, 54.938, 55.845, 58.933, 58.693,  // K-Ni
    63.546, 65.38,  69.723, 72.630, 74.922, 78.971, 79.904, 83.798,                  // Cu-Kr
    85.468, 87.62,  88.906, 91.224, 92.906, 95.95,  98,     101.07, 102.91, 106.42,  // Rb-Pd
    107.87, 112.41, 114.82, 118.71, 121.76, 127.60, 126.90, 131.29,                  // Ag-Xe
    132.91, 137.33, 138.91, 140.12, 140.91, 144.24, 145,    150.36, 151.96, 157.25,  // Cs-Gd
    158.93, 162.50, 164.93, 167.26, 168.93, 173.05, 174.97, 178.49, 180.95, 183.84,  // Tb-W
    186.21, 190.23, 192.22, 195.08, 196.97, 200.59, 204.38, 207.2,  208.98, 209,     // Re-Po
    210,    222,    223,    226,    227,    232.04, 231.04, 238.03, 237,    244,     // At-Pu
    243,    247,    247,    251,    252,    257,    258,    259,    262,    267,     // Am-Rf
    268,    269,    270,    269,    278,    281,    282,    285,    286,    289,     // Db-Fl
    290,    293,    294,    294,                                                     // Mc-Og
};

// The element's index from 0, or -1 for X and anything else.
int elementIndex(const char* symbol) {
  for (int z = 0; z < kElementCount; ++z) {
    const char* element = kElementSymbols[z];
    if (element[0] == symbol[0] && element[1] == symbol[1] &&
        (element[1] == '\0' || element[2] == symbol[2])) {
      return z;
    }
  }
  return -1;
}

// ASCII only, whatever the locale says.
char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

double covalentRadius(const char* symbol) {
  const int z = elementIndex(symbol);
  return z >= 0 && z < static_cast<int>(sizeof kCovalentRadii / sizeof kCovalentRadii[0])
             ? kCovalentRadii[z]
             : 0.0;
}

double atomicWeight(const char* symbol) {
  const int z = elementIndex(symbol);
  return z >= 0 ? kAtomicWeights[z] : 0.0;
}

bool standardAtomSymbol(const char* text, std::size_t length, char (&symbol)[kAtomSymbolSize]) {
  if (length == 0 || length >= kAtomSymbolSize) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (lowerCase(text[i]) < 'a' || lowerCase(text[i]) > 'z') return false;  // a NUL too
  }
  symbol[0] = upperCase(text[0]);
  if (length == 2) symbol[1] = lowerCase(text[1]);
  symbol[length] = '\0';
  return std::strcmp(symbol, kDummyAtomSymbol) == 0 || elementIndex(symbol) >= 0;
}
