// Hückel π bond orders from the cage's adjacency matrix.
#include "bondorder.h"

#include <Eigen/Eigenvalues>

#include <cmath>

namespace cages {

namespace {

// In units of the resonance integral, sign dropped: bonding orbitals come last.
Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> huckel(
    const std::vector<std::array<int, 3>>& neighbours, int options = Eigen::ComputeEigenvectors) {
  const int n = static_cast<int>(neighbours.size());
  Eigen::MatrixXd hamiltonian = Eigen::MatrixXd::Zero(n, n);
  for (int i = 0; i < n; ++i)
    for (int j : neighbours[i]) hamiltonian(i, j) = 1.0;
  return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(hamiltonian, options);
}

// n electrons fill the n/2 highest levels; the frontier shell is every level degenerate
// with the highest occupied one, levels shellLow to shellHigh.
struct Shell {
  int shellLow, shellHigh;
  double electrons;
  double gap;  // from the shell down to the next level, when it is full
};

Shell frontier(const Eigen::VectorXd& level) {
  const int n = static_cast<int>(level.size());
  const double degenerate = 1e-8;
  const int homo = n - n / 2;
  int shellLow = homo, shellHigh = homo;
  while (shellLow > 0 && std::abs(level[shellLow - 1] - level[homo]) < degenerate) --shellLow;
  while (shellHigh + 1 < n && std::abs(level[shellHigh + 1] - level[homo]) < degenerate)
    ++shellHigh;
  const int filledBelowShell = n - 1 - shellHigh;
  const double electrons = n - 2.0 * filledBelowShell;
  const bool full = electrons == 2.0 * (shellHigh - shellLow + 1);
  const double gap = full && shellLow > 0 ? level[shellLow] - level[shellLow - 1] : 0.0;
  return {shellLow, shellHigh, electrons, gap};
}

}  // namespace

FrontierShell frontierShell(const std::vector<std::array<int, 3>>& neighbours) {
  const Shell shell = frontier(huckel(neighbours, Eigen::EigenvaluesOnly).eigenvalues());
  return {shell.shellHigh - shell.shellLow + 1, static_cast<int>(shell.electrons), shell.gap};
}

FrontierShell frontierShell(const Cage& cage) { return frontierShell(cage.neighbours); }

std::vector<double> piBondOrders(const Cage& cage) {
  const int n = static_cast<int>(cage.atoms.size());
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver = huckel(cage.neighbours);
  const Shell shell = frontier(solver.eigenvalues());
  const int filledBelowShell = n - 1 - shell.shellHigh;
  Eigen::VectorXd occupation = Eigen::VectorXd::Zero(n);
  occupation.segment(shell.shellLow, shell.shellHigh - shell.shellLow + 1)
      .setConstant(shell.electrons / (shell.shellHigh - shell.shellLow + 1));
  occupation.tail(filledBelowShell).setConstant(2.0);

  const Eigen::MatrixXd& orbital = solver.eigenvectors();
  std::vector<double> orders;
  for (const Bond& b : bonds(cage))
    orders.push_back((orbital.row(b[0]).transpose().cwiseProduct(orbital.row(b[1]).transpose()))
                         .dot(occupation));
  return orders;
}

}  // namespace cages
