// Element symbols read in any case and written in their standard one.
#include "elements.h"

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

// ASCII only, whatever the locale says.
char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

double covalentRadius(const char* symbol) {
  for (std::size_t z = 0; z < sizeof kCovalentRadii / sizeof kCovalentRadii[0]; ++z) {
    const char* element = kElementSymbols[z];
    if (element[0] == symbol[0] && element[1] == symbol[1] &&
        (element[1] == '\0' || element[2] == symbol[2])) {
      return kCovalentRadii[z];
    }
  }
  return 0.0;
}

bool standardAtomSymbol(const char* text, std::size_t length, char (&symbol)[kAtomSymbolSize]) {
  if (length == 0 || length >= kAtomSymbolSize) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (lowerCase(text[i]) < 'a' || lowerCase(text[i]) > 'z') return false;  // a NUL too
  }
  symbol[0] = upperCase(text[0]);
  if (length == 2) symbol[1] = lowerCase(text[1]);
  symbol[length] = '\0';
  // Symbols are one or two letters: comparing two bytes compares the NUL too.
  auto same = [&symbol](const char* element) {
    return element[0] == symbol[0] && element[1] == symbol[1];
  };
  if (same(kDummyAtomSymbol)) return true;
  for (const char* element : kElementSymbols) {
    if (same(element)) return true;
  }
  return false;
}
