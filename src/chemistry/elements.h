// The chemical elements, by symbol, as guests and atoms are written.
#ifndef ENDOHEDRAL_ELEMENTS_H
#define ENDOHEDRAL_ELEMENTS_H

#include <cstddef>

constexpr int kElementCount = 118;

// The symbols from H (1) to Og (118), in the order of their atomic numbers.
extern const char* const kElementSymbols[kElementCount];

// Room for the longest atom symbol and its NUL.
constexpr std::size_t kAtomSymbolSize = 3;

// The dummy atom that marks a point, as XYZ readers take it.
constexpr char kDummyAtomSymbol[] = "X";

// The covalent radius of the atom with this standard symbol, in Angstrom, from
// Cordero et al., "Covalent radii revisited", Dalton Trans. (2008) 2832: carbon's
// as in a cage (sp2, 0.73), manganese, iron and cobalt low-spin. 0 where the
// paper gives none: Bk to Og, and the dummy atom X.
double covalentRadius(const char* symbol);

// The standard atomic weight of the atom with this standard symbol (IUPAC,
// abridged to five figures; for an element without a stable isotope, the mass
// number of its longest-lived one). 0 for the dummy atom X.
double atomicWeight(const char* symbol);

// When the length bytes at text spell an element symbol or the dummy atom in any
// case ("na", "NA"), writes its standard case ("Na") to symbol and returns true.
bool standardAtomSymbol(const char* text, std::size_t length, char (&symbol)[kAtomSymbolSize]);

#endif
