/*
 * Builds a force field for a cage and gives its energy and gradient, for use in relaxation.
 * bondLengthModel is fitted once, from C60 built at its experimental bond lengths. The constructor
 * turns the cage into three lists: a stretch per bond, a bend per corner of each ring, and a
 * pyramid per atom. operator() works out every pyramid height first, because each stretch's
 * reference length depends on the heights of its two atoms. The energy's derivative with respect
 * to each height gathers contributions from the pyramids and the stretches, and is applied through
 * the height gradients last.
 */
#include "forcefield.hpp"

#include "bondorder.hpp"
#include "builders.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace cagegen {

namespace {

// Radians per degree.
const double degree = std::acos(-1.0) / 180.0;

// Atom i's three coordinates in the flattened vector.
Vec3 at(const Eigen::VectorXd& x, int i) { return x.segment<3>(3 * i); }

void add(Eigen::VectorXd& gradient, int i, const Vec3& g) { gradient.segment<3>(3 * i) += g; }

// C60 with the experimental bonds: the icosahedron (edge 2) cut at the fraction t of each
// edge gives 5-6 bonds 2t and 6-6 bonds 2(1 - 2t), angles 108°/120°; scaled to Å.
Cage experimentalC60() {
    using namespace parameters;
    // On an edge of length 2, 2t / (2(1 - 2t)) = 1.458 / 1.401 gives t = 1.458 / (2·1.458 + 1.401)
    // ≈ 0.3377.
    const double t = c60Bond56 / (2.0 * c60Bond56 + c60Bond66);
    Cage c60 = leapfrog(icosahedron(), t, "C60", PointGroup::Ih);
    // The factor maps the 5-6 bond 2t to 1.458 Å, and with it the 6-6 bond 2(1 - 2t) to 1.401 Å.
    for (Vec3& a : c60.atoms) a *= c60Bond56 / (2.0 * t);
    return c60;
}

// Whether each bond of bonds(cage) lies on a pentagon.
std::vector<bool> onPentagon(const Cage& cage) {
    // A bond counts as pentagonal if either of its two rings is a pentagon; bonds on no ring read
    // false.
    std::map<Bond, bool> pentagonal;
    for (const Face& f : faces(cage))
        for (std::size_t k = 0; k < f.size(); ++k) {
            const int here = f[k], after = f[(k + 1) % f.size()];
            pentagonal[{std::min(here, after), std::max(here, after)}] |= f.size() == 5;
        }
    std::vector<bool> result;
    for (const Bond& b : bonds(cage)) result.push_back(pentagonal[b]);
    return result;
}

BondLengthModel fitToC60() {
    using namespace parameters;
    const Cage c60 = experimentalC60();
    const std::vector<double> order = piBondOrders(c60);
    const std::vector<bool> pentagonal = onPentagon(c60);
    // Every C60 bond of a kind has the same order; take one of each.
    double order56 = 0.0, order66 = 0.0;
    for (std::size_t k = 0; k < order.size(); ++k) (pentagonal[k] ? order56 : order66) = order[k];
    // Every C60 atom is equivalent, so atom 0's height serves for all.
    const auto& n = c60.neighbours[0];
    const double height =
        pyramidHeight(c60.atoms[0], c60.atoms[n[0]], c60.atoms[n[1]], c60.atoms[n[2]]);
    // The 6-6 bond has the higher order and is the shorter, so the slope comes out positive.
    const double slope = (c60Bond56 - c60Bond66) / (order66 - order56);
    // The length a flat 6-6 bond of C60's order would have; the rest of its measured length is put
    // down to both atoms standing at the C60 height.
    const double flatLength66 = graphiteBond + slope * (grapheneBondOrder - order66);
    return {slope, (c60Bond66 - flatLength66) / height, height};
}

// The derivatives of a pyramid's height with respect to its four atoms.
struct HeightGradient {
    double height;
    Vec3 centre, a, b, c;
};

// The four gradients add up to zero, because moving all four atoms together leaves the height
// unchanged; this is why a's gradient is -n - gb - gc.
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

// Initialised once, on the first call; the language makes that initialisation thread-safe even
// when several threads call this at once.
const BondLengthModel& bondLengthModel() {
    static const BondLengthModel model = fitToC60();
    return model;
}

// Same formula as heightGradient's height; it is positive outwards when a, b and c run
// counter-clockwise seen from outside.
double pyramidHeight(const Vec3& centre, const Vec3& a, const Vec3& b, const Vec3& c) {
    return (centre - a).dot((b - a).cross(c - a).normalized());
}

ForceField::ForceField(const Cage& cage) {
    using namespace parameters;
    const BondLengthModel& model = bondLengthModel();
    // An atom next to any pentagon, one or two, is given C60's height; the rest are held flat.
    std::vector<int> pentagonsAt(cage.atoms.size(), 0);
    for (const Face& f : faces(cage)) {
        const bool pentagon = f.size() == 5;
        const int size = static_cast<int>(f.size());
        for (int k = 0; k < size; ++k) {
            const int before = f[(k + size - 1) % size], here = f[k], after = f[(k + 1) % size];
            // One bend per corner of each ring, the angle at `here` between its two ring
            // neighbours, so an atom with three rings gets three bends.
            bends_.push_back({here, before, after,
                              (pentagon ? pentagonAngle : hexagonAngle) * degree,
                              angleStiffness});
            pentagonsAt[here] += pentagon;
        }
    }
    const std::vector<Bond> bondList = bonds(cage);
    const std::vector<double> order = piBondOrders(cage);
    // Only the order-dependent part of the reference length is stored here; the pyramidal part
    // changes with the geometry and is added at each evaluation. For example, order 0.5 gives
    // stiffness 730 N/m.
    for (std::size_t k = 0; k < bondList.size(); ++k)
        stretches_.push_back(
            {bondList[k][0], bondList[k][1],
             graphiteBond + model.slope * (grapheneBondOrder - order[k]),
             stiffnessBase + stiffnessPerOrder * order[k]});
    for (int i = 0; i < static_cast<int>(cage.atoms.size()); ++i) {
        const auto& n = cage.neighbours[i];
        pyramids_.push_back({i, n[0], n[1], n[2], pentagonsAt[i] > 0 ? model.c60Height : 0.0,
                             heightStiffness});
    }
}

// The gradient is resized and zeroed here, so the caller's vector may start at any size.
double ForceField::operator()(const Eigen::VectorXd& x, Eigen::VectorXd& gradient) const {
    gradient.setZero(x.size());
    double energy = 0.0;
    std::vector<HeightGradient> heights;
    // dE/dh of every atom, applied through its height's gradient at the end.
    std::vector<double> heightForce;
    // heights[i] belongs to atom i, because pyramids_ has one entry per atom in atom order; the
    // stretches below index it by atom.
    for (const Pyramid& p : pyramids_) {
        heights.push_back(heightGradient(at(x, p.centre), at(x, p.a), at(x, p.b), at(x, p.c)));
        const double strain = heights.back().height - p.height;
        energy += 0.5 * p.stiffness * strain * strain;
        heightForce.push_back(p.stiffness * strain);
    }
    const double pyramidal = bondLengthModel().pyramidal;
    for (const Stretch& s : stretches_) {
        const Vec3 d = at(x, s.b) - at(x, s.a);
        const double length = d.norm();
        const double reference =
            s.length + 0.5 * pyramidal * (heights[s.a].height + heights[s.b].height);
        const double strain = length - reference;
        energy += 0.5 * s.stiffness * strain * strain;
        const Vec3 g = s.stiffness * strain / length * d;
        add(gradient, s.b, g);
        add(gradient, s.a, -g);
        // The reference length rises by pyramidal/2 per unit of each atom's height, so the stretch
        // pushes each height by -k·strain·pyramidal/2.
        heightForce[s.a] -= 0.5 * pyramidal * s.stiffness * strain;
        heightForce[s.b] -= 0.5 * pyramidal * s.stiffness * strain;
    }
    for (const Bend& b : bends_) {
        const Vec3 u = at(x, b.a) - at(x, b.centre);
        const Vec3 v = at(x, b.b) - at(x, b.centre);
        const double lu = u.norm(), lv = v.norm();
        // The clamp keeps rounding from taking the cosine past ±1, where acos is undefined.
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
    // This is applied last, after every stretch has added its share to heightForce.
    for (std::size_t i = 0; i < pyramids_.size(); ++i) {
        const Pyramid& p = pyramids_[i];
        const HeightGradient& h = heights[i];
        add(gradient, p.centre, heightForce[i] * h.centre);
        add(gradient, p.a, heightForce[i] * h.a);
        add(gradient, p.b, heightForce[i] * h.b);
        add(gradient, p.c, heightForce[i] * h.c);
    }
    return energy;
}

}  // namespace cagegen
