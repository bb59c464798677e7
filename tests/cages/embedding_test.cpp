// Topological coordinates: the starting geometry of a cage built from its spiral.

#include "builders.h"
#include "forcefield.h"
#include "shipped_recipes.h"
#include "standard_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cages {
namespace {

class TopologicalCoordinates : public ::testing::TestWithParam<SpiralCage> {};

// Before any relaxation the geometry already has the graph's whole point group, so the
// relaxation, which assumes none, keeps it.
TEST_P(TopologicalCoordinates, CarryEverySymmetryOfTheGraph) {
  const Cage cage = spiralCage(GetParam().label, GetParam().spiral);
  EXPECT_EQ(findPointGroup(cage), GetParam().group);
}

TEST_P(TopologicalCoordinates, HaveGraphitesMeanBond) {
  const Cage cage = spiralCage(GetParam().label, GetParam().spiral);
  double sum = 0.0;
  const std::vector<Bond> all = bonds(cage);
  for (const Bond& b : all) sum += (cage.atoms[b[0]] - cage.atoms[b[1]]).norm();
  EXPECT_NEAR(sum / all.size(), kGraphiteBond, 1e-9);
}

// Every atom's neighbours run counter-clockwise seen from outside: most atoms stand out
// above the plane of their neighbours (a few may not before relaxation).
TEST_P(TopologicalCoordinates, TurnTheNeighboursCounterClockwiseFromOutside) {
  const Cage cage = spiralCage(GetParam().label, GetParam().spiral);
  int outwards = 0;
  for (std::size_t i = 0; i < cage.atoms.size(); ++i) {
    const auto& n = cage.neighbours[i];
    outwards +=
        pyramidHeight(cage.atoms[i], cage.atoms[n[0]], cage.atoms[n[1]], cage.atoms[n[2]]) > 0.0;
  }
  EXPECT_GT(outwards, static_cast<int>(cage.atoms.size()) * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TopologicalCoordinates, ::testing::ValuesIn(spiralCages()),
                         [](const auto& info) {
                           std::string name = info.param.label;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace cages
