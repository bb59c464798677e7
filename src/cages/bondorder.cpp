// Hückel π bond orders from the cage's adjacency matrix.
#include "bondorder.h"

#include <Eigen/Eigenvalues>

#include <cmath>

namespace cages {

namespace {

// In units of the resonance integral, sign dropped: bonding orbitals come last.
Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> huckel(const Cage& cage) {
  const int n = static_cast<int>(cage.atoms.size());
  Eigen::MatrixXd hamiltonian = Eigen::MatrixXd::Zero(n, n);
  for (const Bond& b : bonds(cage)) hamiltonian(b[0], b[1]) = hamiltonian(b[1], b[0]) = 1.0;
  return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(hamiltonian);
}

// n electrons fill the n/2 highest levels; the frontier shell is every level degenerate
// with the highest occupied one, levels shellLow to shellHigh.
struct Shell {
  int shellLow, shellHigh;
  double electrons;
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
  return {shellLow, shellHigh, n - 2.0 * filledBelowShell};
}

}  // namespace

FrontierShell frontierShell(const Cage& cage) {
  const Shell shell = frontier(huckel(cage).eigenvalues());
  return {shell.shellHigh - shell.shellLow + 1, static_cast<int>(shell.electrons)};
}

std::vector<double> piBondOrders(const Cage& cage) {
  const int n = static_cast<int>(cage.atoms.size());
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver = huckel(cage);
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
