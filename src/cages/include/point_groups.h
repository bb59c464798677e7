// The 28 point groups a fullerene can have (Fowler and Manolopoulos, An Atlas of Fullerenes),
// their Schoenflies names, and a group told from a count of its elements: the same rule for
// a cage's graph symmetries and for its geometry's symmetry operations.
#ifndef ENDOHEDRAL_CAGES_POINT_GROUPS_H
#define ENDOHEDRAL_CAGES_POINT_GROUPS_H

#include "face_spiral.h"

#include <cstdint>
#include <vector>

namespace cages {

// The numbers are written into the kept isomer indexes (one byte a record): a group keeps
// its number for ever, and a number is never given to another group.
enum class PointGroup : std::uint8_t {
  C1 = 0,
  Cs = 1,
  Ci = 2,
  C2 = 3,
  C3 = 4,
  S4 = 5,
  S6 = 6,
  C2h = 7,
  C3h = 8,
  C2v = 9,
  C3v = 10,
  D2 = 11,
  D3 = 12,
  D5 = 13,
  D6 = 14,
  D2h = 15,
  D3h = 16,
  D5h = 17,
  D6h = 18,
  D2d = 19,
  D3d = 20,
  D5d = 21,
  D6d = 22,
  T = 23,
  Td = 24,
  Th = 25,
  I = 26,
  Ih = 27,
};

inline constexpr int kPointGroupCount = 28;

// "D5h"
const char* groupName(PointGroup group);

// The group named `name` exactly as it is written ("C2v", not "c2v" or "C2V"); false for a
// name of no fullerene group.
bool groupNamed(const char* name, int length, PointGroup& group);

// A group's elements, counted. The counts tell the 28 groups apart.
struct ElementCount {
  int order = 0;            // every element, the identity among them
  int rotations = 0;        // the proper ones
  int highestRotation = 1;  // the largest order of a proper rotation
  int reflections = 0;      // mirror planes
  bool inversion = false;
};

// The group whose elements count so; false when no fullerene group does.
bool groupCounted(const ElementCount& count, PointGroup& group);

// The group that a cage's graph symmetries form (Whitney: every one is realised as an
// isometry of the symmetric cage). A mirroring symmetry of order two is a reflection when it
// leaves a face or a shared edge in place, else the inversion. The graph of a fullerene
// always has a fullerene's group; anything else throws std::logic_error.
PointGroup pointGroupOf(const Dual& dual, const std::vector<Automorphism>& automorphisms);

}  // namespace cages

#endif
