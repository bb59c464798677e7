// Cages built on demand from their spirals: whole families of isomers, the shipped cages
// again, and the refusals.

#include "cage_build.h"
#include "cage_geometry.h"
#include "isomer_enumeration.h"
#include "size_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cages {
namespace {

const std::filesystem::path inputDir = CAGE_DIR;

double length(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// Builds every isomer of a family (or every `step`-th), each checked inside the builder
// (bonds read back, exact symmetry); here its group must be the graph's, and the bonds of
// an IPR cage those of a fullerene.
class Family final : public IsomerVisitor {
public:
  explicit Family(long limit = -1) : limit_(limit) {}
  bool visit(const Isomer& isomer) override {
    BuiltCage cage;
    std::string why;
    ++built;
    if (!buildCage(isomer.spiral, cage, why)) {
      ADD_FAILURE() << "C" << isomer.spiral.atoms << " isomer " << built << ": " << why;
    } else {
      EXPECT_EQ(cage.group, isomer.group) << "isomer " << built;
      if (isomer.pentagonPairs == 0) checkBonds(cage);
    }
    return limit_ < 0 || built < limit_;
  }
  long built = 0;

private:
  static void checkBonds(const BuiltCage& cage) {
    const std::size_t n = cage.atoms.size();
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) {
        const double d = length(cage.atoms[i], cage.atoms[j]);
        if (d < 1.6) {
          EXPECT_GE(d, 1.35);
          EXPECT_LE(d, 1.50);
        }
      }
  }
  long limit_;
};

TEST(Families, EveryIsomerOfC60Builds) {
  Family family;
  enumerateIsomers(60, false, family);
  EXPECT_EQ(family.built, 1812);
}

TEST(Families, EveryIprIsomerOfC100Builds) {
  Family family;
  enumerateIsomers(100, true, family);
  EXPECT_EQ(family.built, 450);
}

TEST(Families, TheFirstIprIsomersOfC150Build) {
  Family family(12);
  enumerateIsomers(150, true, family);
  EXPECT_EQ(family.built, 12);
}

// A long thin tube, where the topological coordinates fold the cage: the start from the
// graph's distances builds it. C460 is C60 with twenty belts of ten atoms.
TEST(Builder, BuildsALongTubeFromTheGraphsDistances) {
  BuiltCage cage;
  std::string why;
  ASSERT_TRUE(buildCage(
      {
          460, {1, 7, 9, 11, 13, 15, 218, 220, 222, 224, 226, 232}
  },
      cage, why))
      << why;
  EXPECT_EQ(cage.group, PointGroup::D5d);
  EXPECT_EQ(cage.atoms.size(), 460u);
}

// The longest tubes, up to the largest cage built from a spiral: C60's caps with belts of
// ten atoms between, D5d or D5h as the belts are even or odd in number. Each builds in its
// group, as the shorter ones do.
TEST(Builder, BuildsTubesUpToTheLargestSpiralCage) {
  for (const int atoms : {1000, 1490, kLargestSpiralCage - 10}) {
    const int faces = atoms / 2 + 2;
    const bool d5h = (atoms - 60) / 10 % 2 == 1;
    const int last = d5h ? faces - 10 : faces - 14;
    const FaceSpiral tube{
        atoms, {1, 7, 9, 11, 13, 15, last, last + 2, last + 4, last + 6, last + 8, faces}
    };
    BuiltCage cage;
    std::string why;
    ASSERT_TRUE(buildCage(tube, cage, why)) << "C" << atoms << ": " << why;
    EXPECT_EQ(cage.group, d5h ? PointGroup::D5h : PointGroup::D5d) << "C" << atoms;
    EXPECT_EQ(cage.atoms.size(), static_cast<std::size_t>(atoms));
  }
}

// Td-C100, whose spirals all start at hexagons, builds in its group.
TEST(Builder, BuildsTetrahedralC100FromItsSpiralFromAHexagon) {
  BuiltCage cage;
  std::string why;
  ASSERT_TRUE(buildCage(
      {
          100, {2, 8, 9, 23, 24, 28, 29, 37, 41, 45, 46, 52}
  },
      cage, why))
      << why;
  EXPECT_EQ(cage.group, PointGroup::Td);
}

TEST(Builder, RefusesASpiralThatDoesNotClose) {
  BuiltCage cage;
  std::string why;
  EXPECT_FALSE(buildCage(
      {
          60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
  },
      cage, why));
  EXPECT_NE(why.find("does not close"), std::string::npos) << why;
}

// The shipped cages built from spirals are the ones the program builds on demand: one model,
// atom for atom.
struct ShippedSpiral {
  const char* label;
  int atoms;
  Pentagons pentagons;
};

// The table's rows, those of the menu's cages with no spiral.
#define CAGE(label, isomer, menu, atoms, group, ipr, fused, closed, recipe, use) \
  ShippedSpiral{label, atoms, recipe},
#define GOLDBERG(h, k) \
  {}
#define C60_WITH_BELT \
  {}
#define SPIRAL(...) \
  { __VA_ARGS__ }
const ShippedSpiral kShippedRows[] = {
#include "shipped_cages.def"
};
#undef CAGE
#undef GOLDBERG
#undef C60_WITH_BELT
#undef SPIRAL

std::vector<ShippedSpiral> shippedSpirals() {
  std::vector<ShippedSpiral> spirals;
  for (const ShippedSpiral& row : kShippedRows)
    if (row.pentagons[0] != 0) spirals.push_back(row);
  return spirals;
}

class Shipped : public ::testing::TestWithParam<ShippedSpiral> {};

TEST_P(Shipped, IsBuiltOnDemandAsShipped) {
  const ShippedSpiral& shipped = GetParam();
  BuiltCage cage;
  std::string why;
  ASSERT_TRUE(buildCage({shipped.atoms, shipped.pentagons}, cage, why)) << why;
  const auto file = cagetest::readAtoms(inputDir / (std::string(shipped.label) + ".inp"));
  ASSERT_EQ(file.size(), cage.atoms.size());
  for (std::size_t i = 0; i < file.size(); ++i)
    EXPECT_LT(length(cage.atoms[i], {file[i].x, file[i].y, file[i].z}), 1e-5) << "atom " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Shipped, ::testing::ValuesIn(shippedSpirals()),
                         [](const auto& info) {
                           std::string name = info.param.label;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace cages
