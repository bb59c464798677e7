#pragma once
// The fullerene force field the cages are relaxed with.
//
// Bonds: harmonic, with reference length and stiffness following the bond's π order P
// (bondorder.hpp), as in the conjugated-system force fields MMP2 and MM3(π), plus a
// lengthening where the bond's atoms are pyramidal:
//     l0 = 1.4226 Å + s (0.525 - P) + c (h_a + h_b) / 2,
//     k  = 500 + 460 P N/m     (MMP2: 5.0 + 4.6 P mdyn/Å; Sprague, Tai, Yuh and Allinger,
//                                J. Comput. Chem. 8 (1987) 581),
// h being an atom's height above the plane of its three neighbours. Three numbers fix s
// and c and the base: graphite's bond, 1.4226 Å (a/√3, with the in-plane lattice constant a = 2.464 Å),
// and C60's two bonds in the gas phase, 1.458 Å (5-6) and 1.401 Å
// (6-6) (Hedberg et al., Science 254 (1991) 410). With Hückel orders the fit gives
// s ≈ 0.46 Å, steeper than MMP2's 0.166 Å on SCF orders, whose bond alternation is larger.
// The pyramidal term is what a bond order cannot see: C60's bonds are on average 0.016 Å
// longer than graphite's at the same mean order, the cost of bending the σ bonds out of
// plane; the same term lengthens the bonds of any curved region, such as C70's waist.
//
// Angles after Wu, Jelski and George, Chem. Phys. Lett. 137 (1987) 291: harmonic, 108° in
// pentagons and 120° in hexagons, 100 units of 1e-20 J/rad².
//
// Out of plane: each atom is held at a height above the plane of its three neighbours,
// zero where three hexagons meet (graphene is flat) and C60's height where a pentagon
// meets two hexagons. With the lengths above, C60 at its experimental bonds has every
// angle, height and bond at its reference: it is free of strain. The constant, 231 N/m,
// gives a sheet of hexagons graphene's bending rigidity of about 1.4 eV: bent into a
// sphere of any size, the sheet costs 8π × 1.4 eV, as the continuum does. Without it
// nothing resists bending the hexagon regions, and the largest cages relax to nearly
// flat, fold-prone faces.
//
// Energies are in 1e-20 J (N/m times Å²), lengths in Å.

#include "cage.hpp"

#include <Eigen/Core>

#include <vector>

namespace cagegen {

namespace parameters {
inline constexpr double graphiteBond = 1.4226;       // Å
inline constexpr double c60Bond56 = 1.458;           // Å
inline constexpr double c60Bond66 = 1.401;           // Å
inline constexpr double stiffnessBase = 500.0;       // N/m
inline constexpr double stiffnessPerOrder = 460.0;   // N/m
inline constexpr double pentagonAngle = 108.0;       // degrees
inline constexpr double hexagonAngle = 120.0;        // degrees
inline constexpr double angleStiffness = 100.0;     // 1e-20 J/rad²
inline constexpr double heightStiffness = 231.0;    // N/m
}  // namespace parameters

// Reference length l0 = base + slope (0.525 - P) + pyramidal (h_a + h_b) / 2, fitted to
// graphite and C60 (see above).
struct BondLengthModel {
    double slope;      // Å per unit of bond order
    double pyramidal;  // Å of length per Å of mean height of the two atoms
    double c60Height;  // Å, height of a C60 atom at its experimental bonds
};
const BondLengthModel& bondLengthModel();

class ForceField {
public:
    explicit ForceField(const Cage& cage);

    // Energy at the flattened coordinates x (x0 y0 z0 x1 ...); writes the gradient.
    double operator()(const Eigen::VectorXd& x, Eigen::VectorXd& gradient) const;

private:
    struct Stretch { int a, b; double length, stiffness; };
    struct Bend { int centre, a, b; double angle, stiffness; };
    // a, b, c: the neighbours counter-clockwise from outside.
    struct Pyramid { int centre, a, b, c; double height, stiffness; };

    std::vector<Stretch> stretches_;
    std::vector<Bend> bends_;
    std::vector<Pyramid> pyramids_;  // one per atom, in atom order
};

// Height of an atom above the plane of its three neighbours, positive outwards.
double pyramidHeight(const Vec3& centre, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace cagegen
