/*
 * Checks the rotation toolkit: building a turn from an axis and an angle in degrees, composing
 * turns, reading axis and angle back, turning atoms rigidly about their centroid, aligning a guest
 * to its principal frame, and spreading a set of rotations over all orientations. Known turns are
 * checked point by point against the right-hand rule. Alignment is tested by turning a guest at
 * random and expecting principalFrame to undo the turn exactly.
 */
#include "rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "case_name.h"
#include "placement.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Compares each coordinate with an absolute tolerance: 1e-12 suits exact turns, and the sampled
// tests loosen it to 1e-9 or 1e-6.
void expectNear(const Position& a, const Position& b, double tolerance = 1e-12) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct TurnCase {
  const char* name;
  Position axis;
  double degrees;
  Position from;
  Position to;
};

class KnownTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(KnownTurns, TakePointsWhereTheRightHandRuleSays) {
  const TurnCase& c = GetParam();
  // The axis is passed unnormalised, so rotationAbout must scale it itself, including axes whose
  // squared length would underflow or overflow a double.
  expectNear(rotate(rotationAbout(c.axis, c.degrees), c.from), c.to);
}

// Both cosine and sine of 45 degrees, so (1, 0, 0) lands at (kHalf, kHalf, 0) after an eighth turn
// about z.
const double kHalf = std::sqrt(0.5);

// Worked cases: 120 degrees about (1, 1, 1) cycles x to y to z; 3690 is ten full turns plus 90, so
// it acts as a quarter turn; a half turn about z maps (1, 2, 3) to (-1, -2, 3).
INSTANTIATE_TEST_SUITE_P(Table, KnownTurns,
                         testing::Values(
                             TurnCase{
                                 "QuarterAboutZ", {0, 0, 1},
                                  90, {1, 0, 0},
                                  {0, 1, 0}
},
                             TurnCase{"QuarterAboutX", {1, 0, 0}, 90, {0, 1, 0}, {0, 0, 1}},
                             TurnCase{"QuarterAboutY", {0, 1, 0}, 90, {0, 0, 1}, {1, 0, 0}},
                             TurnCase{"BackAboutZ", {0, 0, 1}, -90, {1, 0, 0}, {0, -1, 0}},
                             TurnCase{"LongAxisSameTurn", {0, 0, 5}, 90, {1, 0, 0}, {0, 1, 0}},
                             TurnCase{"HalfAboutX", {1, 0, 0}, 180, {0, 1, 2}, {0, -1, -2}},
                             TurnCase{"ThirdAboutDiagonal", {1, 1, 1}, 120, {1, 0, 0}, {0, 1, 0}},
                             TurnCase{"EighthAboutZ", {0, 0, 1}, 45, {1, 0, 0}, {kHalf, kHalf, 0}},
                             TurnCase{"FullTurn", {1, 2, 3}, 360, {1, -2, 0.5}, {1, -2, 0.5}},
                             TurnCase{"OnTheAxis", {1, 1, 0}, 45, {2, 2, 0}, {2, 2, 0}},
                             TurnCase{"ManyTurns", {0, 0, 1}, 3690, {1, 0, 0}, {0, 1, 0}},
                             // Axes whose squares underflow or overflow a double.
                             TurnCase{"TinyAxis", {1e-200, 0, 0}, 90, {0, 1, 0}, {0, 0, 1}},
                             TurnCase{"HugeAxis", {0, 1e200, 1e200}, 180, {0, 1, 0}, {0, 0, 1}},
                             TurnCase{"TinyHalfTurn", {0, 0, 1e-300}, 180, {1, 2, 3}, {-1, -2, 3}}),
                         CaseName());

TEST(Rotation, ComposeAppliesTheFirstThenTheSecond) {
  const Rotation first = rotationAbout({0, 0, 1}, 90);   // x to y
  const Rotation second = rotationAbout({1, 0, 0}, 90);  // y to z
  // Applied in the opposite order, x would first be turned about x, which leaves it, and then
  // about z, ending at (0, 1, 0), so the result tells the two orders apart.
  expectNear(rotate(compose(second, first), {1, 0, 0}), {0, 0, 1});
}

TEST(Rotation, AxisAndAngleGiveTheTurnBack) {
  for (const double degrees : {0.0, 1e-3, 30.0, 120.0, 179.0}) {
    Position axis;
    double angle;
    // The axis (1, -2, 2) has length 3, so the unit axis is (1/3, -2/3, 2/3). At 0 degrees any
    // axis fits, so only the angle is checked, and 179 stays below the half turn, where an axis
    // and its negative give the same rotation.
    axisAndAngle(rotationAbout({1, -2, 2}, degrees), axis, angle);
    EXPECT_NEAR(angle, degrees, 1e-9);
    if (degrees > 0.0) expectNear(axis, {1.0 / 3, -2.0 / 3, 2.0 / 3}, 1e-9);
  }
}

// Keeps the list order, so index i names the same atom in every copy the tests compare.
Atoms atomsOf(const std::vector<std::pair<const char*, Position>>& list) {
  Atoms atoms;
  for (const auto& [symbol, position] : list) {
    Atom atom;
    std::strcpy(atom.symbol, symbol);
    atom.position = position;
    atoms.push_back(atom);
  }
  return atoms;
}

// Sc3N (D3h, planar), carbon dioxide (linear), water (three different moments).
const std::vector<std::pair<const char*, Position>> kScandiumNitride = {
    {"N",  {0, 0, 0}             },
    {"Sc", {2.03, 0, 0}          },
    {"Sc", {-1.015, 1.758035, 0} },
    {"Sc", {-1.015, -1.758035, 0}}
};
const std::vector<std::pair<const char*, Position>> kCarbonDioxide = {
    {"O", {0, 0, -1.16}},
    {"C", {0, 0, 0}    },
    {"O", {0, 0, 1.16} }
};
const std::vector<std::pair<const char*, Position>> kWater = {
    {"O", {0, 0, 0.117}      },
    {"H", {0, 0.757, -0.469} },
    {"H", {0, -0.757, -0.469}}
};

TEST(Rotation, TurningKeepsEveryDistanceAndTheCentroid) {
  Atoms atoms = atomsOf(kWater);
  const Atoms before = atomsOf(kWater);
  // The axis (0.3, -1, 2) is not a unit vector; a rigid turn must keep every pairwise distance and
  // leave the centroid where it was.
  turnAboutCentroid(atoms, rotationAbout({0.3, -1, 2}, 77));
  expectNear(centroidOf(atoms), centroidOf(before), 1e-12);
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = 0; j < atoms.size(); ++j)
      EXPECT_NEAR(distance(atoms[i].position, atoms[j].position),
                  distance(before[i].position, before[j].position), 1e-12);
}

class Aligned : public testing::TestWithParam<std::vector<std::pair<const char*, Position>>> {};

// The principal frame is the guest's own: the same however the guest came turned.
TEST_P(Aligned, TheSameFromAnyStartingOrientation) {
  Atoms reference = atomsOf(GetParam());
  turnAboutCentroid(reference, principalFrame(reference));
  // A fixed seed keeps the twenty random starting orientations the same on every run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> number(-1.0, 1.0);
  for (int trial = 0; trial < 20; ++trial) {
    Atoms atoms = atomsOf(GetParam());
    turnAboutCentroid(atoms, rotationAbout({number(random), number(random), number(random)},
                                           360.0 * number(random)));
    turnAboutCentroid(atoms, principalFrame(atoms));
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      // Comparing atom by atom needs principalFrame to fix the direction of each axis as well as
      // its line, since the same atom must land at the same place.
      expectNear(atoms[i].position, reference[i].position, 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Guests, Aligned,
                         testing::Values(kScandiumNitride, kCarbonDioxide, kWater));

TEST(Rotation, PrincipalFramePutsThePlanesNormalOnZAndALineOnX) {
  Atoms nitride = atomsOf(kScandiumNitride);
  turnAboutCentroid(nitride, rotationAbout({1, 1, 0}, 50));
  turnAboutCentroid(nitride, principalFrame(nitride));
  for (const Atom& atom : nitride) EXPECT_NEAR(atom.position.z, 0.0, 1e-9);
  // The three scandium atoms lie in one plane, so the normal goes to z; for the linear carbon
  // dioxide below, the line goes to x and so y and z vanish.
  expectNear(nitride[1].position, {2.03, 0, 0}, 1e-6);  // the first Sc off the normal, on +x
  Atoms dioxide = atomsOf(kCarbonDioxide);
  turnAboutCentroid(dioxide, principalFrame(dioxide));
  for (const Atom& atom : dioxide) {
    EXPECT_NEAR(atom.position.y, 0.0, 1e-9);
    EXPECT_NEAR(atom.position.z, 0.0, 1e-9);
  }
}

// Methane's three moments are equal, so no axis stands out, and a single atom has no shape; for
// both, principalFrame is expected to be the identity, which leaves (1, 2, 3) unchanged.
TEST(Rotation, ADegenerateGuestIsLeftAsItIs) {
  const std::vector<std::pair<const char*, Position>> methane = {
      {"C", {0, 0, 0}           },
      {"H", {0.63, 0.63, 0.63}  },
      {"H", {-0.63, -0.63, 0.63}},
      {"H", {-0.63, 0.63, -0.63}},
      {"H", {0.63, -0.63, -0.63}}
  };
  for (const auto& guest : {methane, {{"Na", {1, 2, 3}}}}) {
    const Rotation frame = principalFrame(atomsOf(guest));
    expectNear(rotate(frame, {1, 2, 3}), {1, 2, 3}, 1e-12);
  }
}

// The smallest angle between two rotations of the set, against the angle that
// count rotations would keep if they packed SO(3) perfectly: a ball of radius
// r about a rotation holds the share (r - sin r) / pi of all orientations.
double smallestAngle(std::size_t count) {
  std::vector<Rotation> rotations;
  for (std::size_t i = 0; i < count; ++i) rotations.push_back(spreadRotation(i, count));
  // No rotation turns by more than 180 degrees, so any pair can only lower this; with a count of
  // one there are no pairs and 180 stays.
  double smallest = 180.0;
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j) {
      // A rotation matrix's inverse is its transpose, so back undoes rotation i, and
      // compose(rotations[j], back) carries i to j; its angle is how far apart the two are.
      Rotation back = rotations[i];
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) back.matrix[a][b] = rotations[i].matrix[b][a];
      Position axis;
      double degrees;
      axisAndAngle(compose(rotations[j], back), axis, degrees);
      smallest = std::min(smallest, degrees);
    }
  return smallest;
}

double packingAngle(std::size_t count) {
  // Bisection on r: (r - sin r) / pi rises from 0 at r = 0 to 1 at r = pi, so sixty halvings pin
  // down the r whose ball holds 1/count. With a count of one, low climbs to pi and the result is
  // 360 degrees.
  double low = 0.0, high = kPi;  // the radius r whose ball holds 1/count of SO(3)
  for (int step = 0; step < 60; ++step) {
    const double r = 0.5 * (low + high);
    ((r - std::sin(r)) / kPi < 1.0 / static_cast<double>(count) ? low : high) = r;
  }
  return 2.0 * low * 180.0 / kPi;  // balls of radius r touch at 2r
}

TEST(SpreadRotations, StartAtTheIdentityAndKeepApart) {
  for (const std::size_t count : {std::size_t{1}, std::size_t{7}}) {
    // Index 0 is expected to be the identity whatever the count.
    expectNear(rotate(spreadRotation(0, count), {1, 2, 3}), {1, 2, 3}, 1e-12);
  }
  for (const std::size_t count : {10u, 100u, 1000u}) {
    // The closest pair must stay at least 0.4 of the spacing that a perfect packing of the same
    // count would give.
    EXPECT_GT(smallestAngle(count), 0.4 * packingAngle(count)) << count << " rotations";
  }
}

}  // namespace
