// The recipes of the shipped cages, which the generator writes: every row of the cage table
// (shipped_cages.def), the menu's first, each with the recipe it is built by.
#ifndef ENDOHEDRAL_CAGES_SHIPPED_RECIPES_H
#define ENDOHEDRAL_CAGES_SHIPPED_RECIPES_H

#include "cage.h"
#include "from_spiral.h"

#include <vector>

namespace cages {

// The cages built from the icosahedron or C60 (the menu's), at their starting geometries,
// in the table's order.
std::vector<Cage> startingCages();

// The cages built from their canonical face spirals, in the table's order, after the others.
const std::vector<SpiralCage>& spiralCages();

}  // namespace cages

#endif
