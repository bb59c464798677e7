// Where a guest goes inside a cage, and whether it fits there: arithmetic on
// positions only.
#ifndef ENDOHEDRAL_PLACEMENT_H
#define ENDOHEDRAL_PLACEMENT_H

#include <cstddef>

#include "xyz.h"

// No guest atom may come closer than this to a cage atom, in Angstrom: well
// inside any bond or contact a starting structure can mean.
constexpr double kClosestApproach = 1.5;

// The mean position of the atoms, of which there is at least one.
Position centroidOf(const Atoms& atoms);

// The distance between two positions, in Angstrom.
double distance(const Position& a, const Position& b);

// Moves the atoms so that their centroid lies at point.
void moveCentroidTo(Atoms& atoms, const Position& point);

// A guest atom that cannot be where it was put.
struct Misfit {
  bool outside;           // beyond the cage's wall (else too close to a cage atom)
  std::size_t guestAtom;  // counted from 0
  std::size_t cageAtom;   // the nearest cage atom, counted from 0
  double distance;        // between the two, in Angstrom
};

// Finds the first guest atom that lies outside the cage or closer than
// kClosestApproach to a cage atom; false when every guest atom fits. An atom
// lies outside when, seen from the cage's centroid, it is farther out than every
// cage atom along its own direction.
bool findMisfit(const Atoms& guest, const Atoms& cage, Misfit& misfit);

#endif
