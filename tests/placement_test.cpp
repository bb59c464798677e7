#include "placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

Atoms atomsAt(const char* symbol, std::initializer_list<Position> positions) {
  Atoms atoms;
  for (const Position& position : positions) {
    Atom atom;
    std::strcpy(atom.symbol, symbol);
    atom.position = position;
    atoms.push_back(atom);
  }
  return atoms;
}

// An octahedron of radius 4 around (10, 0, 0): a cage off the origin, so that
// its centre and not the origin decides what lies inside.
Atoms octahedron() {
  return atomsAt("C", {
                          {14, 0,  0 },
                          {6,  0,  0 },
                          {10, 4,  0 },
                          {10, -4, 0 },
                          {10, 0,  4 },
                          {10, 0,  -4}
  });
}

TEST(Placement, CentroidIsTheMeanPosition) {
  const Position centroid = centroidOf(octahedron());
  EXPECT_DOUBLE_EQ(centroid.x, 10.0);
  EXPECT_DOUBLE_EQ(centroid.y, 0.0);
  EXPECT_DOUBLE_EQ(centroid.z, 0.0);
}

TEST(Placement, MovingTheCentroidKeepsTheShape) {
  Atoms water = atomsAt("H", {
                                 {1, 0, 0},
                                 {0, 1, 0},
                                 {0, 0, 1}
  });
  moveCentroidTo(water, {5, 5, 5});
  const Position centroid = centroidOf(water);
  EXPECT_NEAR(centroid.x, 5.0, 1e-12);
  EXPECT_NEAR(centroid.y, 5.0, 1e-12);
  EXPECT_NEAR(centroid.z, 5.0, 1e-12);
  EXPECT_NEAR(distance(water[0].position, water[1].position), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(water[0].position.x - water[2].position.x, 1.0, 1e-12);
}

struct MisfitCase {
  const char* name;
  Position guest;
  bool misfits;
  bool outside;
  std::size_t cageAtom;
  double distance;
};

class Misfits : public testing::TestWithParam<MisfitCase> {};

// Dummy atoms, which have no covalent radius: the fixed closest approach.
TEST_P(Misfits, NameTheGuestAtomTheNearestCageAtomAndTheirDistance) {
  const MisfitCase& c = GetParam();
  const Atoms cage = octahedron();
  const Atoms guest = atomsAt("X", {
                                       {10, 0, 0},
                                       c.guest
  });
  Misfit misfit{};
  ASSERT_EQ(findMisfit(guest, cage, misfit), c.misfits);
  if (!c.misfits) return;
  EXPECT_EQ(misfit.guestAtom, 1u);  // the first guest atom, at the centre, fits
  EXPECT_EQ(misfit.outside, c.outside);
  EXPECT_EQ(misfit.cageAtom, c.cageAtom);
  EXPECT_NEAR(misfit.distance, c.distance, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Guests, Misfits,
    testing::Values(
        MisfitCase{
            "AtTheCentre", {10, 0, 0},
             false, false, 0, 0
},
        MisfitCase{"OffCentreButClear", {11.5, 0.5, 0}, false, false, 0, 0},
        MisfitCase{"TooCloseInside", {12.6, 0, 0}, true, false, 0, 1.4},
        MisfitCase{"ExactlyTheClosestApproach", {12.5, 0, 0}, false, false, 0, 1.5},
        MisfitCase{"FarOutsideBeyondAnAtom", {20, 0, 0}, true, true, 0, 6},
        MisfitCase{"OutsideThroughAFace", {14, 4, 4}, true, true, 0, std::sqrt(32.0)},
        MisfitCase{"OnTheOtherSide", {10, -7, 0}, true, true, 3, 3}),
    [](const testing::TestParamInfo<MisfitCase>& info) { return info.param.name; });

struct ElementCase {
  const char* guest;
  const char* cage;
  double closest;  // in Angstrom: 0.75 of the sum of Cordero's radii, or 1.5 without one
  bool byRadii;
};

class ElementFit : public testing::TestWithParam<ElementCase> {};

// A guest atom just inside the closest approach of its pair of elements is
// refused, and one just outside fits, with the approach it was held to.
TEST_P(ElementFit, HoldsEachPairToItsOwnClosestApproach) {
  const ElementCase& c = GetParam();
  EXPECT_NEAR(closestApproach(c.guest, c.cage), c.closest, 1e-12);
  const Atoms cage =
      atomsAt(c.cage, {
                          {4,  0,  0 },
                          {-4, 0,  0 },
                          {0,  4,  0 },
                          {0,  -4, 0 },
                          {0,  0,  4 },
                          {0,  0,  -4}
  });
  for (const double side : {-0.01, 0.01}) {
    const Atoms guest = atomsAt(c.guest, {
                                             {4 - c.closest - side, 0, 0}
    });
    Misfit misfit{};
    const bool misfits = findMisfit(guest, cage, misfit);
    EXPECT_EQ(misfits, side < 0) << side;
    if (!misfits) continue;
    EXPECT_FALSE(misfit.outside);
    EXPECT_EQ(misfit.cageAtom, 0u);
    EXPECT_NEAR(misfit.distance, c.closest + side, 1e-9);
    EXPECT_NEAR(misfit.closest, c.closest, 1e-12);
    EXPECT_EQ(misfit.byRadii, c.byRadii);
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ElementFit,
                         testing::Values(ElementCase{"La", "C", 0.75 * (2.07 + 0.73), true},
                                         ElementCase{"Li", "C", 0.75 * (1.28 + 0.73), true},
                                         ElementCase{"He", "C", 0.75 * (0.28 + 0.73), true},
                                         ElementCase{"Sc", "C", 0.75 * (1.70 + 0.73), true},
                                         ElementCase{"C", "C", 0.75 * (0.73 + 0.73), true},
                                         ElementCase{"Cs", "C", 0.75 * (2.44 + 0.73), true},
                                         ElementCase{"Cm", "C", 0.75 * (1.69 + 0.73), true},
                                         ElementCase{"Bk", "C", 1.5, false},
                                         ElementCase{"X", "C", 1.5, false},
                                         ElementCase{"Na", "X", 1.5, false}),
                         [](const testing::TestParamInfo<ElementCase>& info) {
                           return std::string(info.param.guest) + "In" + info.param.cage;
                         });

// The cage atom named is the one the guest comes closest to for its elements,
// not the nearest: here a carbon nearer than a lanthanum that is too near.
TEST(Placement, TheCageAtomNamedIsTheWorstForItsElements) {
  Atoms cage = atomsAt("C", {
                                {1.6, 0, 0},
                                {-4,  0, 0}
  });
  Atom lanthanum{
      "La", {0, 2.0, 0}
  };
  cage.push_back(lanthanum);
  const Atoms guest = atomsAt("Sc", {
                                        {0, 0, 0}
  });
  Misfit misfit{};
  ASSERT_TRUE(findMisfit(guest, cage, misfit));
  EXPECT_EQ(misfit.cageAtom, 2u);  // Sc-La 2.0 against 2.83; Sc-C 1.6 against 1.8225
}

TEST(Placement, TheCageCentreNotTheOriginDecidesWhatIsInside) {
  // The origin lies outside this cage; the cage's own centre decides.
  const Atoms guest = atomsAt("H", {
                                       {0, 0, 0}
  });
  Misfit misfit{};
  ASSERT_TRUE(findMisfit(guest, octahedron(), misfit));
  EXPECT_TRUE(misfit.outside);
  EXPECT_EQ(misfit.cageAtom, 1u);
}

}  // namespace
