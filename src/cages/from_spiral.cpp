// A cage from its spiral: wound up, relaxed, standardised and checked.
#include "from_spiral.h"

#include "builders.h"
#include "carbon.h"
#include "relax.h"
#include "standard_frame.h"
#include "symmetry.h"

#include <stdexcept>
#include <utility>

namespace cages {

namespace {

const double exactSymmetry = 1e-6;  // Å

[[noreturn]] void failed(const std::string& name, const std::string& what) {
  throw std::runtime_error(name + ": " + what);
}

}  // namespace

Built cageFromSpiral(std::string label, const Spiral& spiral) {
  Cage cage = spiralCage(std::move(label), spiral);
  const Relaxation relaxation = relax(cage);
  standardise(cage);
  const Cage reread =
      makeCage(cage.name, cage.group, cage.atoms, bondsWithin(cage.atoms, kBondCutoff));
  if (!(canonicalSpiral(dualOf(reread)) == canonicalSpiral(dualOf(spiral))))
    failed(cage.name, "its geometry's bonds make another cage");
  if (symmetryError(cage.atoms, operations(cage.group)) > exactSymmetry)
    failed(cage.name, std::string("not exactly ") + groupName(cage.group));
  return {std::move(cage), relaxation};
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
