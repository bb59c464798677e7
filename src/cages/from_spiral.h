// A cage built from its face spiral: wound up, relaxed, put in its standard frame and checked.
#ifndef ENDOHEDRAL_CAGES_FROM_SPIRAL_H
#define ENDOHEDRAL_CAGES_FROM_SPIRAL_H

#include "cage.h"
#include "relax.h"
#include "spiral.h"

#include <string>

namespace cages {

struct SpiralCage {
  std::string label;  // "C82-9": the size and the isomer number
  Spiral spiral;      // canonical
  PointGroup group;
};

struct Built {
  Cage cage;
  Relaxation relaxation;
};

// The cage the spiral winds up into, relaxed in the force field, in its group's standard
// frame (standard_frame.h) and exactly symmetric. Starts from the topological coordinates,
// and where they fail, from the graph's distances (embedding.h). Checks the result: the
// bonds read back from its geometry (atoms closer than kBondCutoff) are exactly the graph's,
// and every operation of its group carries every atom onto an atom to 1e-6 Å. Throws
// std::invalid_argument for a spiral that does not close, std::runtime_error for a cage that
// no start relaxes into one that passes the checks.
Built cageFromSpiral(std::string label, const Spiral& spiral);

// cageFromSpiral, also checking that the spiral is canonical and the group the expected one.
Built build(const SpiralCage& recipe);

}  // namespace cages

#endif
