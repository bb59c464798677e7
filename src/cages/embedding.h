// Starting coordinates of a cage from its bond graph alone: the topological coordinates of
// Fowler and Manolopoulos, the three adjacency eigenvectors next to the constant one, which
// vary over the cage like x, y and z over a sphere.
#ifndef ENDOHEDRAL_CAGES_EMBEDDING_H
#define ENDOHEDRAL_CAGES_EMBEDDING_H

#include "cage.h"

#include <array>
#include <vector>

namespace cages {

// Coordinates in Å with a mean bond of graphite's length. Every symmetry of the graph is an
// isometry of the result, since each eigenvector is scaled by a function of its eigenvalue.
// Throws std::invalid_argument if the three eigenvalues are not split off from the rest,
// so that the three eigenvectors are not defined by the graph alone.
std::vector<Vec3> topologicalCoordinates(const std::vector<std::array<int, 3>>& neighbours);

// Coordinates in Å from the graph's distances alone: classical multidimensional scaling of
// the number of bonds between every two atoms. Where the adjacency eigenvectors wind a long
// or strained cage up wrongly (a long tube's second-smoothest eigenvector runs along its
// axis again), the distances still lay it out as it is. Symmetric as above, since every
// symmetry keeps the distances. Throws std::invalid_argument if the three largest
// eigenvalues are not split off from the rest.
std::vector<Vec3> distanceCoordinates(const std::vector<std::array<int, 3>>& neighbours);

}  // namespace cages

#endif
