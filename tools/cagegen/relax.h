// Relaxation of a cage in the force field, ending exactly symmetric and centred.
#ifndef ENDOHEDRAL_CAGEGEN_RELAX_H
#define ENDOHEDRAL_CAGEGEN_RELAX_H

#include "cage.h"

namespace cagegen {

struct Relaxation {
  int evaluations;
  double energy;        // 1e-20 J, before symmetrising
  double gradientNorm;  // 1e-20 J/Å, before symmetrising
};

Relaxation relax(Cage& cage);

}  // namespace cagegen

#endif
