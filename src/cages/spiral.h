// Face spirals for the cage builder (face_spiral.h is the exception-free core): a spiral
// wound up, a cage's dual and canonical spiral, and spirals as text.
#ifndef ENDOHEDRAL_CAGES_SPIRAL_H
#define ENDOHEDRAL_CAGES_SPIRAL_H

#include "cage.h"
#include "face_spiral.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cages {

using Spiral = FaceSpiral;

// "1 7 9 11 13 15 18 20 22 24 26 32"
std::string text(const Spiral& spiral);

// Reads twelve pentagon positions, a space or a comma between each two; throws
// std::invalid_argument unless there are exactly twelve whole numbers.
std::array<int, 12> parsePentagons(const std::string& text);

// The dual the spiral winds up into. Throws std::invalid_argument if the spiral does not
// close into a fullerene, naming the face where it fails.
Dual dualOf(const Spiral& spiral);

// The cage's dual, each face's neighbours counter-clockwise from outside.
Dual dualOf(const Cage& cage);

// The spiral that starts with faces `first` and `second` (neighbours) and turns in `sense`
// (+1 or -1 against the dual's rotation); nothing if that strip runs into a face already laid.
std::optional<Spiral> spiralFrom(const Dual& dual, int first, int second, int sense);

// The lexicographically smallest pentagon sequence over every start face, second face and
// sense. Throws std::invalid_argument if the cage has no spiral at all.
Spiral canonicalSpiral(const Dual& dual);

}  // namespace cages

#endif
