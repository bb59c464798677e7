// Point groups in the cages' standard frames, and exact symmetrisation.
//
// The standard frame: the principal axis along z (the axis of the highest-order rotation, or
// the S4 axis of D2d); a two-fold axis along x in the dihedral groups (all three along x, y
// and z in D2, D2h, D2d, T, Td, Th, I and Ih); in C2v and C3v the plane xz is a mirror plane
// (and yz too in C2v); in Cs the mirror plane is xz. Ih has its five-fold axes in the planes
// x = 0, y = 0 and z = 0, through (0, ±1, ±φ) and their cyclic permutations.
#ifndef ENDOHEDRAL_CAGES_SYMMETRY_H
#define ENDOHEDRAL_CAGES_SYMMETRY_H

#include "cage.h"

#include <string>
#include <vector>

namespace cages {

// All operations of the group in its standard frame.
std::vector<Mat3> operations(PointGroup group);

// Schoenflies symbol: the letter, then the subscript ("D", "5h").
struct Symbol {
  std::string letter, subscript;
};
Symbol symbol(PointGroup group);

// Replaces every atom by the average of the images that the group's operations carry onto
// it, which makes the geometry exactly symmetric. Throws std::runtime_error if some image
// lands on no atom, i.e. the geometry was not close to symmetric to begin with.
void symmetrise(std::vector<Vec3>& atoms, const std::vector<Mat3>& group);

// The largest distance from an atom's image under any operation to the atom it lands on.
double symmetryError(const std::vector<Vec3>& atoms, const std::vector<Mat3>& group);

}  // namespace cages

#endif
