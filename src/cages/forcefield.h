// The fullerene force field the cages are relaxed with.
//
// Bonds: harmonic, with reference length and stiffness following the bond's π order P
// (bondorder.h), as in the conjugated-system force fields MMP2 and MM3(π), plus a
// lengthening where the bond's atoms are pyramidal:
//     l0 = 1.4226 Å + s (0.525 - P) + c (h_a² + h_b²) / 2,
//     k  = 500 + 460 P N/m     (MMP2: 5.0 + 4.6 P mdyn/Å; Sprague, Tai, Yuh and Allinger,
//                                J. Comput. Chem. 8 (1987) 581),
// h being an atom's height above the plane of its three neighbours. The lengthening goes
// with h², as the σ bonds lose s character with the square of the pyramidalisation
// (Haddon's POAV analysis); it lengthens C60's bonds by about 0.026 Å and those of a
// nearly flat face by under 0.001 Å. Graphite's bond, 1.4226 Å (a/√3, with the in-plane
// lattice constant a = 2.464 Å), is the base; s and c are fitted at run time so that C60
// at its gas-phase bonds, 1.458 Å (5-6) and 1.401 Å (6-6) (Hedberg et al., Science 254
// (1991) 410), is at the force field's minimum: the forces on its only two symmetric
// degrees of freedom, the two bond lengths, vanish. C60 is not free of strain (its
// bending costs energy, which compresses every bond by about 0.012 Å), so the fit
// gives s ≈ 0.44 Å and c ≈ 0.31 Å⁻¹. With Hückel orders s is steeper than MMP2's
// 0.166 Å on SCF orders, whose bond alternation is larger.
//
// Angles: harmonic, 108° in pentagons and 120° in hexagons (Wu, Jelski and George, Chem.
// Phys. Lett. 137 (1987) 291), 123 units of 1e-20 J/rad²: with the bond stiffness at
// graphene's order, a flat sheet of hexagons then has graphene's in-plane stiffness,
// 340 N/m (Lee, Wei, Kysar and Hone, Science 321 (2008) 385), and a Poisson ratio of
// 0.2 (computed for the honeycomb with its inner coordinates relaxed).
//
// Bending: each atom's height above the plane of its three neighbours costs ½ K h², with
// no preferred height anywhere, so that curvature spreads over the surface as in a thin
// plate instead of being put at the pentagons. K = 231 N/m gives a sheet of hexagons
// graphene's bending rigidity, 1.4 eV (Kudin, Scuseria and Yakobson, Phys. Rev. B 64
// (2001) 235406): bent into a sphere of any size, the sheet costs 8π × 1.4 eV, as the
// continuum does.
//
// Energies are in 1e-20 J (N/m times Å²), lengths in Å.
#ifndef ENDOHEDRAL_CAGES_FORCEFIELD_H
#define ENDOHEDRAL_CAGES_FORCEFIELD_H

#include "cage.h"

#include "carbon.h"

#include <Eigen/Core>

#include <vector>

namespace cages {

namespace parameters {
inline constexpr double c60Bond56 = 1.458;          // Å
inline constexpr double c60Bond66 = 1.401;          // Å
inline constexpr double stiffnessBase = 500.0;      // N/m
inline constexpr double stiffnessPerOrder = 460.0;  // N/m
inline constexpr double pentagonAngle = 108.0;      // degrees
inline constexpr double hexagonAngle = 120.0;       // degrees
inline constexpr double angleStiffness = 123.0;     // 1e-20 J/rad²
inline constexpr double heightStiffness = 231.0;    // N/m
}  // namespace parameters

// Reference length l0 = base + slope (0.525 - P) + pyramidal (h_a² + h_b²) / 2, fitted to
// graphite and C60 (see above).
struct BondLengthModel {
  double slope;      // Å per unit of bond order
  double pyramidal;  // Å of length per Å² of mean squared height of the two atoms
};
const BondLengthModel& bondLengthModel();

class ForceField {
public:
  explicit ForceField(const Cage& cage);
  ForceField(const Cage& cage, const BondLengthModel& model);

  // Energy at the flattened coordinates x (x0 y0 z0 x1 ...); writes the gradient.
  double operator()(const Eigen::VectorXd& x, Eigen::VectorXd& gradient) const;

private:
  struct Stretch {
    int a, b;
    double length, stiffness;
  };
  struct Bend {
    int centre, a, b;
    double angle, stiffness;
  };
  // a, b, c: the neighbours counter-clockwise from outside; flat is the reference.
  struct Pyramid {
    int centre, a, b, c;
    double stiffness;
  };

  std::vector<Stretch> stretches_;
  std::vector<Bend> bends_;
  std::vector<Pyramid> pyramids_;  // one per atom, in atom order
  double pyramidal_;
};

// Height of an atom above the plane of its three neighbours, positive outwards.
double pyramidHeight(const Vec3& centre, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace cages

#endif
