// What --list says of each cage's neutral Hückel shell, checked against a
// Hückel calculation on the cage file's bond graph.
#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cage_catalogue.h"
#include "cage_geometry.h"
#include "carbon.h"

// Found by argument-dependent lookup, so beside CageEntry: a case's name.
void PrintTo(const CageEntry& cage, std::ostream* out) { *out << cage.cageLabel; }

namespace {

// The Hückel levels of the bond graph, in units of |beta|, bonding (largest) first.
std::vector<double> huckelLevels(const std::vector<std::vector<int>>& graph) {
  const int n = static_cast<int>(graph.size());
  Eigen::MatrixXd adjacency = Eigen::MatrixXd::Zero(n, n);
  for (int atom = 0; atom < n; ++atom) {
    for (const int neighbour : graph[atom]) adjacency(atom, neighbour) = 1.0;
  }
  const Eigen::VectorXd values =
      Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(adjacency).eigenvalues();
  std::vector<double> levels(values.data(), values.data() + n);
  std::sort(levels.rbegin(), levels.rend());
  return levels;
}

class Shells : public testing::TestWithParam<CageEntry> {};

TEST_P(Shells, AreClosedWhereTheListSaysSo) {
  const CageEntry& cage = GetParam();
  const std::vector<cagetest::Point> atoms =
      cagetest::readAtoms(std::string(CAGE_DIR) + "/" + cage.cageLabel + ".inp");
  const std::vector<double> levels = huckelLevels(cagetest::bondGraph(atoms, kBondCutoff));
  const std::size_t occupied = atoms.size() / 2;  // one pi electron per carbon, two per level
  const double gap = levels[occupied - 1] - levels[occupied];
  EXPECT_EQ(gap > 1e-6, cage.closedShell) << cage.cageLabel << ": HOMO-LUMO gap " << gap;
}

INSTANTIATE_TEST_SUITE_P(ListedCages, Shells, testing::ValuesIn(kCageCatalogue),
                         [](const testing::TestParamInfo<CageEntry>& info) {
                           std::string name = info.param.cageLabel;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
