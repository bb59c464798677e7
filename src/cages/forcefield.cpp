// The force field's terms, its fit to C60, and its energy and gradient.
#include "forcefield.h"

#include "bondorder.h"
#include "builders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cages {

namespace {

const double degree = std::acos(-1.0) / 180.0;

Vec3 at(const Eigen::VectorXd& x, int i) { return x.segment<3>(3 * i); }

double square(double v) { return v * v; }

void add(Eigen::VectorXd& gradient, int i, const Vec3& g) { gradient.segment<3>(3 * i) += g; }

// C60 with the given bonds: the icosahedron (edge 2) cut at the fraction t of each edge
// gives 5-6 bonds 2t and 6-6 bonds 2(1 - 2t), angles 108°/120°; scaled to Å.
Cage c60WithBonds(double bond56, double bond66) {
  const double t = bond56 / (2.0 * bond56 + bond66);
  Cage c60 = leapfrog(icosahedron(), t, "C60", PointGroup::Ih);
  for (Vec3& a : c60.atoms) a *= bond56 / (2.0 * t);
  return c60;
}

Eigen::VectorXd flattened(const Cage& cage) {
  Eigen::VectorXd x(3 * cage.atoms.size());
  for (std::size_t i = 0; i < cage.atoms.size(); ++i) x.segment<3>(3 * i) = cage.atoms[i];
  return x;
}

Cage experimentalC60() { return c60WithBonds(parameters::c60Bond56, parameters::c60Bond66); }

// The two forces on C60's symmetric degrees of freedom, its 5-6 and 6-6 bond lengths, at
// the experimental bonds: dE/dl56 and dE/dl66.
Eigen::Vector2d c60Forces(const BondLengthModel& model) {
  using namespace parameters;
  const Cage c60 = experimentalC60();
  const ForceField field(c60, model);
  Eigen::VectorXd gradient;
  field(flattened(c60), gradient);
  const double step = 1e-5;  // Å; the geometry is smooth in the bond lengths
  auto mode = [&](double d56, double d66) -> Eigen::VectorXd {
    return (flattened(c60WithBonds(c60Bond56 + d56, c60Bond66 + d66)) -
            flattened(c60WithBonds(c60Bond56 - d56, c60Bond66 - d66))) /
           (2.0 * step);
  };
  return {gradient.dot(mode(step, 0.0)), gradient.dot(mode(0.0, step))};
}

// Newton's method on the two forces, with a difference Jacobian.
BondLengthModel fitToC60() {
  Eigen::Vector2d p(0.4, 0.2);  // slope, pyramidal: a start near the solution
  auto model = [](const Eigen::Vector2d& q) { return BondLengthModel{q[0], q[1]}; };
  for (int iteration = 0; iteration < 50; ++iteration) {
    const Eigen::Vector2d f = c60Forces(model(p));
    if (f.norm() < 1e-9) return model(p);
    Eigen::Matrix2d jacobian;
    const double h = 1e-6;
    for (int k = 0; k < 2; ++k) {
      Eigen::Vector2d q = p;
      q[k] += h;
      jacobian.col(k) = (c60Forces(model(q)) - f) / h;
    }
    p -= jacobian.partialPivLu().solve(f);
  }
  throw std::logic_error("the bond-length law does not fit C60");
}

// The derivatives of a pyramid's height with respect to its four atoms.
struct HeightGradient {
  double height;
  Vec3 centre, a, b, c;
};

HeightGradient heightGradient(const Vec3& centre, const Vec3& a, const Vec3& b, const Vec3& c) {
  // h = (r - a)·n with n the unit normal of m = (b - a) × (c - a); moving b or c turns n,
  // which moves h by w·dm with w = ((r - a) - h n) / |m|.
  const Vec3 u = b - a, v = c - a, r = centre - a;
  const Vec3 m = u.cross(v);
  const double area = m.norm();
  const Vec3 n = m / area;
  const double height = r.dot(n);
  const Vec3 w = (r - height * n) / area;
  const Vec3 gb = v.cross(w), gc = w.cross(u);
  return {height, n, -n - gb - gc, gb, gc};
}

}  // namespace

const BondLengthModel& bondLengthModel() {
  static const BondLengthModel model = fitToC60();
  return model;
}

double pyramidHeight(const Vec3& centre, const Vec3& a, const Vec3& b, const Vec3& c) {
  return (centre - a).dot((b - a).cross(c - a).normalized());
}

ForceField::ForceField(const Cage& cage) : ForceField(cage, bondLengthModel()) {}

ForceField::ForceField(const Cage& cage, const BondLengthModel& model)
    : pyramidal_(model.pyramidal) {
  using namespace parameters;
  for (const Face& f : faces(cage)) {
    const bool pentagon = f.size() == 5;
    const int size = static_cast<int>(f.size());
    for (int k = 0; k < size; ++k) {
      const int before = f[(k + size - 1) % size], here = f[k], after = f[(k + 1) % size];
      bends_.push_back({here, before, after, (pentagon ? pentagonAngle : hexagonAngle) * degree,
                        angleStiffness});
    }
  }
  const std::vector<Bond> bondList = bonds(cage);
  const std::vector<double> order = piBondOrders(cage);
  for (std::size_t k = 0; k < bondList.size(); ++k)
    stretches_.push_back({bondList[k][0], bondList[k][1],
                          kGraphiteBond + model.slope * (grapheneBondOrder - order[k]),
                          stiffnessBase + stiffnessPerOrder * order[k]});
  for (int i = 0; i < static_cast<int>(cage.atoms.size()); ++i) {
    const auto& n = cage.neighbours[i];
    pyramids_.push_back({i, n[0], n[1], n[2], heightStiffness});
  }
}

double ForceField::operator()(const Eigen::VectorXd& x, Eigen::VectorXd& gradient) const {
  gradient.setZero(x.size());
  // Summed in extended precision: near the minimum the line search compares energies
  // that differ by less than the rounding error of a double sum over every term.
  long double energy = 0.0L;
  std::vector<HeightGradient> heights;
  // dE/dh of every atom, applied through its height's gradient at the end.
  std::vector<double> heightForce;
  for (const Pyramid& p : pyramids_) {
    heights.push_back(heightGradient(at(x, p.centre), at(x, p.a), at(x, p.b), at(x, p.c)));
    const double height = heights.back().height;
    energy += 0.5 * p.stiffness * height * height;
    heightForce.push_back(p.stiffness * height);
  }
  for (const Stretch& s : stretches_) {
    const Vec3 d = at(x, s.b) - at(x, s.a);
    const double length = d.norm();
    const double reference =
        s.length + 0.5 * pyramidal_ * (square(heights[s.a].height) + square(heights[s.b].height));
    const double strain = length - reference;
    energy += 0.5 * s.stiffness * strain * strain;
    const Vec3 g = s.stiffness * strain / length * d;
    add(gradient, s.b, g);
    add(gradient, s.a, -g);
    heightForce[s.a] -= pyramidal_ * heights[s.a].height * s.stiffness * strain;
    heightForce[s.b] -= pyramidal_ * heights[s.b].height * s.stiffness * strain;
  }
  for (const Bend& b : bends_) {
    const Vec3 u = at(x, b.a) - at(x, b.centre);
    const Vec3 v = at(x, b.b) - at(x, b.centre);
    const double lu = u.norm(), lv = v.norm();
    const double cosine = std::clamp(u.dot(v) / (lu * lv), -1.0, 1.0);
    const double strain = std::acos(cosine) - b.angle;
    energy += 0.5 * b.stiffness * strain * strain;
    // dθ/du = -(v/(|u||v|) - cosθ u/|u|²) / sinθ, and likewise for v.
    const double factor = -b.stiffness * strain / std::sqrt(1.0 - cosine * cosine);
    const Vec3 gu = factor * (v / (lu * lv) - cosine * u / (lu * lu));
    const Vec3 gv = factor * (u / (lu * lv) - cosine * v / (lv * lv));
    add(gradient, b.a, gu);
    add(gradient, b.b, gv);
    add(gradient, b.centre, -gu - gv);
  }
  for (std::size_t i = 0; i < pyramids_.size(); ++i) {
    const Pyramid& p = pyramids_[i];
    const HeightGradient& h = heights[i];
    add(gradient, p.centre, heightForce[i] * h.centre);
    add(gradient, p.a, heightForce[i] * h.a);
    add(gradient, p.b, heightForce[i] * h.b);
    add(gradient, p.c, heightForce[i] * h.c);
  }
  return static_cast<double>(energy);
}

}  // namespace cages
