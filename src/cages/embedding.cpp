// Topological coordinates from the adjacency eigenvectors.
#include "embedding.h"

#include "forcefield.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cages {

namespace {

// Scales the atoms so that their mean bond is graphite's.
void scaleToGraphite(std::vector<Vec3>& atoms, const std::vector<std::array<int, 3>>& neighbours) {
  double bondSum = 0.0;
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (int j : neighbours[i]) bondSum += (atoms[i] - atoms[j]).norm();
  const double scale = kGraphiteBond * 3.0 * static_cast<double>(atoms.size()) / bondSum;
  for (Vec3& a : atoms) a *= scale;
}

}  // namespace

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
  scaleToGraphite(atoms, neighbours);
  return atoms;
}

std::vector<Vec3> distanceCoordinates(const std::vector<std::array<int, 3>>& neighbours) {
  const int n = static_cast<int>(neighbours.size());
  // Bonds between every two atoms, breadth first from each.
  Eigen::MatrixXd hops(n, n);
  std::vector<int> distance(n), queue(n);
  for (int source = 0; source < n; ++source) {
    std::fill(distance.begin(), distance.end(), -1);
    distance[source] = 0;
    int head = 0, tail = 0;
    queue[tail++] = source;
    while (head < tail) {
      const int atom = queue[head++];
      for (int next : neighbours[atom])
        if (distance[next] < 0) {
          distance[next] = distance[atom] + 1;
          queue[tail++] = next;
        }
    }
    for (int j = 0; j < n; ++j) hops(source, j) = distance[j];
  }
  // Classical scaling first: the Gram matrix of the centred points whose distances these
  // would be, and its three largest eigenvectors.
  const Eigen::MatrixXd squared = hops.cwiseProduct(hops);
  const Eigen::VectorXd rowMean = squared.rowwise().mean();
  const double mean = rowMean.mean();
  Eigen::MatrixXd gram(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      gram(i, j) = -0.5 * (squared(i, j) - rowMean[i] - rowMean[j] + mean);
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(gram);
  const Eigen::VectorXd& level = solver.eigenvalues();  // ascending
  if (level[n - 4] > level[n - 3] - 1e-6 * level[n - 1])
    throw std::invalid_argument("the graph's distances give no unique embedding");
  Eigen::MatrixXd x(n, 3);
  for (int axis = 0; axis < 3; ++axis)
    x.col(axis) =
        std::sqrt(std::max(level[n - 1 - axis], 0.0)) * solver.eigenvectors().col(n - 1 - axis);
  // Then stress majorisation (Gansner, Koren and North, Graph Drawing 2004), which weighs
  // near atoms most and so unbends what classical scaling curls up, as along a long tube.
  // It stops once no atom moves more than a thousandth of a bond in a sweep: the force
  // field's relaxation takes the layout from there.
  const int sweeps = 300;
  const double settled = 1e-3;  // in bonds, the graph's distance unit
  double moved = settled + 1.0;
  for (int sweep = 0; sweep < sweeps && moved > settled; ++sweep) {
    moved = 0.0;
    for (int i = 0; i < n; ++i) {
      Eigen::RowVector3d sum = Eigen::RowVector3d::Zero();
      double weights = 0.0;
      for (int j = 0; j < n; ++j) {
        if (j == i) continue;
        const double d = hops(i, j), w = 1.0 / (d * d);
        const Eigen::RowVector3d apart = x.row(i) - x.row(j);
        const double length = apart.norm();
        sum += w * (x.row(j) + (length > 0.0 ? d / length : 0.0) * apart);
        weights += w;
      }
      const Eigen::RowVector3d next = sum / weights;
      moved = std::max(moved, (next - x.row(i)).norm());
      x.row(i) = next;
    }
  }
  std::vector<Vec3> atoms(n);
  for (int i = 0; i < n; ++i) atoms[i] = x.row(i).transpose();
  scaleToGraphite(atoms, neighbours);
  return atoms;
}

}  // namespace cages
