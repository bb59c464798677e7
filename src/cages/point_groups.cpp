// Point groups by name, and a graph's group from its symmetries.
#include "point_groups.h"

#include <cstring>

namespace cages {

namespace {

const char* const kNames[kPointGroupCount] = {
    "C1", "Cs",  "Ci",  "C2",  "C3",  "S4",  "S6",  "C2h", "C3h", "C2v", "C3v", "D2", "D3", "D5",
    "D6", "D2h", "D3h", "D5h", "D6h", "D2d", "D3d", "D5d", "D6d", "T",   "Td",  "Th", "I",  "Ih"};

int orderOf(const std::vector<int>& image) {
  const int faces = static_cast<int>(image.size());
  std::vector<int> power(image);
  for (int order = 1;; ++order) {
    bool identity = true;
    for (int f = 0; f < faces && identity; ++f) identity = power[f] == f;
    if (identity) return order;
    for (int f = 0; f < faces; ++f) power[f] = image[power[f]];
  }
}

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

const char* groupName(PointGroup group) { return kNames[static_cast<int>(group)]; }

bool groupNamed(const char* name, int length, PointGroup& group) {
  for (int g = 0; g < kPointGroupCount; ++g)
    if (static_cast<int>(std::strlen(kNames[g])) == length &&
        std::memcmp(kNames[g], name, static_cast<std::size_t>(length)) == 0) {
      group = static_cast<PointGroup>(g);
      return true;
    }
  return false;
}

PointGroup pointGroupOf(const Dual& dual, const std::vector<Automorphism>& automorphisms) {
  const int order = static_cast<int>(automorphisms.size());
  bool mirrors = false;
  int reflections = 0, highestOrder = 1;
  bool hasInversion = false;
  for (const Automorphism& a : automorphisms) {
    const int elementOrder = orderOf(a.image);
    if (elementOrder > highestOrder) highestOrder = elementOrder;
    if (a.proper) continue;
    mirrors = true;
    if (elementOrder != 2) continue;
    if (isReflection(dual, a))
      ++reflections;
    else
      hasInversion = true;
  }
  using G = PointGroup;
  switch (order) {
    case 1:
      return G::C1;
    case 2:
      return !mirrors ? G::C2 : reflections ? G::Cs : G::Ci;
    case 3:
      return G::C3;
    case 4:
      return !mirrors ? G::D2 : highestOrder == 4 ? G::S4 : hasInversion ? G::C2h : G::C2v;
    case 6:
      return !mirrors ? G::D3 : reflections == 3 ? G::C3v : reflections == 1 ? G::C3h : G::S6;
    case 8:
      return reflections == 3 ? G::D2h : G::D2d;
    case 10:
      return G::D5;
    case 12:
      if (!mirrors) return highestOrder == 6 ? G::D6 : G::T;
      return reflections == 4 ? G::D3h : G::D3d;
    case 20:
      return reflections == 6 ? G::D5h : G::D5d;
    case 24:
      if (reflections == 7) return G::D6h;
      if (reflections == 3) return G::Th;
      return highestOrder == 12 ? G::D6d : G::Td;
    case 60:
      return G::I;
    default:
      return G::Ih;
  }
}

}  // namespace cages
