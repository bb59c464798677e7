// π bond orders of a cage from its bond graph alone (simple Hückel theory).
#ifndef ENDOHEDRAL_CAGES_BONDORDER_H
#define ENDOHEDRAL_CAGES_BONDORDER_H

#include "cage.h"

#include <vector>

namespace cages {

// The Coulson bond order of every bond of bonds(cage), in that order: one π electron per
// atom, all bonds with the same resonance integral. A partly filled degenerate frontier
// shell (C80, some Goldberg cages) holds its electrons spread evenly over the whole shell,
// so that the orders keep the cage's full symmetry.
std::vector<double> piBondOrders(const Cage& cage);

// The neutral cage's frontier shell: the levels degenerate with the highest occupied one
// and the π electrons they hold. Closed when the shell is full (electrons = 2 levels);
// partly filled otherwise, as in Ih-C80, D5h-C80 and C3v-C82, whose bond orders then share
// the electrons evenly (piBondOrders).
struct FrontierShell {
  int levels;
  int electrons;
  double gap;  // in |β|, from the shell to the level above it when closed; 0 when not
  bool closed() const { return electrons == 2 * levels; }
};
FrontierShell frontierShell(const Cage& cage);
FrontierShell frontierShell(const std::vector<std::array<int, 3>>& neighbours);

// The order of every bond of graphene in the same theory (Coulson's 0.525).
inline constexpr double grapheneBondOrder = 0.5249;

}  // namespace cages

#endif
