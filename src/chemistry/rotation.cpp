// Rotation matrices, the principal frame by the inertia tensor, and rotations
// spread over all orientations.
#include "rotation.h"

#include <cmath>

#include <Eigen/Eigenvalues>

#include "placement.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Moments closer than this, relative to the largest, are taken as equal: a
// guest read from six decimals is symmetric to about that.
constexpr double kEqualMoments = 1e-5;

using Vector = Eigen::Vector3d;

Vector vectorOf(const Position& p) { return {p.x, p.y, p.z}; }

Rotation rotationOf(const Eigen::Matrix3d& m) {
  Rotation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.matrix[i][j] = m(i, j);
  return r;
}

Eigen::Matrix3d matrixOf(const Rotation& r) {
  Eigen::Matrix3d m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m(i, j) = r.matrix[i][j];
  return m;
}

// The unit quaternion (w, x, y, z) as a rotation.
Eigen::Matrix3d quaternionRotation(double w, double x, double y, double z) {
  return Eigen::Quaterniond(w, x, y, z).normalized().toRotationMatrix();
}

// The sense of axis for these atoms about centre: +1 or -1 by the mass-weighted
// third moment along it, else by the first atom off the plane across it.
double senseOf(const Vector& axis, const Atoms& atoms, const Vector& centre, double scale) {
  double third = 0.0;
  for (const Atom& atom : atoms) {
    const double along = axis.dot(vectorOf(atom.position) - centre);
    third += atomicWeight(atom.symbol) * along * along * along;
  }
  if (std::fabs(third) > 1e-4 * scale) return third > 0.0 ? 1.0 : -1.0;
  for (const Atom& atom : atoms) {
    const double along = axis.dot(vectorOf(atom.position) - centre);
    if (std::fabs(along) > 1e-4) return along > 0.0 ? 1.0 : -1.0;
  }
  return 1.0;
}

// The direction, across axis, towards the first atom off it; false for none.
bool firstAtomAcross(const Vector& axis, const Atoms& atoms, const Vector& centre, Vector& across) {
  for (const Atom& atom : atoms) {
    const Vector offset = vectorOf(atom.position) - centre;
    const Vector off = offset - axis.dot(offset) * axis;
    if (off.norm() > 1e-4) {
      across = off.normalized();
      return true;
    }
  }
  return false;
}

}  // namespace

Rotation identityRotation() { return rotationOf(Eigen::Matrix3d::Identity()); }

Rotation rotationAbout(const Position& axis, double degrees) {
  // Scaled by its largest component first, so that squaring none underflows or overflows.
  const Vector direction = vectorOf(axis);
  const Vector unit = (direction / direction.cwiseAbs().maxCoeff()).normalized();
  return rotationOf(Eigen::AngleAxisd(degrees * kPi / 180.0, unit).toRotationMatrix());
}

Rotation compose(const Rotation& second, const Rotation& first) {
  return rotationOf(matrixOf(second) * matrixOf(first));
}

Position rotate(const Rotation& rotation, const Position& point) {
  const Vector p = matrixOf(rotation) * vectorOf(point);
  return {p.x(), p.y(), p.z()};
}

void axisAndAngle(const Rotation& rotation, Position& axis, double& degrees) {
  const Eigen::AngleAxisd turn(matrixOf(rotation));
  degrees = turn.angle() * 180.0 / kPi;
  Vector direction = turn.axis();
  if (degrees < 1e-9) {  // the identity, but for rounding
    degrees = 0.0;
    direction = Vector::UnitZ();
  }
  axis = {direction.x(), direction.y(), direction.z()};
}

void turnAboutCentroid(Atoms& atoms, const Rotation& rotation) {
  const Position centre = centroidOf(atoms);
  const Eigen::Matrix3d m = matrixOf(rotation);
  for (Atom& atom : atoms) {
    const Vector turned = m * (vectorOf(atom.position) - vectorOf(centre));
    atom.position = {centre.x + turned.x(), centre.y + turned.y(), centre.z + turned.z()};
  }
}

Rotation principalFrame(const Atoms& atoms) {
  double mass = 0.0;
  Vector centre = Vector::Zero();
  for (const Atom& atom : atoms) {
    mass += atomicWeight(atom.symbol);
    centre += atomicWeight(atom.symbol) * vectorOf(atom.position);
  }
  if (mass == 0.0) return identityRotation();
  centre /= mass;
  Eigen::Matrix3d inertia = Eigen::Matrix3d::Zero();
  for (const Atom& atom : atoms) {
    const Vector r = vectorOf(atom.position) - centre;
    inertia += atomicWeight(atom.symbol) *
               (r.squaredNorm() * Eigen::Matrix3d::Identity() - r * r.transpose());
  }
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(inertia);
  const Vector moments = solver.eigenvalues();  // ascending: x, y, z
  const Eigen::Matrix3d axes = solver.eigenvectors();
  const double scale = moments(2) > 0.0 ? moments(2) : 1.0;
  const bool lowPair = moments(1) - moments(0) < kEqualMoments * scale;
  const bool highPair = moments(2) - moments(1) < kEqualMoments * scale;
  if (lowPair && highPair) return identityRotation();

  // x and y by the rules, z completing a right-handed frame.
  Vector x = axes.col(0), y = axes.col(1);
  if (lowPair) {
    const Vector unique = axes.col(2);
    if (!firstAtomAcross(unique, atoms, centre, x)) x = axes.col(0);
    y = unique.cross(x);
    y *= senseOf(y, atoms, centre, scale);
  } else if (highPair) {
    x *= senseOf(x, atoms, centre, scale);
    if (!firstAtomAcross(x, atoms, centre, y)) y = axes.col(1);
  } else {
    x *= senseOf(x, atoms, centre, scale);
    y *= senseOf(y, atoms, centre, scale);
  }
  x.normalize();
  y = (y - y.dot(x) * x).normalized();
  const Vector z = x.cross(y);
  Eigen::Matrix3d frame;
  frame.row(0) = x;
  frame.row(1) = y;
  frame.row(2) = z;
  return rotationOf(frame);  // takes the principal axes onto x, y and z
}

Rotation spreadRotation(std::size_t index, std::size_t count) {
  // The two irrational steps of the sequence: sqrt(2) and the root of
  // psi^4 = psi + 4 near 1.5338 (Alexa 2022).
  const double phi = std::sqrt(2.0);
  const double psi = 1.533751168755204288118041;
  auto element = [&](std::size_t i) {
    const double s = static_cast<double>(i) + 0.5;
    const double t = s / static_cast<double>(count);
    const double r = std::sqrt(t), big = std::sqrt(1.0 - t);
    const double alpha = 2.0 * kPi * s / phi, beta = 2.0 * kPi * s / psi;
    return quaternionRotation(big * std::cos(beta), r * std::sin(alpha), r * std::cos(alpha),
                              big * std::sin(beta));
  };
  return rotationOf(element(index) * element(0).transpose());
}
