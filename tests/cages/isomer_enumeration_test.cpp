// The isomers of a size, found by the windup search, against the published counts, groups
// and spirals.

#include "isomer_enumeration.h"
#include "isomer_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cages {
namespace {

// Gathers what the search finds, checking on the way that it comes in spiral order.
class Gathered final : public IsomerVisitor {
public:
  explicit Gathered(long stopAfter = -1) : stopAfter_(stopAfter) {}

  bool visit(const Isomer& isomer) override {
    if (!spirals.empty()) {
      EXPECT_LT(spirals.back(), isomer.spiral) << "out of spiral order";
    }
    spirals.push_back(isomer.spiral);
    groups.push_back(isomer.group);
    pairs.push_back(isomer.pentagonPairs);
    return stopAfter_ < 0 || static_cast<long>(spirals.size()) < stopAfter_;
  }

  std::vector<FaceSpiral> spirals;
  std::vector<PointGroup> groups;
  std::vector<int> pairs;

private:
  long stopAfter_;
};

Gathered isomersOf(int atoms, bool isolatedPentagons) {
  Gathered gathered;
  EXPECT_TRUE(enumerateIsomers(atoms, isolatedPentagons, gathered));
  return gathered;
}

// Every size up to C70, all isomers, and up to C100, those with isolated pentagons: the
// counts of Brinkmann, Goedgebeur and McKay (2012), size by size.
TEST(IsomerCounts, MatchThePublishedCountsOfEverySize) {
  for (const IsomerCount& published : kAllIsomers) {
    if (published.atoms > 70) break;
    EXPECT_EQ(static_cast<long>(isomersOf(published.atoms, false).spirals.size()), published.count)
        << "C" << published.atoms;
  }
  for (const IsomerCount& published : kIsolatedPentagonIsomers) {
    if (published.atoms > 100) break;
    EXPECT_EQ(static_cast<long>(isomersOf(published.atoms, true).spirals.size()), published.count)
        << "C" << published.atoms << " IPR";
  }
}

TEST(IsomerCounts, NoFullereneHasTwentyTwoAtomsOrAnOddNumber) {
  for (int atoms : {0, 18, 21, 22, 61})
    EXPECT_TRUE(isomersOf(atoms, false).spirals.empty()) << atoms;
  EXPECT_TRUE(isomersOf(58, true).spirals.empty());
}

struct KnownIsomer {
  int atoms;
  bool isolatedPentagons;
  long number;
  PointGroup group;
  Pentagons spiral;  // {} where only the group is checked
};

void PrintTo(const KnownIsomer& k, std::ostream* out) {
  *out << groupName(k.group) << "(" << k.number << ")-C" << k.atoms
       << (k.isolatedPentagons ? " IPR" : "");
}

// Fowler and Manolopoulos, An Atlas of Fullerenes: C60-1812 is Ih, the IPR C70 D5h, IPR
// C78-5 D3h, C80 IPR 6 D5h and 7 Ih, C84 IPR 22 D2 and 23 D2d (with their spirals).
// The first isomer of C60 is the D5d tube with all pentagons fused in two caps.
class Known : public ::testing::TestWithParam<KnownIsomer> {};

TEST_P(Known, HasItsGroupAndSpiral) {
  const KnownIsomer& known = GetParam();
  const Gathered gathered = isomersOf(known.atoms, known.isolatedPentagons);
  ASSERT_GE(static_cast<long>(gathered.spirals.size()), known.number);
  EXPECT_EQ(gathered.groups[known.number - 1], known.group)
      << groupName(gathered.groups[known.number - 1]);
  if (known.spiral[0] != 0) {
    EXPECT_EQ(gathered.spirals[known.number - 1].pentagons, known.spiral);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Atlas, Known,
    ::testing::Values(
        KnownIsomer{
            60, false, 1812, PointGroup::Ih, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}
},
        KnownIsomer{60, false, 1, PointGroup::D5d, {1, 2, 3, 4, 5, 6, 27, 28, 29, 30, 31, 32}},
        KnownIsomer{70, true, 1, PointGroup::D5h, {1, 7, 9, 11, 13, 15, 27, 29, 31, 33, 35, 37}},
        KnownIsomer{78, true, 5, PointGroup::D3h, {1, 7, 9, 12, 14, 21, 26, 28, 30, 34, 39, 41}},
        KnownIsomer{80, true, 6, PointGroup::D5h, {1, 7, 10, 12, 14, 19, 26, 28, 32, 34, 39, 42}},
        KnownIsomer{80, true, 7, PointGroup::Ih, {1, 8, 10, 12, 14, 16, 28, 30, 32, 34, 36, 42}},
        KnownIsomer{84, true, 22, PointGroup::D2, {1, 7, 10, 13, 18, 22, 25, 27, 31, 34, 38, 44}},
        KnownIsomer{84, true, 23, PointGroup::D2d, {1, 7, 10, 13, 18, 22, 25, 27, 31, 38, 41, 43}},
        KnownIsomer{
            66, false, 4348, PointGroup::C2v, {1, 2, 9, 10, 13, 16, 21, 24, 27, 29, 31, 33}},
        KnownIsomer{68, false, 6140, PointGroup::D3, {1, 2, 9, 11, 14, 16, 22, 27, 29, 31, 33, 35}},
        KnownIsomer{92, true, 85, PointGroup::D3, {}}),
    [](const auto& info) {
      return std::string(groupName(info.param.group)) + "_" + std::to_string(info.param.number) +
             "_C" + std::to_string(info.param.atoms);
    });

// Each isomer's pentagon pairs come from its graph: none for every IPR isomer, and the
// count of fused pairs agrees between the searches with and without the rule.
TEST(IsomerSearch, FindsTheIprIsomersAmongAllWithNoPentagonPairs) {
  const Gathered all = isomersOf(76, false), isolated = isomersOf(76, true);
  std::vector<FaceSpiral> withoutPairs;
  for (std::size_t k = 0; k < all.spirals.size(); ++k)
    if (all.pairs[k] == 0) withoutPairs.push_back(all.spirals[k]);
  EXPECT_EQ(withoutPairs, isolated.spirals);
}

TEST(IsomerSearch, StopsWhenTheVisitorSaysSo) {
  Gathered first(5);
  EXPECT_FALSE(enumerateIsomers(150, true, first));
  EXPECT_EQ(first.spirals.size(), 5u);
}

// Td-C100 has no spiral that starts at a pentagon: its canonical spiral starts at a
// hexagon, after every spiral from a pentagon, so it is the last isomer, 285914. The
// search found it so (about seven minutes on two cores, most of it for the strips from
// hexagons: bench/results.md); here its spiral is checked.
TEST(TetrahedralC100, HasOnlySpiralsFromHexagons) {
  const FaceSpiral td{
      100, {2, 8, 9, 23, 24, 28, 29, 37, 41, 45, 46, 52}
  };
  Dual dual;
  WindUpFailure failure;
  ASSERT_TRUE(windUp(td, dual, failure)) << "fails at face " << failure.face;
  SpiralAnalysis analysis;
  ASSERT_TRUE(analyse(dual, analysis));
  EXPECT_EQ(analysis.canonical, td);
  EXPECT_EQ(pointGroupOf(dual, analysis.automorphisms), PointGroup::Td);
  EXPECT_EQ(pentagonPairs(dual), 12);
  EXPECT_EQ(pentagonPairs(dual), 12);
  std::vector<int> order;
  for (int f = 0; f < dual.faces(); ++f)
    if (dual.sides[f] == 5) {
      for (int second : dual[f])
        for (int sense : {1, -1}) EXPECT_FALSE(unwind(dual, f, second, sense, order));
    }
}

}  // namespace
}  // namespace cages
