// The program's door into the cage builder: a cage built from its face spiral, and a
// cage's Hückel shell, behind an interface that shows no Eigen. What goes wrong inside
// comes back as a value; only memory running out is thrown (std::bad_alloc), as anywhere.
#ifndef ENDOHEDRAL_CAGES_CAGE_BUILD_H
#define ENDOHEDRAL_CAGES_CAGE_BUILD_H

#include "face_spiral.h"
#include "point_groups.h"

#include <array>
#include <string>
#include <vector>

namespace cages {

struct BuiltCage {
  std::vector<std::array<double, 3>> atoms;  // Å, in the group's standard frame
  PointGroup group;
};

// Winds the spiral up, relaxes the cage in the force field, turns it into its standard frame
// and makes it exactly symmetric, as the shipped cages are made. False, with the reason in
// `why`, if the spiral does not close or no relaxed cage passes the checks.
bool buildCage(const FaceSpiral& spiral, BuiltCage& cage, std::string& why);

// The fullerene of `atoms` atoms with the point group Ih, where there is one: the
// Goldberg-Coxeter cage (h, 0) or (h, h), of 20h² or 60h² atoms (Goldberg, Tohoku Math. J.
// 43, 104 (1937); Coxeter 1971), the only Ih fullerene of its size, by its canonical spiral.
// False for a size that has none (or whose cage has no face spiral). Found without a
// search of the size's isomers.
bool icosahedralSpiral(int atoms, FaceSpiral& spiral);

// The neutral cage's frontier in simple Hückel theory: whether its shell is closed, and the
// gap from the highest occupied to the lowest empty level in units of |β| (0 when the
// shell is partly filled).
struct HuckelFrontier {
  bool closed;
  double gap;
};
HuckelFrontier huckelFrontier(const Dual& dual);

// The frontiers of many cages, given by spirals that wind up, found in a thread for each
// core: frontiers[k] for spirals[k].
void huckelFrontiers(const FaceSpiral* spirals, std::size_t count, HuckelFrontier* frontiers);

}  // namespace cages

#endif
