// The operations of each point group in its standard frame, and symmetrisation.
#include "symmetry.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace cages {

namespace {

// Breadth-first product closure: each element found is multiplied on the left by every generator,
// and products within 1e-9 per entry of a known element are treated as the same. With no
// generators the result is just the identity. closure({cn(2)}) gives I, then C2, then C2·C2 ≈ I,
// which is already known, so it returns two elements.
std::vector<Mat3> closure(const std::vector<Mat3>& generators) {
  std::vector<Mat3> group{Mat3::Identity()};
  for (std::size_t next = 0; next < group.size(); ++next)
    for (const Mat3& g : generators) {
      const Mat3 product = g * group[next];
      const bool known = std::any_of(group.begin(), group.end(), [&](const Mat3& m) {
        // The tolerance absorbs rounding in repeated products of irrational rotations, which would
        // otherwise create near-duplicates and never end.
        return (m - product).cwiseAbs().maxCoeff() < 1e-9;
      });
      if (!known) group.push_back(product);
    }
  return group;
}

// turns is a fraction of a full turn; the axis is normalised, so an unnormalised axis such as
// (0,1,φ) works.
Mat3 rotation(double turns, const Vec3& axis) {
  return Eigen::AngleAxisd(2.0 * std::acos(-1.0) * turns, axis.normalized()).toRotationMatrix();
}

// Finds the atom at a point by a window on x, which a cage spreads its atoms along.
class AtomFinder {
public:
  // Keeps only a reference to atoms, so they must outlive the finder and stay unchanged while it
  // is used.
  explicit AtomFinder(const std::vector<Vec3>& atoms) : atoms_(atoms), byX_(atoms.size()) {
    std::iota(byX_.begin(), byX_.end(), 0);
    std::sort(byX_.begin(), byX_.end(),
              [&](int a, int b) { return atoms_[a].x() < atoms_[b].x(); });
  }
  // Binary search to the first atom with x ≥ p.x − tolerance, then a scan while x ≤ p.x +
  // tolerance. Returns the first atom within tolerance in full distance, or −1 if there is none.
  int at(const Vec3& p, double tolerance) const {
    auto first = std::lower_bound(byX_.begin(), byX_.end(), p.x() - tolerance,
                                  [&](int a, double x) { return atoms_[a].x() < x; });
    for (auto it = first; it != byX_.end() && atoms_[*it].x() <= p.x() + tolerance; ++it)
      if ((atoms_[*it] - p).norm() <= tolerance) return *it;
    return -1;
  }

private:
  const std::vector<Vec3>& atoms_;
  std::vector<int> byX_;
};

}  // namespace

// Each group is the closure of generators in the standard frame: the principal axis along z, a
// two-fold axis along x, and mirrors xy or xz.
std::vector<Mat3> operations(PointGroup group) {
  const double phi = (1.0 + std::sqrt(5.0)) / 2.0;
  const Mat3 inversion = -Mat3::Identity();
  const Mat3 c2x = Eigen::Vector3d(1, -1, -1).asDiagonal();
  const Mat3 c2z = Eigen::Vector3d(-1, -1, 1).asDiagonal();
  const Mat3 mirrorXy = Eigen::Vector3d(1, 1, -1).asDiagonal();
  const Mat3 mirrorXz = Eigen::Vector3d(1, -1, 1).asDiagonal();
  auto cn = [](int n) { return rotation(1.0 / n, Vec3::UnitZ()); };
  // The rotation-reflection S2n, whose axis is the principal axis of Dnd and S2n.
  auto s2n = [&](int n) { return Mat3(mirrorXy * cn(2 * n)); };
  Mat3 cycleXyz;
  // Sends (x,y,z) to (z,x,y), a three-fold turn about (1,1,1), which together with c2z generates
  // T.
  cycleXyz << 0, 0, 1, 1, 0, 0, 0, 1, 0;
  const std::vector<Mat3> tetrahedral{c2z, cycleXyz};
  const std::vector<Mat3> icosahedral{c2z, cycleXyz, rotation(0.2, Vec3(0.0, 1.0, phi))};
  auto with = [](std::vector<Mat3> generators, const Mat3& more) {
    generators.push_back(more);
    return generators;
  };
  switch (group) {
    case PointGroup::C1:
      return closure({});
    case PointGroup::Cs:
      return closure({mirrorXz});
    case PointGroup::Ci:
      return closure({inversion});
    case PointGroup::C2:
      return closure({cn(2)});
    case PointGroup::C3:
      return closure({cn(3)});
    case PointGroup::S4:
      return closure({s2n(2)});
    case PointGroup::S6:
      return closure({s2n(3)});
    case PointGroup::C2h:
      return closure({cn(2), mirrorXy});
    case PointGroup::C3h:
      return closure({cn(3), mirrorXy});
    case PointGroup::C2v:
      return closure({cn(2), mirrorXz});
    case PointGroup::C3v:
      return closure({cn(3), mirrorXz});
    case PointGroup::D2:
      return closure({cn(2), c2x});
    case PointGroup::D3:
      return closure({cn(3), c2x});
    case PointGroup::D5:
      return closure({cn(5), c2x});
    case PointGroup::D6:
      return closure({cn(6), c2x});
    case PointGroup::D2h:
      return closure({cn(2), c2x, mirrorXy});
    case PointGroup::D3h:
      return closure({cn(3), c2x, mirrorXy});
    case PointGroup::D5h:
      return closure({cn(5), c2x, mirrorXy});
    case PointGroup::D6h:
      return closure({cn(6), c2x, mirrorXy});
    case PointGroup::D2d:
      return closure({cn(2), c2x, s2n(2)});
    case PointGroup::D3d:
      return closure({cn(3), c2x, s2n(3)});
    case PointGroup::D5d:
      return closure({cn(5), c2x, s2n(5)});
    case PointGroup::D6d:
      return closure({cn(6), c2x, s2n(6)});
    case PointGroup::T:
      return closure(tetrahedral);
    case PointGroup::Td:
      return closure(with(tetrahedral, s2n(2)));
    case PointGroup::Th:
      return closure(with(tetrahedral, inversion));
    case PointGroup::I:
      return closure(icosahedral);
    case PointGroup::Ih:
      return closure(with(icosahedral, inversion));
  }
  throw std::logic_error("unknown point group");
}

// Splits the name after its first letter: "D5h" gives {"D","5h"} and "T" gives {"T",""}.
Symbol symbol(PointGroup group) {
  const std::string full = groupName(group);
  return {full.substr(0, 1), full.substr(1)};
}

// For each operation g and atom i, finds the atom at g·atoms[i] and carries it back with gᵀ (g is
// orthogonal), then averages over the group. The sums are kept in average and atoms is overwritten
// only at the end, because finder reads atoms through its reference. Throws if any image is
// missing.
void symmetrise(std::vector<Vec3>& atoms, const std::vector<Mat3>& group) {
  const double tolerance = 1e-4;  // Å; far below any interatomic distance
  const AtomFinder finder(atoms);
  std::vector<Vec3> average(atoms.size(), Vec3::Zero());
  for (const Mat3& g : group)
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      const int image = finder.at(g * atoms[i], tolerance);
      if (image < 0) throw std::runtime_error("the geometry is not symmetric");
      average[i] += g.transpose() * atoms[image];
    }
  for (std::size_t i = 0; i < atoms.size(); ++i) atoms[i] = average[i] / group.size();
}

// The largest distance from any image g·a to the atom found for it; an image with no atom within
// 0.5 Å counts as 0.5.
double symmetryError(const std::vector<Vec3>& atoms, const std::vector<Mat3>& group) {
  const double window = 0.5;  // Å; an image farther than this from every atom counts as this
  const AtomFinder finder(atoms);
  double worst = 0.0;
  for (const Mat3& g : group)
    for (const Vec3& a : atoms) {
      const int image = finder.at(g * a, window);
      worst = std::max(worst, image < 0 ? window : (atoms[image] - g * a).norm());
    }
  return worst;
}

}  // namespace cages
