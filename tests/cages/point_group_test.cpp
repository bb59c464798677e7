// Point groups: the operation tables, their recognition in any frame, and the standard frame.

#include "builders.h"
#include "cage_geometry.h"
#include "relax.h"
#include "shipped_recipes.h"
#include "standard_frame.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

namespace cages {
namespace {

// Pairs a group with the number of operations its table must hold; each of the 28 rows below is
// one parameter of the PointGroups tests.
struct GroupOrder {
  PointGroup group;
  std::size_t order;
};

// Lets gtest print a parameter as its group's name in failure messages and test names, rather than
// as the bytes of the struct.
void PrintTo(const GroupOrder& c, std::ostream* out) { *out << groupName(c.group); }

class PointGroups : public ::testing::TestWithParam<GroupOrder> {};

// The table and the recognition are checked against each other: operations must yield exactly the
// group's order of matrices, and classify, given those same matrices, must name the group they
// came from.
TEST_P(PointGroups, HaveTheirOrderAndAreRecognised) {
  const std::vector<Mat3> ops = operations(GetParam().group);
  EXPECT_EQ(ops.size(), GetParam().order);
  EXPECT_EQ(classify(ops), GetParam().group);
}

// Recognition reads the operations, not the frame they are written in.
TEST_P(PointGroups, AreRecognisedInAnyFrame) {
  // An arbitrary turn of 0.7 radians about a tilted axis, normalised because AngleAxisd expects a
  // unit vector.
  const Mat3 turn = Eigen::AngleAxisd(0.7, Vec3(0.3, -0.5, 0.8).normalized()).toRotationMatrix();
  std::vector<Mat3> turned;
  // Conjugating each operation as T·M·Tᵀ writes the same symmetry in the turned frame, since a
  // rotation's transpose is its inverse; the set forms the same abstract group, so classify must
  // not depend on the axes being along x, y and z.
  for (const Mat3& m : operations(GetParam().group)) turned.push_back(turn * m * turn.transpose());
  EXPECT_EQ(classify(turned), GetParam().group);
}

// The 28 groups a fullerene can have.
INSTANTIATE_TEST_SUITE_P(
    Fullerene, PointGroups,
    ::testing::Values(GroupOrder{PointGroup::C1, 1}, GroupOrder{PointGroup::Cs, 2},
                      GroupOrder{PointGroup::Ci, 2}, GroupOrder{PointGroup::C2, 2},
                      GroupOrder{PointGroup::C3, 3}, GroupOrder{PointGroup::S4, 4},
                      GroupOrder{PointGroup::S6, 6}, GroupOrder{PointGroup::C2h, 4},
                      GroupOrder{PointGroup::C3h, 6}, GroupOrder{PointGroup::C2v, 4},
                      GroupOrder{PointGroup::C3v, 6}, GroupOrder{PointGroup::D2, 4},
                      GroupOrder{PointGroup::D3, 6}, GroupOrder{PointGroup::D5, 10},
                      GroupOrder{PointGroup::D6, 12}, GroupOrder{PointGroup::D2h, 8},
                      GroupOrder{PointGroup::D3h, 12}, GroupOrder{PointGroup::D5h, 20},
                      GroupOrder{PointGroup::D6h, 24}, GroupOrder{PointGroup::D2d, 8},
                      GroupOrder{PointGroup::D3d, 12}, GroupOrder{PointGroup::D5d, 20},
                      GroupOrder{PointGroup::D6d, 24}, GroupOrder{PointGroup::T, 12},
                      GroupOrder{PointGroup::Td, 24}, GroupOrder{PointGroup::Th, 24},
                      GroupOrder{PointGroup::I, 60}, GroupOrder{PointGroup::Ih, 120}),
    [](const auto& info) { return groupName(info.param.group); });

// The identity and three powers of a quarter turn about z form a closed four-fold group, which is
// not among the 28 above; classify must throw rather than name some nearby group. acos(-1) is pi,
// so the angle is pi/2.
TEST(PointGroups, RefusesOperationsThatFormNoFullereneGroup) {
  const Mat3 fourFold = Eigen::AngleAxisd(std::acos(-1.0) / 2.0, Vec3::UnitZ()).toRotationMatrix();
  EXPECT_THROW(
      classify({Mat3::Identity(), fourFold, fourFold * fourFold, fourFold * fourFold * fourFold}),
      std::runtime_error);
}

// The graph's symmetries alone, with no coordinates: the indices follow the order startingCages
// returns, as the trailing comments name, so reordering that list breaks this test. 120 and 20 are
// the orders of Ih and D5h in the table above.
TEST(Automorphisms, AreTheGraphsSymmetries) {
  const std::vector<Cage> cages = startingCages();
  EXPECT_EQ(automorphisms(cages[0]).size(), 120u);  // C60
  EXPECT_EQ(automorphisms(cages[1]).size(), 20u);   // C70
  EXPECT_EQ(automorphisms(cages[2]).size(), 120u);  // Ih C80
}

TEST(FindPointGroup, ReadsTheGroupFromGraphAndGeometry) {
  const std::vector<Cage> cages = startingCages();
  EXPECT_EQ(findPointGroup(cages[0]), PointGroup::Ih);
  EXPECT_EQ(findPointGroup(cages[1]), PointGroup::D5h);
}

// Moving one atom by 0.1 Angstrom leaves the bonds, and so the graph's automorphisms, unchanged,
// but the coordinates no longer map onto themselves under them; findPointGroup must throw rather
// than report a lower group.
TEST(FindPointGroup, RefusesAGeometryThatBreaksTheGraphsSymmetry) {
  Cage c60 = startingCages()[0];
  c60.atoms[7] += Vec3(0.1, 0.0, 0.0);
  EXPECT_THROW(findPointGroup(c60), std::runtime_error);
}

// C60 relaxed, turned and moved anywhere, comes back to the menu's C60 file.
TEST(Standardise, PutsC60InTheIcosahedralFrame) {
  Cage c60 = startingCages()[0];
  // Relaxed first so the geometry can match the committed file, which is compared to within 2e-6
  // Angstrom below.
  relax(c60);
  const Mat3 turn = Eigen::AngleAxisd(1.1, Vec3(0.2, 0.9, -0.4).normalized()).toRotationMatrix();
  for (Vec3& a : c60.atoms) a = turn * a + Vec3(0.5, -1.0, 2.0);
  // Cleared to C1 so standardise has to find Ih from the cage itself rather than keep the stored
  // group.
  c60.group = PointGroup::C1;
  standardise(c60);
  EXPECT_EQ(c60.group, PointGroup::Ih);
  std::vector<Vec3> file;
  for (const cagetest::Point& p : cagetest::readAtoms(std::filesystem::path(CAGE_DIR) / "C60.inp"))
    file.emplace_back(p.x, p.y, p.z);
  ASSERT_EQ(file.size(), c60.atoms.size());
  // Matched by nearest atom, not by index: only the set of positions must agree with the file.
  // Starting at 1e9 lets the first distance always replace it.
  for (const Vec3& a : c60.atoms) {
    double nearest = 1e9;
    for (const Vec3& b : file) nearest = std::min(nearest, (a - b).norm());
    EXPECT_LT(nearest, 2e-6);
  }
}

}  // namespace
}  // namespace cages
