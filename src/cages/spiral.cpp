// Face spirals for the cage builder, over the exception-free core.
#include "spiral.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace cages {

std::string text(const Spiral& spiral) { return pentagonText(spiral.pentagons, ' '); }

// Spaces are turned into commas so readPentagons sees a single kind of separator.
std::array<int, 12> parsePentagons(const std::string& text) {
  std::string commas = text;
  std::replace(commas.begin(), commas.end(), ' ', ',');
  Pentagons pentagons{};
  if (!readPentagons(commas.c_str(), pentagons))
    throw std::invalid_argument("a spiral is twelve pentagon positions, commas or spaces between");
  return pentagons;
}

// failure.face of 0 means the positions themselves are out of range; any other value is the face
// where winding stopped.
Dual dualOf(const Spiral& spiral) {
  Dual dual;
  WindUpFailure failure;
  if (!windUp(spiral, dual, failure))
    throw std::invalid_argument(
        failure.face == 0
            ? "the spiral does not close: its positions must rise from 1 to at most " +
                  std::to_string(faceCount(spiral.atoms))
            : "the spiral does not close at face " + std::to_string(failure.face));
  return dual;
}

// Each ring's directed edge (a,b) is recorded with its face. The neighbour across edge k of face f
// is the face holding the reversed edge (b,a), since adjacent rings run a shared edge in opposite
// directions. at() throws if that reversed edge was never recorded.
Dual dualOf(const Cage& cage) {
  const std::vector<Face> rings = faces(cage);
  std::map<std::array<int, 2>, int> faceOnLeft;
  for (int f = 0; f < static_cast<int>(rings.size()); ++f)
    for (std::size_t k = 0; k < rings[f].size(); ++k)
      faceOnLeft[{rings[f][k], rings[f][(k + 1) % rings[f].size()]}] = f;
  Dual dual;
  dual.neighbours.resize(rings.size());
  for (int f = 0; f < static_cast<int>(rings.size()); ++f) {
    const std::size_t sides = rings[f].size();
    // Only pentagons and hexagons fit the dual's sides, which are stored as uint8_t.
    if (sides != 5 && sides != 6)
      throw std::invalid_argument(cage.name + " has a " + std::to_string(sides) + "-ring");
    dual.sides.push_back(static_cast<std::uint8_t>(sides));
    for (std::size_t k = 0; k < sides; ++k)
      dual.neighbours[f][k] = faceOnLeft.at({rings[f][(k + 1) % sides], rings[f][k]});
  }
  return dual;
}

// unwind gives the order in which faces are laid. The sizes of those faces, in that order, become
// the spiral.
std::optional<Spiral> spiralFrom(const Dual& dual, int first, int second, int sense) {
  std::vector<int> order;
  if (!unwind(dual, first, second, sense, order)) return std::nullopt;
  std::vector<std::uint8_t> sizes;
  for (int face : order) sizes.push_back(dual.sides[face]);
  return spiralOfSizes(sizes.data(), dual.faces());
}

Spiral canonicalSpiral(const Dual& dual) {
  SpiralAnalysis analysis;
  if (!analyse(dual, analysis)) throw std::invalid_argument("the cage has no face spiral");
  return analysis.canonical;
}

}  // namespace cages
