// The 28 point groups a fullerene can have (Fowler and Manolopoulos, An Atlas of Fullerenes),
// their Schoenflies names, and a cage's group read from the symmetries of its graph alone.
#ifndef ENDOHEDRAL_CAGES_POINT_GROUPS_H
#define ENDOHEDRAL_CAGES_POINT_GROUPS_H

#include "face_spiral.h"

#include <vector>

namespace cages {

enum class PointGroup {
  C1,
  Cs,
  Ci,
  C2,
  C3,
  S4,
  S6,
  C2h,
  C3h,
  C2v,
  C3v,
  D2,
  D3,
  D5,
  D6,
  D2h,
  D3h,
  D5h,
  D6h,
  D2d,
  D3d,
  D5d,
  D6d,
  T,
  Td,
  Th,
  I,
  Ih
};

inline constexpr int kPointGroupCount = 28;

// "D5h"
const char* groupName(PointGroup group);

// The group named `name` exactly as it is written ("C2v", not "c2v" or "C2V"); false for a
// name of no fullerene group.
bool groupNamed(const char* name, int length, PointGroup& group);

// The group that a cage's graph symmetries form (Whitney: every one is realised as an
// isometry of the symmetric cage). Each symmetry is told by whether it mirrors, its order,
// and, for a mirroring one of order two, whether it leaves a face or a shared edge in place
// (a reflection) or none (the inversion).
PointGroup pointGroupOf(const Dual& dual, const std::vector<Automorphism>& automorphisms);

}  // namespace cages

#endif
