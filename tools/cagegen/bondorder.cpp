#include "bondorder.h"

#include <Eigen/Eigenvalues>

#include <cmath>

namespace cagegen {

std::vector<double> piBondOrders(const Cage& cage) {
  const int n = static_cast<int>(cage.atoms.size());
  const std::vector<Bond> bondList = bonds(cage);
  // In units of the resonance integral, sign dropped: bonding orbitals come last.
  Eigen::MatrixXd hamiltonian = Eigen::MatrixXd::Zero(n, n);
  for (const Bond& b : bondList) hamiltonian(b[0], b[1]) = hamiltonian(b[1], b[0]) = 1.0;
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(hamiltonian);
  const Eigen::VectorXd& level = solver.eigenvalues();

  // n electrons fill the n/2 highest levels; the frontier shell is every level
  // degenerate with the highest occupied one.
  const double degenerate = 1e-8;
  const int homo = n - n / 2;
  int shellLow = homo, shellHigh = homo;
  while (shellLow > 0 && std::abs(level[shellLow - 1] - level[homo]) < degenerate) --shellLow;
  while (shellHigh + 1 < n && std::abs(level[shellHigh + 1] - level[homo]) < degenerate)
    ++shellHigh;
  const int filledBelowShell = n - 1 - shellHigh;
  const double shellElectrons = n - 2.0 * filledBelowShell;
  Eigen::VectorXd occupation = Eigen::VectorXd::Zero(n);
  occupation.segment(shellLow, shellHigh - shellLow + 1)
      .setConstant(shellElectrons / (shellHigh - shellLow + 1));
  occupation.tail(filledBelowShell).setConstant(2.0);

  const Eigen::MatrixXd& orbital = solver.eigenvectors();
  std::vector<double> orders;
  for (const Bond& b : bondList)
    orders.push_back((orbital.row(b[0]).transpose().cwiseProduct(orbital.row(b[1]).transpose()))
                         .dot(occupation));
  return orders;
}

}  // namespace cagegen
