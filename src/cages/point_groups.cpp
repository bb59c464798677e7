// Point groups by name and by their elements, and a graph's group from its symmetries.
#include "point_groups.h"

#include <cstring>
#include <stdexcept>

namespace cages {

namespace {

// One table row: a group, its printed name, and the five element counts that groupCounted matches
// to identify the group.
struct GroupRow {
  PointGroup group;
  const char* name;
  ElementCount count;  // order, rotations, highest rotation, reflections, inversion
};

// Row g holds the group whose enum value is g, so groupName can index the table directly.
// groupCounted takes the first row whose counts match, so each row's counts must differ from every
// other row's for that row to be reachable.
constexpr GroupRow kGroups[kPointGroupCount] = {
    {PointGroup::C1,  "C1",  {1, 1, 1, 0, false}   },
    {PointGroup::Cs,  "Cs",  {2, 1, 1, 1, false}   },
    {PointGroup::Ci,  "Ci",  {2, 1, 1, 0, true}    },
    {PointGroup::C2,  "C2",  {2, 2, 2, 0, false}   },
    {PointGroup::C3,  "C3",  {3, 3, 3, 0, false}   },
    {PointGroup::S4,  "S4",  {4, 2, 2, 0, false}   },
    {PointGroup::S6,  "S6",  {6, 3, 3, 0, true}    },
    {PointGroup::C2h, "C2h", {4, 2, 2, 1, true}    },
    {PointGroup::C3h, "C3h", {6, 3, 3, 1, false}   },
    {PointGroup::C2v, "C2v", {4, 2, 2, 2, false}   },
    {PointGroup::C3v, "C3v", {6, 3, 3, 3, false}   },
    {PointGroup::D2,  "D2",  {4, 4, 2, 0, false}   },
    {PointGroup::D3,  "D3",  {6, 6, 3, 0, false}   },
    {PointGroup::D5,  "D5",  {10, 10, 5, 0, false} },
    {PointGroup::D6,  "D6",  {12, 12, 6, 0, false} },
    {PointGroup::D2h, "D2h", {8, 4, 2, 3, true}    },
    {PointGroup::D3h, "D3h", {12, 6, 3, 4, false}  },
    {PointGroup::D5h, "D5h", {20, 10, 5, 6, false} },
    {PointGroup::D6h, "D6h", {24, 12, 6, 7, true}  },
    {PointGroup::D2d, "D2d", {8, 4, 2, 2, false}   },
    {PointGroup::D3d, "D3d", {12, 6, 3, 3, true}   },
    {PointGroup::D5d, "D5d", {20, 10, 5, 5, true}  },
    {PointGroup::D6d, "D6d", {24, 12, 6, 6, false} },
    {PointGroup::T,   "T",   {12, 12, 3, 0, false} },
    {PointGroup::Td,  "Td",  {24, 12, 3, 6, false} },
    {PointGroup::Th,  "Th",  {24, 12, 3, 3, true}  },
    {PointGroup::I,   "I",   {60, 60, 5, 0, false} },
    {PointGroup::Ih,  "Ih",  {120, 60, 5, 15, true}},
};

// Checked at compile time: reordering the rows or the enum breaks the build instead of silently
// mislabelling groups.
constexpr bool rowsInNumberOrder() {
  for (int g = 0; g < kPointGroupCount; ++g)
    if (static_cast<int>(kGroups[g].group) != g) return false;
  return true;
}
static_assert(rowsInNumberOrder(), "a group's row is found by its number");

// All five counts must agree; this is the only comparison groupCounted uses.
bool operator==(const ElementCount& a, const ElementCount& b) {
  return a.order == b.order && a.rotations == b.rotations &&
         a.highestRotation == b.highestRotation && a.reflections == b.reflections &&
         a.inversion == b.inversion;
}

// Composes the permutation with itself until it becomes the identity. For image {1,2,0}: order 1
// gives {1,2,0}, order 2 gives {2,0,1}, order 3 gives {0,1,2}, so the result is 3. Image must be a
// permutation of 0..size-1, or the loop never ends. An empty image returns 1.
int orderOf(const std::vector<int>& image) {
  const int faces = static_cast<int>(image.size());
  std::vector<int> power(image);
  for (int order = 1;; ++order) {
    bool identity = true;
    for (int f = 0; f < faces && identity; ++f) identity = power[f] == f;
    if (identity) return order;
    // power becomes image applied once more, so after this step power is image raised to order+1.
    for (int f = 0; f < faces; ++f) power[f] = image[power[f]];
  }
}

// Splits improper involutions into two kinds. One that fixes some face, or swaps two adjacent
// faces, counts as a reflection. pointGroupOf treats every other improper involution as the
// inversion.
bool isReflection(const Dual& dual, const Automorphism& a) {
  for (int f = 0; f < dual.faces(); ++f) {
    if (a.image[f] == f) return true;
    for (int k = 0; k < dual.sides[f]; ++k) {
      const int g = dual.neighbours[f][k];
      if (a.image[f] == g && a.image[g] == f) return true;
    }
  }
  return false;
}

}  // namespace

// Indexing is valid because of the static_assert on the row order.
const char* groupName(PointGroup group) { return kGroups[static_cast<int>(group)].name; }

// The name need not be null-terminated. Lengths are compared first, so "C2" does not match "C2h"
// and memcmp reads only length bytes. On no match, group is left unchanged.
bool groupNamed(const char* name, int length, PointGroup& group) {
  for (const GroupRow& row : kGroups)
    if (static_cast<int>(std::strlen(row.name)) == length &&
        std::memcmp(row.name, name, static_cast<std::size_t>(length)) == 0) {
      group = row.group;
      return true;
    }
  return false;
}

// Linear scan returning the first row with equal counts; group is untouched on failure.
bool groupCounted(const ElementCount& count, PointGroup& group) {
  for (const GroupRow& row : kGroups)
    if (row.count == count) {
      group = row.group;
      return true;
    }
  return false;
}

// Every automorphism adds one to the order. Proper ones count as rotations and raise the highest
// rotation order. Improper ones of order 2 become a reflection or the inversion. Other improper
// ones add only to the order. For example, a proper identity plus a proper order-2 element and two
// face-fixing improper involutions give {4,2,2,2,false}, the C2v row.
PointGroup pointGroupOf(const Dual& dual, const std::vector<Automorphism>& automorphisms) {
  ElementCount count;
  for (const Automorphism& a : automorphisms) {
    ++count.order;
    const int elementOrder = orderOf(a.image);
    if (a.proper) {
      ++count.rotations;
      if (elementOrder > count.highestRotation) count.highestRotation = elementOrder;
    } else if (elementOrder == 2) {
      if (isReflection(dual, a))
        ++count.reflections;
      else
        count.inversion = true;
    }
  }
  PointGroup group;
  // Counts matching no row mean the automorphisms are not a fullerene point group.
  if (!groupCounted(count, group))
    throw std::logic_error("a fullerene graph's symmetries form no fullerene point group");
  return group;
}

}  // namespace cages
