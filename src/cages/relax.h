// Relaxation of a cage in the force field, ending exactly symmetric and centred.
#ifndef ENDOHEDRAL_CAGES_RELAX_H
#define ENDOHEDRAL_CAGES_RELAX_H

#include "cage.h"

namespace cages {

struct Relaxation {
  int evaluations;
  double energy;        // 1e-20 J, before symmetrising
  double gradientNorm;  // 1e-20 J/Å, before symmetrising
};

// Moves the cage's atoms to the force field's minimum nearest them (forcefield.h: its
// bonds as they are, their orders from Hückel theory) by L-BFGS from the geometry given,
// which must be a cage in the group cage.group already, up to rounding; then makes it
// exactly symmetric in that group. The cage's bonds and group are not changed. Throws
// std::runtime_error when the gradient ends above 1e-4 (1e-20 J/Å).
Relaxation relax(Cage& cage);

}  // namespace cages

#endif
