/*
 * Builds the cages listed by their face spirals and checks each one. spiralCages holds the
 * recipes, and build first checks that a recipe's spiral is already canonical, then hands it to
 * cageFromSpiral, then compares the resulting point group with the expected one. cageFromSpiral
 * winds the spiral into a cage, relaxes it and calls standardise. It then rebuilds the bonds from
 * the atom positions alone and requires that they give the same cage and exact symmetry. Every
 * check that fails throws std::runtime_error with the cage's name in front.
 */
#include "catalogue.h"

#include "builders.h"
#include "point_group.h"
#include "relax.h"
#include "symmetry.h"

#include <stdexcept>
#include <utility>

namespace cagegen {

namespace {

// When the bonds are reread, any two atoms closer than this count as bonded, so the check fails if
// relaxation stretches a bond past it or brings two unbonded atoms inside it.
const double bondCutoff = 1.6;      // Å, between the longest bond and the closest non-bond
const double exactSymmetry = 1e-6;  // Å

[[noreturn]] void failed(const std::string& name, const std::string& what) {
  throw std::runtime_error(name + ": " + what);
}

}  // namespace

// Built once, on the first call; the order of this table is the order in which the cages are built
// and drawn after the menu's.
const std::vector<SpiralCage>& spiralCages() {
  static const std::vector<SpiralCage> cages{
      {"C82-9",     {82, {1, 7, 10, 12, 14, 18, 26, 30, 32, 34, 37, 43}}, PointGroup::C2v},
      {"C82-7",     {82, {1, 7, 9, 12, 14, 20, 27, 32, 34, 36, 38, 40}},  PointGroup::C3v},
      {"C82-6",     {82, {1, 7, 9, 12, 14, 20, 27, 29, 32, 34, 36, 43}},  PointGroup::Cs },
      {"C84-23",    {84, {1, 7, 10, 13, 18, 22, 25, 27, 31, 38, 41, 43}}, PointGroup::D2d},
      {"C84-22",    {84, {1, 7, 10, 13, 18, 22, 25, 27, 31, 34, 38, 44}}, PointGroup::D2 },
      {"C80-6",     {80, {1, 7, 10, 12, 14, 19, 26, 28, 32, 34, 39, 42}}, PointGroup::D5h},
      {"C78-5",     {78, {1, 7, 9, 12, 14, 21, 26, 28, 30, 34, 39, 41}},  PointGroup::D3h},
      {"C76-1",     {76, {1, 7, 9, 11, 13, 18, 26, 31, 33, 35, 37, 39}},  PointGroup::D2 },
      {"C74-1",     {74, {1, 7, 9, 11, 14, 23, 26, 28, 30, 32, 35, 38}},  PointGroup::D3h},
      {"C72-1",     {72, {1, 7, 9, 11, 13, 18, 22, 24, 27, 34, 36, 38}},  PointGroup::D6d},
      {"C68-6140",  {68, {1, 2, 9, 11, 14, 16, 22, 27, 29, 31, 33, 35}},  PointGroup::D3 },
      {"C66-4348",  {66, {1, 2, 9, 10, 13, 16, 21, 24, 27, 29, 31, 33}},  PointGroup::C2v},
      {"C72-10611", {72, {1, 2, 9, 11, 14, 16, 22, 27, 29, 33, 37, 38}},  PointGroup::D2 },
  };
  return cages;
}

// The spiral need not be the canonical one: both sides of the comparison are reduced to the
// canonical spiral, so any spiral of the same cage passes.
Built cageFromSpiral(std::string label, const Spiral& spiral) {
  Cage cage = spiralCage(std::move(label), spiral);
  const Relaxation relaxation = relax(cage);
  standardise(cage);
  // Only the geometry goes into this copy, so a relaxation that moved atoms into another bonding
  // pattern shows up as a different dual.
  const Cage reread =
      makeCage(cage.name, cage.group, cage.atoms, bondsWithin(cage.atoms, bondCutoff));
  if (!(canonicalSpiral(dualOf(reread)) == canonicalSpiral(windUp(spiral))))
    failed(cage.name, "its geometry's bonds make another cage");
  // The largest deviation under the group's operations must be within 1e-6 Å.
  if (symmetryError(cage.atoms, operations(cage.group)) > exactSymmetry)
    failed(cage.name, "not exactly " + name(cage.group));
  return {std::move(cage), relaxation};
}

// Requiring the canonical spiral means each cage in the table has just one way of being written.
Built build(const SpiralCage& recipe) {
  if (!(canonicalSpiral(windUp(recipe.spiral)) == recipe.spiral))
    failed(recipe.label, "the spiral is not canonical");
  Built built = cageFromSpiral(recipe.label, recipe.spiral);
  if (built.cage.group != recipe.group)
    failed(recipe.label, "point group " + name(built.cage.group) + ", not " + name(recipe.group));
  return built;
}

}  // namespace cagegen
