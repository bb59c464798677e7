// Centroids, distances and the fit of a guest in its cage, by its elements.
#include "placement.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// Component-wise a minus b, the vector from b to a.
Position difference(const Position& a, const Position& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(const Position& a, const Position& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Compares squared distances, so no square root is taken. On a tie the lower index stays. An empty
// list returns 0.
std::size_t nearestAtom(const Position& point, const Atoms& atoms) {
  std::size_t nearest = 0;
  double nearestSquare = 0.0;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const Position d = difference(point, atoms[i].position);
    const double square = dot(d, d);
    // The check on i == 0 seeds the search with the first atom, so nearestSquare needs no starting
    // sentinel.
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
  // The test below compares each atom's offset dotted with this offset against |offset|². For
  // example, with centre at the origin and point (5,0,0), reach is 25, and a cage atom at (7,0,0)
  // gives 35, which is at least 25, so the point is not outside.
  const double reach = dot(offset, offset);  // the point's projection, times its distance
  // A point at the centre has no direction and is never outside.
  if (reach == 0.0) return false;
  for (const Atom& atom : cage) {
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
  return {sum.x / count, sum.y / count, sum.z / count};
}

void moveCentroidTo(Atoms& atoms, const Position& point) {
  // Adds the same shift to every atom, so the shape stays as it is and only its centroid lands on
  // point.
  const Position shift = difference(point, centroidOf(atoms));
  for (Atom& atom : atoms) {
    atom.position.x += shift.x;
    atom.position.y += shift.y;
    atom.position.z += shift.z;
  }
}

namespace {

double closestApproach(double guestRadius, double cageRadius) {
  // An unknown radius (zero) falls back to the fixed kClosestApproach. Otherwise the limit is a
  // fraction of the two covalent radii summed.
  if (guestRadius == 0.0 || cageRadius == 0.0) return kClosestApproach;
  return kCovalentFraction * (guestRadius + cageRadius);
}

// The covalent radius of each atom in turn, looked up once for each run of
// atoms of one element (a cage's carbons).
class Radii {
public:
  double of(const Atom& atom) {
    // Only the first two characters of the symbol are compared.
    if (symbol_[0] != atom.symbol[0] || symbol_[1] != atom.symbol[1]) {
      symbol_[0] = atom.symbol[0];
      symbol_[1] = atom.symbol[1];
      radius_ = covalentRadius(atom.symbol);
    }
    return radius_;
  }

private:
  // The first two characters of the last symbol looked up, with its radius below.
  char symbol_[2] = {'\0', '\0'};
  double radius_ = 0.0;
};

}  // namespace

double closestApproach(const char* guestSymbol, const char* cageSymbol) {
  return closestApproach(covalentRadius(guestSymbol), covalentRadius(cageSymbol));
}

// Takes guest atoms in order and reports the first that misfits. The misfit is either lying
// outside the cage (with the nearest cage atom, and a closest of 0) or coming too close to a cage
// atom.
bool findMisfit(const Atoms& guest, const Atoms& cage, Misfit& misfit) {
  const Position centre = centroidOf(cage);
  for (std::size_t i = 0; i < guest.size(); ++i) {
    const Position& position = guest[i].position;
    if (liesOutside(position, cage, centre)) {
      const std::size_t nearest = nearestAtom(position, cage);
      misfit = {true, i, nearest, distance(position, cage[nearest].position), 0.0, false};
      return true;
    }
    // The cage atom it comes closest to, measured by what the elements allow.
    const double guestRadius = covalentRadius(guest[i].symbol);
    // A fresh Radii for each guest atom, since the guest radius changes.
    Radii cageRadii;
    double worst = 0.0;
    for (std::size_t j = 0; j < cage.size(); ++j) {
      const double gap = distance(position, cage[j].position);
      const double cageRadius = cageRadii.of(cage[j]);
      const double closest = closestApproach(guestRadius, cageRadius);
      // Keeps the cage atom with the largest overlap, not the first one found.
      if (gap < closest && closest - gap > worst) {
        worst = closest - gap;
        // The last field is true only when both radii were known, not the fallback.
        misfit = {false, i, j, gap, closest, guestRadius > 0.0 && cageRadius > 0.0};
      }
    }
    if (worst > 0.0) return true;
  }
  return false;
}

bool findCloseAtoms(const Atoms& atoms, std::size_t& first, std::size_t& second) {
  // Atoms in cells of the closest distance: a close pair lies in one cell or two that touch.
  using Cell = std::array<long long, 3>;
  struct CellHash {
    std::size_t operator()(const Cell& cell) const {
      // Each coordinate is multiplied by a constant and the results are XORed together.
      return static_cast<std::size_t>((cell[0] * 73856093) ^ (cell[1] * 19349663) ^
                                      (cell[2] * 83492791));
    }
  };
  auto cellOf = [](const Position& p) {
    return Cell{static_cast<long long>(std::floor(p.x / kClosestAtoms)),
                static_cast<long long>(std::floor(p.y / kClosestAtoms)),
                static_cast<long long>(std::floor(p.z / kClosestAtoms))};
  };
  // The cells hold only atoms already checked. Each pair is therefore tested once, and first is
  // the earlier index.
  std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const Cell cell = cellOf(atoms[i].position);
    // Atoms closer than kClosestAtoms differ by less than one cell in each coordinate, so their
    // cells differ by at most 1 in each.
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy)
        for (long long dz = -1; dz <= 1; ++dz) {
          const auto near = cells.find({cell[0] + dx, cell[1] + dy, cell[2] + dz});
          if (near == cells.end()) continue;
          for (const std::size_t j : near->second) {
            if (distance(atoms[i].position, atoms[j].position) < kClosestAtoms) {
              first = j;
              second = i;
              return true;
            }
          }
        }
    cells[cell].push_back(i);
  }
  return false;
}
