// Centroids, distances and the fit of a guest in its cage.
#include "placement.h"

#include <cmath>

namespace {

Position difference(const Position& a, const Position& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(const Position& a, const Position& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Compares squared distances, so no root is taken; the strict comparison keeps the earlier atom on
// a tie, and an empty list gives 0.
std::size_t nearestAtom(const Position& point, const Atoms& atoms) {
  std::size_t nearest = 0;
  double nearestSquare = 0.0;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const Position d = difference(point, atoms[i].position);
    const double square = dot(d, d);
    if (i == 0 || square < nearestSquare) {
      nearest = i;
      nearestSquare = square;
    }
  }
  return nearest;
}

// Whether point lies beyond every cage atom along the direction from centre.
bool liesOutside(const Position& point, const Atoms& cage, const Position& centre) {
  const Position offset = difference(point, centre);
  const double reach = dot(offset, offset);  // the point's projection, times its distance
  // A point at the centroid has no direction and so never counts as outside.
  if (reach == 0.0) return false;
  for (const Atom& atom : cage) {
    // For a point at (3,0,0) about a centre at the origin, reach is 9; a cage atom at (3.5,0,0)
    // gives 10.5, which is at least 9, so the point is inside.
    if (dot(difference(atom.position, centre), offset) >= reach) return false;
  }
  return true;
}

}  // namespace

double distance(const Position& a, const Position& b) {
  const Position d = difference(a, b);
  return std::sqrt(dot(d, d));
}

Position centroidOf(const Atoms& atoms) {
  Position sum{0.0, 0.0, 0.0};
  for (const Atom& atom : atoms) {
    sum.x += atom.position.x;
    sum.y += atom.position.y;
    sum.z += atom.position.z;
  }
  const double count = static_cast<double>(atoms.size());
  // With no atoms the count is zero and every coordinate comes out NaN.
  return {sum.x / count, sum.y / count, sum.z / count};
}

void moveCentroidTo(Atoms& atoms, const Position& point) {
  // The shift is taken once, before any atom moves, so all atoms move by the same vector.
  const Position shift = difference(point, centroidOf(atoms));
  for (Atom& atom : atoms) {
    atom.position.x += shift.x;
    atom.position.y += shift.y;
    atom.position.z += shift.z;
  }
}

bool findMisfit(const Atoms& guest, const Atoms& cage, Misfit& misfit) {
  const Position centre = centroidOf(cage);
  for (std::size_t i = 0; i < guest.size(); ++i) {
    const Position& position = guest[i].position;
    const std::size_t nearest = nearestAtom(position, cage);
    const double gap = distance(position, cage[nearest].position);
    const bool outside = liesOutside(position, cage, centre);
    // Guest atoms are checked in order and the first failure is kept; the nearest atom and gap are
    // filled in even when the atom is outside, e.g. a gap of 1.2 fails as too close.
    if (outside || gap < kClosestApproach) {
      misfit = {outside, i, nearest, gap};
      return true;
    }
  }
  return false;
}
