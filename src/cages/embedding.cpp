// Topological coordinates from the adjacency eigenvectors.
#include "embedding.h"

#include "forcefield.h"

#include <Eigen/Eigenvalues>

#include <cmath>
#include <stdexcept>

namespace cages {

std::vector<Vec3> topologicalCoordinates(const std::vector<std::array<int, 3>>& neighbours) {
  const int n = static_cast<int>(neighbours.size());
  Eigen::MatrixXd adjacency = Eigen::MatrixXd::Zero(n, n);
  for (int i = 0; i < n; ++i)
    for (int j : neighbours[i]) adjacency(i, j) = 1.0;
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(adjacency);
  const Eigen::VectorXd& level = solver.eigenvalues();  // ascending; the last is 3
  const double split = 1e-6;
  if (level[n - 2] > level[n - 1] - split || level[n - 5] > level[n - 4] - split)
    throw std::invalid_argument("the graph's eigenvalues give no unique topological coordinates");
  // A smoother eigenvector (eigenvalue nearer 3) runs along a longer axis of the cage.
  std::vector<Vec3> atoms(n, Vec3::Zero());
  for (int axis = 0; axis < 3; ++axis) {
    const int k = n - 2 - axis;
    const double stretch = 1.0 / std::sqrt(level[n - 1] - level[k]);
    for (int i = 0; i < n; ++i) atoms[i][axis] = stretch * solver.eigenvectors()(i, k);
  }
  double bondSum = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j : neighbours[i]) bondSum += (atoms[i] - atoms[j]).norm();
  const double scale = kGraphiteBond * 3.0 * n / bondSum;
  for (Vec3& a : atoms) a *= scale;
  return atoms;
}

}  // namespace cages
