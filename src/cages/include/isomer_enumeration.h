// Every fullerene isomer of one size, in the order of their canonical spirals: the order
// that numbers them (Fowler and Manolopoulos). A depth-first windup of the strip, face by
// face, pentagon before hexagon, so that the spirals that close come in lexicographic order;
// a spiral that closes is an isomer when it is the smallest of its cage's.
#ifndef ENDOHEDRAL_CAGES_ISOMER_ENUMERATION_H
#define ENDOHEDRAL_CAGES_ISOMER_ENUMERATION_H

#include "face_spiral.h"
#include "point_groups.h"

namespace cages {

struct Isomer {
  FaceSpiral spiral;  // canonical
  PointGroup group;
  int pentagonPairs;
};

// Called from the thread that enumerates; the search itself runs in a thread for each
// core, each on strips of its own.
class IsomerVisitor {
public:
  // Called for each isomer in order; false stops the enumeration.
  virtual bool visit(const Isomer& isomer) = 0;
  // Called now and then with the share of the search done, from 0 to 1.
  virtual void progress(double done) { (void)done; }

protected:
  ~IsomerVisitor() = default;
};

// Isomers whose canonical spiral starts at a hexagon (no spiral from a pentagon closes)
// exist from 100 atoms on (Td-C100 is the first); below that, and where the search from
// pentagons has found the published count (isomer_counts.h), it leaves them out.
inline constexpr int kFirstHexagonStart = 100;

// Visits the isomers of C_atoms (only those with isolated pentagons if `isolatedPentagons`)
// in spiral order. False if the visitor stopped it before the last one.
bool enumerateIsomers(int atoms, bool isolatedPentagons, IsomerVisitor& visitor);

}  // namespace cages

#endif
