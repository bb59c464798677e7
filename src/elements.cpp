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

// ASCII only, whatever the locale says.
char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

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
