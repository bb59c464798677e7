// The cages built from spirals: one model with the twelve, and the committed files checked
// against their recipes.

#include "bondorder.h"
#include "cage_geometry.h"
#include "carbon.h"
#include "shipped_recipes.h"
#include "standard_frame.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace cages {
namespace {

// Every file read here is inputDir / (label + ".inp"), in the directory named by the CAGE_DIR
// macro.
const std::filesystem::path inputDir = CAGE_DIR;

std::vector<Vec3> readCage(const std::string& label) {
  std::vector<Vec3> atoms;
  for (const cagetest::Point& p : cagetest::readAtoms(inputDir / (label + ".inp")))
    atoms.emplace_back(p.x, p.y, p.z);
  return atoms;
}

// Bonds come from distances alone, and the cage is labelled C1, so tests that need its group call
// findPointGroup on it.
Cage cageFromFile(const std::string& label) {
  std::vector<Vec3> atoms = readCage(label);
  const std::vector<Bond> found = bondsWithin(atoms, kBondCutoff);
  return makeCage(label, PointGroup::C1, std::move(atoms), found);
}

// Sorting makes the comparison independent of atom numbering, and bond lengths do not change under
// any rigid motion.
std::vector<double> sortedBonds(const Cage& cage) {
  std::vector<double> lengths;
  for (const Bond& b : bonds(cage)) lengths.push_back((cage.atoms[b[0]] - cage.atoms[b[1]]).norm());
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

// Radii are measured from the origin, so the built cage and the file must share the same centre
// for the comparison to hold.
std::vector<double> sortedRadii(const Cage& cage) {
  std::vector<double> radii;
  for (const Vec3& a : cage.atoms) radii.push_back(a.norm());
  std::sort(radii.begin(), radii.end());
  return radii;
}

struct MenuCage {
  const char* label;
  Spiral spiral;
};

void PrintTo(const MenuCage& c, std::ostream* out) { *out << c.label; }

class FromItsSpiral : public ::testing::TestWithParam<MenuCage> {};

// A menu cage built from its spiral has the menu file's bonds and radii: one model.
TEST_P(FromItsSpiral, MatchesTheMenuFile) {
  const Cage built = cageFromSpiral(GetParam().label, GetParam().spiral).cage;
  const Cage file = cageFromFile(GetParam().label);
  const std::vector<double> bonds = sortedBonds(built), fileBonds = sortedBonds(file);
  const std::vector<double> radii = sortedRadii(built), fileRadii = sortedRadii(file);
  // Sizes are asserted first so that the element-wise loops below never index past the shorter
  // list.
  ASSERT_EQ(bonds.size(), fileBonds.size());
  ASSERT_EQ(radii.size(), fileRadii.size());
  for (std::size_t k = 0; k < bonds.size(); ++k) EXPECT_NEAR(bonds[k], fileBonds[k], 1e-5);
  for (std::size_t k = 0; k < radii.size(); ++k) EXPECT_NEAR(radii[k], fileRadii[k], 1e-5);
  EXPECT_EQ(built.group, findPointGroup(file));
}

INSTANTIATE_TEST_SUITE_P(Menu, FromItsSpiral,
                         ::testing::Values(
                             MenuCage{
                                 "C60", {60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}}
},
                             MenuCage{"C70", {70, {1, 7, 9, 11, 13, 15, 27, 29, 31, 33, 35, 37}}},
                             MenuCage{"C80", {80, {1, 8, 10, 12, 14, 16, 28, 30, 32, 34, 36, 42}}}),
                         [](const auto& info) { return std::string(info.param.label); });

// A recipe paired with whether its neutral Hückel shell is expected to be closed.
struct ShippedCage {
  SpiralCage recipe;
  bool closedShell;
};

void PrintTo(const ShippedCage& c, std::ostream* out) { *out << c.recipe.label; }

// The neutral Hückel shells: D5h-C80 and C3v-C82 hold two electrons in a degenerate pair.
std::vector<ShippedCage> shippedCages() {
  std::vector<ShippedCage> cages;
  for (const SpiralCage& recipe : spiralCages())
    cages.push_back({recipe, recipe.label != "C80-6" && recipe.label != "C82-7"});
  return cages;
}

class ShippedFile : public ::testing::TestWithParam<ShippedCage> {
protected:
  // Each test reads and bonds the recipe's file afresh.
  void SetUp() override { cage = cageFromFile(GetParam().recipe.label); }
  Cage cage;
};

// The bonds read back from the file's geometry make the cage of the recipe's spiral.
TEST_P(ShippedFile, HasItsRecipesCanonicalSpiral) {
  // Both spirals are compared as text, so a failure prints both of them.
  EXPECT_EQ(text(canonicalSpiral(dualOf(cage))), text(GetParam().recipe.spiral));
}

TEST_P(ShippedFile, HasItsRecipesPointGroupInTheStandardFrame) {
  EXPECT_EQ(findPointGroup(cage), GetParam().recipe.group);
  // Besides naming the group, every operation of it must map each atom to within 2e-6 of an atom
  // in the file's own frame.
  EXPECT_LT(symmetryError(cage.atoms, operations(GetParam().recipe.group)), 2e-6);
}

TEST_P(ShippedFile, HasItsNeutralHuckelShell) {
  EXPECT_EQ(frontierShell(cage).closed(), GetParam().closedShell);
}

INSTANTIATE_TEST_SUITE_P(Spirals, ShippedFile, ::testing::ValuesIn(shippedCages()),
                         [](const auto& info) {
                           // gtest parameter names may not contain '-', so C80-6 becomes C80_6.
                           std::string name = info.param.recipe.label;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(Build, RefusesACageOfAnotherGroupThanExpected) {
  const SpiralCage wrong{
      "C60", {60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}},
       PointGroup::I
  };
  EXPECT_THROW(build(wrong), std::runtime_error);
}

// Every spiral of C60, from every start that gives one, winds up into C60; all but the
// canonical one are refused as a recipe.
TEST(Build, RefusesASpiralThatIsNotCanonical) {
  const Spiral canonical{
      60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}
  };
  const Dual dual = dualOf(canonical);
  std::optional<Spiral> other;
  // Every face is tried as first and each of its neighbours as second; spiralFrom gives no value
  // for starts that yield no spiral. The last non-canonical spiral found is kept, and the
  // assertion requires that at least one exists before build is asked to refuse it.
  for (int first = 0; first < static_cast<int>(dual.size()); ++first)
    for (int second : dual[first])
      if (const auto spiral = spiralFrom(dual, first, second, 1)) {
        EXPECT_EQ(text(canonicalSpiral(dualOf(*spiral))), text(canonical)) << text(*spiral);
        if (!(*spiral == canonical)) other = spiral;
      }
  ASSERT_TRUE(other);
  EXPECT_THROW(build({"C60", *other, PointGroup::Ih}), std::runtime_error);
}

}  // namespace
}  // namespace cages
