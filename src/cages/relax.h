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

Relaxation relax(Cage& cage);

}  // namespace cages

#endif
