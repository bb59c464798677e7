// Face spirals: a fullerene's faces listed in one unbroken strip that winds round the cage,
// each face touching the one before it and the oldest face still open (Manolopoulos; Fowler
// and Manolopoulos, An Atlas of Fullerenes). The positions of the twelve pentagons in the
// strip name the cage.
#ifndef ENDOHEDRAL_CAGEGEN_SPIRAL_H
#define ENDOHEDRAL_CAGEGEN_SPIRAL_H

#include "cage.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cagegen {

struct Spiral {
  int atoms;
  std::array<int, 12> pentagons;  // positions in the strip, counted from 1, ascending
};

bool operator==(const Spiral& a, const Spiral& b);

// "1 7 9 11 13 15 18 20 22 24 26 32"
std::string text(const Spiral& spiral);

// Reads twelve pentagon positions separated by spaces or commas; throws std::invalid_argument
// unless there are exactly twelve whole numbers.
std::array<int, 12> parsePentagons(const std::string& text);

// The dual of a cage: every face's neighbouring faces, in one rotational sense throughout.
using Dual = std::vector<std::vector<int>>;

// Winds the spiral up into the dual. Throws std::invalid_argument if the spiral does not
// close into a fullerene: positions out of order or beyond the last face, or a strip that
// overfills a face or leaves the surface open.
Dual windUp(const Spiral& spiral);

// The cage's dual, each face's neighbours counter-clockwise from outside.
Dual dualOf(const Cage& cage);

// The atoms of a dual, one per triangle, and each atom's three neighbours in one rotational
// sense throughout. Throws std::invalid_argument unless the dual is a closed triangulation.
std::vector<std::array<int, 3>> cubicGraph(const Dual& dual);

// The spiral that starts with faces `first` and `second` (neighbours) and turns in `sense`
// (+1 or -1 against the dual's rotation); nothing if that strip runs into a face already laid.
std::optional<Spiral> spiralFrom(const Dual& dual, int first, int second, int sense);

// The lexicographically smallest pentagon sequence over every start face, second face and
// sense. Every fullerene of up to 380 atoms has a spiral; throws std::invalid_argument if
// none is found.
Spiral canonicalSpiral(const Dual& dual);

}  // namespace cagegen

#endif
