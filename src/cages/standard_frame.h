// Finding a cage's point group and its standard frame (symmetry.h) from the cage itself.
#ifndef ENDOHEDRAL_CAGES_STANDARD_FRAME_H
#define ENDOHEDRAL_CAGES_STANDARD_FRAME_H

#include "cage.h"

#include <vector>

namespace cages {

// Every permutation of the atoms that keeps the bonds and the rings: a cage's graph has no
// other automorphisms (Whitney), and each keeps or mirrors the sense of the rings.
std::vector<std::vector<int>> automorphisms(const Cage& cage);

// The point group that the operations form; throws std::runtime_error if they form none that
// a fullerene can have.
PointGroup classify(const std::vector<Mat3>& operations);

// The point group made of the graph's automorphisms, read from their isometries, which the
// relaxed geometry must realise each to 1e-3 Å. Throws std::runtime_error where it does not.
// Only the cage's bonds and geometry are read, not its group.
PointGroup findPointGroup(const Cage& cage);

// Centres the cage, turns it into its group's standard frame (symmetry.h), sets its group and
// makes it exactly symmetric. Where the frame leaves the sense of an axis free, the end of
// the axis that passes through the larger ring (then a bond, then an atom) points to +;
// where both ends meet the same, the end on whose side the cage reaches farther out.
void standardise(Cage& cage);

}  // namespace cages

#endif
