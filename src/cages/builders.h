// Bond graphs and starting geometries of the cages: the twelve built from the icosahedron,
// the others from their face spirals.
#ifndef ENDOHEDRAL_CAGES_BUILDERS_H
#define ENDOHEDRAL_CAGES_BUILDERS_H

#include "cage.h"
#include "spiral.h"

#include <vector>

namespace cages {

// A closed triangulated surface; triangles counter-clockwise as seen from outside.
struct Triangulation {
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> triangles;
};

// The icosahedron with vertices (0, ±1, ±φ) and their cyclic permutations, turned by
// `orientation`. Unturned, its three two-fold axes lie along x, y and z.
Triangulation icosahedron(const Mat3& orientation = Mat3::Identity());

// Each face cut into h² triangles, vertices pushed onto the unit sphere.
Triangulation geodesic(const Triangulation& icosahedron, int h);

// The truncation: two atoms on every edge, a fraction t from either end. Every vertex of
// degree d becomes a d-ring, every triangle a hexagon.
Cage leapfrog(const Triangulation& surface, double t, std::string name, PointGroup group);

// Atoms pushed onto the sphere whose area gives each atom a graphene atom's share.
Cage onSphere(Cage cage);

// The icosahedral Goldberg cage (h, 0) or (h, h) with N = 20(h² + hk + k²), Ih-oriented.
Cage goldberg(int h, int k);

// D5h C70: C60 cut across a five-fold axis (along z) with a belt of five hexagons between
// the halves; one of its two-fold axes lies along x.
Cage c70();

// How a cage's starting coordinates are found from its graph (embedding.h).
enum class Embedding { kTopological, kDistances };

// The cage a spiral winds up into, at the starting coordinates of `embedding`, its group not
// yet known (C1). Throws std::invalid_argument if the spiral does not close or the embedding
// is not defined for its graph.
Cage spiralCage(std::string name, const Spiral& spiral,
                Embedding embedding = Embedding::kTopological);

}  // namespace cages

#endif
