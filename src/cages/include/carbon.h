// Lengths of carbon that the program, the generator and the tests agree on.
#ifndef ENDOHEDRAL_CARBON_H
#define ENDOHEDRAL_CARBON_H

// Graphite's bond, a/√3 with the in-plane lattice constant a = 2.4640 Å (Trucano and
// Chen, Nature 258 (1975) 136): the bond of a large cage far from its pentagons.
inline constexpr double kGraphiteBond = 1.4226;  // Å

// Two carbon atoms of a cage closer than this are bonded: it lies between a cage's
// longest bond (about 1.50 Å) and its shortest non-bond (about 2.2 Å, across a ring).
inline constexpr double kBondCutoff = 1.6;  // Å

#endif
