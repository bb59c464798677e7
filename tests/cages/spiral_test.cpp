// Face spirals: winding up into cages, the canonical spiral, and the round trip between them.

#include "spiral.h"
#include "builders.h"
#include "shipped_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace cages {
namespace {

struct KnownSpiral {
  std::string name;
  Spiral spiral;
  int fusedPentagonPairs;  // bonds shared by two pentagons
};

void PrintTo(const KnownSpiral& c, std::ostream* out) { *out << c.name; }

// C60, C70 and Ih-C80 from Fowler and Manolopoulos, An Atlas of Fullerenes; then the
// catalogue's cages. Sc3N@C68 sits in a cage with three fused pentagon pairs, Sc2@C66 and
// La2@C72 in cages with two.
std::vector<KnownSpiral> knownSpirals() {
  std::vector<KnownSpiral> known{
      {"C60", {60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}},  0},
      {"C70", {70, {1, 7, 9, 11, 13, 15, 27, 29, 31, 33, 35, 37}},  0},
      {"C80", {80, {1, 8, 10, 12, 14, 16, 28, 30, 32, 34, 36, 42}}, 0},
  };
  for (const SpiralCage& c : spiralCages()) {
    const int fused = c.label == "C68-6140"                             ? 3
                      : c.label == "C66-4348" || c.label == "C72-10611" ? 2
                                                                        : 0;
    known.push_back({c.label, c.spiral, fused});
  }
  return known;
}

class WindUp : public ::testing::TestWithParam<KnownSpiral> {};

TEST_P(WindUp, GivesAFullereneOfItsSize) {
  const Dual dual = dualOf(GetParam().spiral);
  const int atoms = GetParam().spiral.atoms;
  ASSERT_EQ(static_cast<int>(dual.size()), atoms / 2 + 2);
  int pentagons = 0, fused = 0;
  for (int f = 0; f < static_cast<int>(dual.size()); ++f) {
    ASSERT_TRUE(dual[f].size() == 5 || dual[f].size() == 6) << "face " << f + 1;
    pentagons += dual[f].size() == 5;
    for (int g : dual[f]) {
      EXPECT_EQ(std::count(dual[g].begin(), dual[g].end(), f), 1) << f + 1 << "-" << g + 1;
      fused += f < g && dual[f].size() == 5 && dual[g].size() == 5;
    }
  }
  EXPECT_EQ(pentagons, 12);
  EXPECT_EQ(fused, GetParam().fusedPentagonPairs);

  const auto neighbours = cubicGraph(dual);
  ASSERT_EQ(static_cast<int>(neighbours.size()), atoms);
  std::set<std::pair<int, int>> bonds;
  for (int i = 0; i < atoms; ++i)
    for (int j : neighbours[i]) {
      EXPECT_NE(i, j);
      bonds.insert(std::minmax(i, j));
    }
  EXPECT_EQ(static_cast<int>(bonds.size()), 3 * atoms / 2);
  for (int i = 0; i < atoms; ++i)
    for (int j : neighbours[i])
      EXPECT_EQ(std::count(neighbours[j].begin(), neighbours[j].end(), i), 1);
}

TEST_P(WindUp, TheSpiralIsCanonical) {
  EXPECT_EQ(text(canonicalSpiral(dualOf(GetParam().spiral))), text(GetParam().spiral));
}

// The cage read from its own faces (at its starting geometry) has the spiral it came from.
TEST_P(WindUp, RoundTripsThroughTheCage) {
  const Cage cage = spiralCage(GetParam().name, GetParam().spiral);
  EXPECT_EQ(text(canonicalSpiral(dualOf(cage))), text(GetParam().spiral));
}

INSTANTIATE_TEST_SUITE_P(Known, WindUp, ::testing::ValuesIn(knownSpirals()), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

// Cages built without spirals (from the icosahedron) come back from their canonical spiral
// as the same cage: the spiral of the wound-up cage is the same.
TEST(CanonicalSpiral, RoundTripsTheMenuCages) {
  const std::vector<Cage> cages = startingCages();
  for (std::size_t k : {0u, 1u, 2u, 3u, 4u}) {
    const Spiral spiral = canonicalSpiral(dualOf(cages[k]));
    EXPECT_EQ(spiral.atoms, static_cast<int>(cages[k].atoms.size()));
    EXPECT_EQ(text(canonicalSpiral(dualOf(spiral))), text(spiral)) << cages[k].name;
  }
}

struct Broken {
  const char* what;
  Spiral spiral;
};

void PrintTo(const Broken& c, std::ostream* out) { *out << c.what; }

class NotClosing : public ::testing::TestWithParam<Broken> {};

TEST_P(NotClosing, IsRefused) { EXPECT_THROW(dualOf(GetParam().spiral), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(
    Spirals, NotClosing,
    ::testing::Values(
        Broken{
            "C60LastPentagonMovedOneBack", {60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 31}}
},
        Broken{"C60SecondPentagonMovedOneOn", {60, {1, 8, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}}},
        Broken{"AllPentagonsFirst", {60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
        Broken{"PositionsOutOfOrder", {60, {1, 9, 7, 11, 13, 15, 18, 20, 22, 24, 26, 32}}},
        Broken{"PositionPastTheLastFace", {60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 33}}},
        Broken{"OddAtomCount", {61, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ParsePentagons, ReadsCommasOrSpaces) {
  const std::array<int, 12> c60{1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32};
  EXPECT_EQ(parsePentagons("1,7,9,11,13,15,18,20,22,24,26,32"), c60);
  EXPECT_EQ(parsePentagons("1 7 9 11 13 15 18 20 22 24 26 32"), c60);
}

TEST(ParsePentagons, RefusesOtherThanTwelveNumbers) {
  for (const char* bad : {"1 7 9 11 13 15 18 20 22 24 26", "1 7 9 11 13 15 18 20 22 24 26 32 40",
                          "1 7 9 11 13 15 18 20 22 24 26 x", ""})
    EXPECT_THROW(parsePentagons(bad), std::invalid_argument) << '"' << bad << '"';
}

}  // namespace
}  // namespace cages
