// Where a guest goes inside a cage, and whether it fits there: arithmetic on
// positions and the atoms' covalent radii.
#ifndef ENDOHEDRAL_PLACEMENT_H
#define ENDOHEDRAL_PLACEMENT_H

#include <cstddef>

#include "xyz.h"

// A guest atom and a cage atom come no closer than this fraction of the sum of
// their covalent radii (elements.h): a bond is about the whole sum, and a
// starting structure that a relaxation can mend stays above three quarters of it.
constexpr double kCovalentFraction = 0.75;

// Where either atom has no covalent radius (X, Bk to Og), they come no closer
// than this, in Angstrom: well inside any bond or contact a starting structure
// can mean.
constexpr double kClosestApproach = 1.5;

// The closest that atoms of these standard symbols may come, in Angstrom.
double closestApproach(const char* guestSymbol, const char* cageSymbol);

// The mean position of the atoms, of which there is at least one.
Position centroidOf(const Atoms& atoms);

// The distance between two positions, in Angstrom.
double distance(const Position& a, const Position& b);

// Moves the atoms so that their centroid lies at point.
void moveCentroidTo(Atoms& atoms, const Position& point);

// Two atoms of one structure come no closer than this, in Angstrom: the shortest bond,
// H2's, is 0.74, and two atoms nearer than this are one atom written twice.
constexpr double kClosestAtoms = 0.5;

// Finds two atoms, first before second, closer than kClosestAtoms; false when there are
// none. Takes time in proportion to the atoms.
bool findCloseAtoms(const Atoms& atoms, std::size_t& first, std::size_t& second);

// A guest atom that cannot be where it was put.
struct Misfit {
  bool outside;           // beyond the cage's wall (else too close to a cage atom)
  std::size_t guestAtom;  // counted from 0
  std::size_t cageAtom;   // the nearest cage atom, counted from 0
  double distance;        // between the two, in Angstrom
  double closest;         // the closest they may come (closestApproach), when not outside
  bool byRadii;           // closest is from the covalent radii, not kClosestApproach
};

// Finds the first guest atom that lies outside the cage or closer to a cage
// atom than closestApproach allows (then the cage atom it comes closest to,
// for its elements); false when every guest atom fits. An atom lies outside
// when, seen from the cage's centroid, it is farther out than every cage atom
// along its own direction.
bool findMisfit(const Atoms& guest, const Atoms& cage, Misfit& misfit);

#endif
