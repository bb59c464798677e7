// A cage from its spiral: wound up, relaxed, standardised and checked.
#include "from_spiral.h"

#include "builders.h"
#include "carbon.h"
#include "relax.h"
#include "standard_frame.h"
#include "symmetry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace cages {

namespace {

const double exactSymmetry = 1e-6;  // Å

[[noreturn]] void failed(const std::string& name, const std::string& what) {
  throw std::runtime_error(name + ": " + what);
}

}  // namespace

namespace {

// The cage from one starting embedding; throws if it cannot be relaxed into a cage that
// passes the checks.
Built cageFrom(std::string label, const Spiral& spiral, Embedding embedding) {
  Cage cage = spiralCage(std::move(label), spiral, embedding);
  const Relaxation relaxation = relax(cage);
  standardise(cage);
  // Read back from the geometry, the bonds are the graph's and no others: no bond stretched
  // beyond the cutoff, no two atoms that are not bonded as close as one.
  std::vector<Bond> graph = bonds(cage), read = bondsWithin(cage.atoms, kBondCutoff);
  std::sort(graph.begin(), graph.end());
  if (graph != read) failed(cage.name, "its geometry's bonds make another cage");
  if (symmetryError(cage.atoms, operations(cage.group)) > exactSymmetry)
    failed(cage.name, std::string("not exactly ") + groupName(cage.group));
  return {std::move(cage), relaxation};
}

}  // namespace

Built cageFromSpiral(std::string label, const Spiral& spiral) {
  dualOf(spiral);  // a spiral that does not close is refused as such
  try {
    return cageFrom(label, spiral, Embedding::kTopological);
  } catch (const std::exception& topological) {
    try {
      return cageFrom(label, spiral, Embedding::kDistances);
    } catch (const std::exception&) {
      throw std::runtime_error(topological.what());
    }
  }
}

Built build(const SpiralCage& recipe) {
  if (!(canonicalSpiral(dualOf(recipe.spiral)) == recipe.spiral))
    failed(recipe.label, "the spiral is not canonical");
  Built built = cageFromSpiral(recipe.label, recipe.spiral);
  if (built.cage.group != recipe.group)
    failed(recipe.label, std::string("point group ") + groupName(built.cage.group) + ", not " +
                             groupName(recipe.group));
  return built;
}

}  // namespace cages
