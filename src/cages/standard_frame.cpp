// A cage's point group and standard frame, found from its automorphisms.
#include "standard_frame.h"

#include "symmetry.h"

#include <Eigen/Eigenvalues>
#include <Eigen/SVD>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace cages {

namespace {

const double realised = 1e-3;  // Å an automorphism's isometry may miss an atom by
const double parallel = 1e-6;  // how far from ±1 the cosine of parallel axes may be

int slotOf(const Cage& cage, int atom, int neighbour) {
  const auto& around = cage.neighbours[atom];
  return static_cast<int>(std::find(around.begin(), around.end(), neighbour) - around.begin());
}

// The permutation that carries atom 0 to `target` and atom 0's first neighbour to the
// target's neighbour in `slot`, turning the rest round the same way (sense +1) or mirrored
// (-1); nothing if that breaks a bond.
std::optional<std::vector<int>> carry(const Cage& cage, int target, int slot, int sense) {
  const int n = static_cast<int>(cage.atoms.size());
  struct Dart {
    int atom, slot, image, imageSlot;
  };
  std::vector<int> image(n, -1);
  image[0] = target;
  std::vector<Dart> queue{
      {0, 0, target, slot}
  };
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const Dart d = queue[q];
    for (int j = 0; j < 3; ++j) {
      const int a = cage.neighbours[d.atom][(d.slot + j) % 3];
      const int b = cage.neighbours[d.image][(d.imageSlot + sense * j + 3) % 3];
      if (image[a] < 0) {
        image[a] = b;
        queue.push_back({a, slotOf(cage, a, d.atom), b, slotOf(cage, b, d.image)});
      } else if (image[a] != b) {
        return std::nullopt;
      }
    }
  }
  std::vector<bool> hit(n, false);
  for (int b : image) {
    if (b < 0 || hit[b]) return std::nullopt;
    hit[b] = true;
  }
  return image;
}

Vec3 centroid(const std::vector<Vec3>& atoms) {
  Vec3 sum = Vec3::Zero();
  for (const Vec3& a : atoms) sum += a;
  return sum / static_cast<double>(atoms.size());
}

// The orthogonal matrix that best carries each atom onto its image (Procrustes).
Mat3 isometry(const std::vector<Vec3>& atoms, const std::vector<int>& image) {
  Mat3 correlation = Mat3::Zero();
  for (std::size_t i = 0; i < atoms.size(); ++i)
    correlation += atoms[image[i]] * atoms[i].transpose();
  const Eigen::JacobiSVD<Mat3> svd(correlation, Eigen::ComputeFullU | Eigen::ComputeFullV);
  return svd.matrixU() * svd.matrixV().transpose();
}

// The isometries of the automorphisms of a cage centred on the origin.
std::vector<Mat3> realisedOperations(const Cage& cage) {
  std::vector<Mat3> result;
  for (const std::vector<int>& image : automorphisms(cage)) {
    const Mat3 op = isometry(cage.atoms, image);
    for (std::size_t i = 0; i < cage.atoms.size(); ++i)
      if ((op * cage.atoms[i] - cage.atoms[image[i]]).norm() > realised)
        throw std::runtime_error("the geometry lacks a symmetry of its bond graph");
    result.push_back(op);
  }
  return result;
}

// The operations are fitted to a geometry symmetric to `realised`, so their entries are
// good to about that over the cage's radius; no other operation comes near the identity.
bool isIdentity(const Mat3& m) { return (m - Mat3::Identity()).cwiseAbs().maxCoeff() < 1e-3; }

bool proper(const Mat3& m) { return m.determinant() > 0.0; }

// The order of a fitted operation, read from its angle: the smallest k that turns it (or,
// mirroring, the rotation -m; then k is even) a whole number of times. The fit gives the
// angle to about a thousandth of a radian; powers of the matrix would gather that error k
// times over, which on a long thin tube comes past any tolerance.
int elementOrder(const Mat3& m) {
  const bool isProper = proper(m);
  const Mat3 rotation = isProper ? m : Mat3(-m);
  const double angle = std::acos(std::clamp((rotation.trace() - 1.0) / 2.0, -1.0, 1.0));
  constexpr double kTurn = 2.0 * 3.14159265358979323846;
  for (int k = isProper ? 1 : 2; k <= 12; k += isProper ? 1 : 2) {
    const double turns = k * angle / kTurn;
    if (std::abs(turns - std::round(turns)) * kTurn < 0.05) return k;
  }
  throw std::runtime_error("a symmetry operation of order above 12");
}

bool isInversion(const Mat3& m) { return isIdentity(-m); }

// The axis of a rotation or rotation-reflection, the normal of a mirror: the direction that
// the proper part ±m leaves in place. Undefined for the identity and the inversion.
Vec3 axisOf(const Mat3& m) {
  const Mat3 turn = proper(m) ? m : Mat3(-m);
  const Eigen::SelfAdjointEigenSolver<Mat3> solver(turn + turn.transpose());
  return solver.eigenvectors().col(2);
}

// The axis of the element of highest order, a rotation before a rotation-reflection.
std::optional<Vec3> principalAxis(const std::vector<Mat3>& ops) {
  std::optional<Vec3> axis;
  int best = 0;
  for (const Mat3& m : ops) {
    if (isIdentity(m) || isInversion(m)) continue;
    const int rank = 2 * elementOrder(m) + (proper(m) ? 1 : 0);
    if (rank > best) {
      best = rank;
      axis = axisOf(m);
    }
  }
  return axis;
}

std::vector<Vec3> axesOf(const std::vector<Mat3>& ops, bool properOp, int order) {
  std::vector<Vec3> axes;
  for (const Mat3& m : ops)
    if (proper(m) == properOp && !isIdentity(m) && elementOrder(m) == order &&
        (properOp || !isInversion(m)))
      axes.push_back(axisOf(m));
  return axes;
}

std::vector<Vec3> mirrorNormals(const std::vector<Mat3>& ops) { return axesOf(ops, false, 2); }

std::vector<Vec3> twoFoldAxes(const std::vector<Mat3>& ops) { return axesOf(ops, true, 2); }

std::vector<Vec3> perpendicularTo(const std::vector<Vec3>& axes, const Vec3& z) {
  std::vector<Vec3> result;
  for (const Vec3& a : axes)
    if (std::abs(a.dot(z)) < parallel) result.push_back(a);
  return result;
}

double extent(const std::vector<Vec3>& atoms, const Vec3& direction) {
  double sum = 0.0;
  for (const Vec3& a : atoms) sum += a.dot(direction) * a.dot(direction);
  return sum;
}

// Of several directions, the one along which the cage reaches farthest.
Vec3 longest(const std::vector<Vec3>& atoms, std::vector<Vec3> directions) {
  return *std::max_element(directions.begin(), directions.end(), [&](const Vec3& a, const Vec3& b) {
    return extent(atoms, a) < extent(atoms, b) - 1e-9;
  });
}

// The eigenvectors of the cage's second moment within the plane normal to `normal` (or in
// space), longest first.
std::vector<Vec3> principalDirections(const std::vector<Vec3>& atoms, const Vec3& normal) {
  const Mat3 project = Mat3::Identity() - normal * normal.transpose();
  Mat3 moment = Mat3::Zero();
  for (const Vec3& a : atoms) moment += project * a * a.transpose() * project;
  const Eigen::SelfAdjointEigenSolver<Mat3> solver(moment);
  return {solver.eigenvectors().col(2), solver.eigenvectors().col(1)};
}

// What the ray from the centre along `direction` passes through first: a ring (its size),
// a bond (2), an atom (1), or nothing in particular (0).
int metAlong(const Cage& cage, const Vec3& direction) {
  auto onRay = [&](const Vec3& p) {
    return p.dot(direction) > 0.0 && p.normalized().cross(direction).norm() < realised;
  };
  for (const Face& f : faces(cage)) {
    Vec3 middle = Vec3::Zero();
    for (int i : f) middle += cage.atoms[i];
    if (onRay(middle)) return static_cast<int>(f.size());
  }
  for (const Bond& b : bonds(cage))
    if (onRay(cage.atoms[b[0]] + cage.atoms[b[1]])) return 2;
  for (const Vec3& a : cage.atoms)
    if (onRay(a)) return 1;
  return 0;
}

// The axis turned so that its + end passes through the larger ring (then bond, then atom);
// where both ends meet the same, so that the cage reaches out farther on the + side.
Vec3 pointed(const Cage& cage, const Vec3& axis) {
  const int ahead = metAlong(cage, axis), behind = metAlong(cage, -axis);
  if (ahead != behind) return ahead > behind ? axis : Vec3(-axis);
  double skew = 0.0, scale = 0.0;
  for (const Vec3& a : cage.atoms) {
    skew += std::pow(a.dot(axis), 3);
    scale += std::pow(std::abs(a.dot(axis)), 3);
  }
  return skew < -1e-6 * scale ? Vec3(-axis) : axis;
}

// The first atom off the axis z, seen along z.
Vec3 firstOffAxis(const std::vector<Vec3>& atoms, const Vec3& z) {
  for (const Vec3& a : atoms) {
    const Vec3 across = a - a.dot(z) * z;
    if (across.norm() > realised) return across.normalized();
  }
  throw std::runtime_error("every atom lies on one axis");
}

// The two-fold axis perpendicular to z that puts the five-fold axes through (0, ±1, ±φ).
Vec3 icosahedralX(const std::vector<Mat3>& ops, const Vec3& z) {
  const std::vector<Vec3> fiveFold = axesOf(ops, true, 5);
  for (const Vec3& x : perpendicularTo(twoFoldAxes(ops), z))
    for (const Vec3& f : fiveFold)
      if (std::abs(f.dot(x)) < parallel && std::abs(f.dot(z)) > 0.7) return x;
  throw std::runtime_error("no two-fold axis fits the icosahedral frame");
}

// The mirror of C2v or C3v that becomes the plane xz: in C2v, whose two mirrors differ,
// the one through more atoms, then the one across which the cage is narrower.
Vec3 mirrorForXz(const Cage& cage, const std::vector<Mat3>& ops) {
  const std::vector<Vec3> normals = mirrorNormals(ops);
  auto atomsIn = [&](const Vec3& normal) {
    return std::count_if(cage.atoms.begin(), cage.atoms.end(),
                         [&](const Vec3& a) { return std::abs(a.dot(normal)) < realised; });
  };
  return *std::max_element(normals.begin(), normals.end(), [&](const Vec3& a, const Vec3& b) {
    if (atomsIn(a) != atomsIn(b)) return atomsIn(a) < atomsIn(b);
    return extent(cage.atoms, a) > extent(cage.atoms, b) + 1e-9;
  });
}

struct Axes {
  Vec3 z, x;
};

// The standard frame's z and x for the group (symmetry.h), before their ends are chosen.
Axes frameAxes(PointGroup group, const std::vector<Mat3>& ops, const Cage& cage) {
  const std::vector<Vec3>& atoms = cage.atoms;
  switch (group) {
    case PointGroup::C1:
    case PointGroup::Ci: {
      const std::vector<Vec3> along = principalDirections(atoms, Vec3::Zero());
      return {along[0], along[1]};
    }
    case PointGroup::Cs: {
      const Vec3 y = mirrorNormals(ops).front();
      const Vec3 z = principalDirections(atoms, y).front();
      return {z, y.cross(z)};
    }
    case PointGroup::C2:
    case PointGroup::C3:
    case PointGroup::S4:
    case PointGroup::S6:
    case PointGroup::C2h:
    case PointGroup::C3h: {
      const Vec3 z = *principalAxis(ops);
      return {z, firstOffAxis(atoms, z)};
    }
    case PointGroup::C2v:
    case PointGroup::C3v: {
      const Vec3 z = *principalAxis(ops);
      return {z, mirrorForXz(cage, ops).cross(z)};
    }
    case PointGroup::D2:
    case PointGroup::D2h: {
      std::vector<Vec3> axes = twoFoldAxes(ops);
      const Vec3 z = longest(atoms, axes);
      return {z, longest(atoms, perpendicularTo(axes, z))};
    }
    case PointGroup::D3:
    case PointGroup::D5:
    case PointGroup::D6:
    case PointGroup::D3h:
    case PointGroup::D5h:
    case PointGroup::D6h:
    case PointGroup::D2d:
    case PointGroup::D3d:
    case PointGroup::D5d:
    case PointGroup::D6d: {
      const Vec3 z = *principalAxis(ops);
      return {z, perpendicularTo(twoFoldAxes(ops), z).front()};
    }
    case PointGroup::T:
    case PointGroup::Td:
    case PointGroup::Th: {
      const std::vector<Vec3> axes = twoFoldAxes(ops);
      return {axes.front(), perpendicularTo(axes, axes.front()).front()};
    }
    case PointGroup::I:
    case PointGroup::Ih: {
      const Vec3 z = twoFoldAxes(ops).front();
      return {z, icosahedralX(ops, z)};
    }
  }
  throw std::logic_error("unknown point group");
}

}  // namespace

PointGroup classify(const std::vector<Mat3>& ops) {
  ElementCount count;
  count.order = static_cast<int>(ops.size());
  for (const Mat3& m : ops) {
    if (proper(m)) {
      ++count.rotations;
      count.highestRotation = std::max(count.highestRotation, elementOrder(m));
    } else if (isInversion(m)) {
      count.inversion = true;
    }
  }
  count.reflections = static_cast<int>(mirrorNormals(ops).size());
  PointGroup group;
  if (!groupCounted(count, group))
    throw std::runtime_error("the symmetry operations form no point group");
  return group;
}

std::vector<std::vector<int>> automorphisms(const Cage& cage) {
  std::vector<std::vector<int>> result;
  for (int target = 0; target < static_cast<int>(cage.atoms.size()); ++target)
    for (int slot = 0; slot < 3; ++slot)
      for (int sense : {1, -1})
        if (auto image = carry(cage, target, slot, sense)) result.push_back(std::move(*image));
  return result;
}

PointGroup findPointGroup(const Cage& cage) {
  Cage centred = cage;
  const Vec3 centre = centroid(cage.atoms);
  for (Vec3& a : centred.atoms) a -= centre;
  return classify(realisedOperations(centred));
}

void standardise(Cage& cage) {
  const Vec3 centre = centroid(cage.atoms);
  for (Vec3& a : cage.atoms) a -= centre;
  const std::vector<Mat3> ops = realisedOperations(cage);
  const PointGroup group = classify(ops);
  const Axes axes = frameAxes(group, ops, cage);
  const Vec3 z = pointed(cage, axes.z.normalized());
  const Vec3 x = pointed(cage, (axes.x - axes.x.dot(z) * z).normalized());
  Mat3 frame;
  frame.row(0) = x;
  frame.row(1) = z.cross(x);
  frame.row(2) = z;
  for (Vec3& a : cage.atoms) a = frame * a;
  cage.group = group;
  symmetrise(cage.atoms, operations(group));
}

}  // namespace cages
