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

// Found by argument-dependent lookup, so beside CageDescription: a case's name.
void PrintTo(const CageDescription& cage, std::ostream* out) { *out << cage.label; }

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

class Shells : public testing::TestWithParam<CageDescription> {};

TEST_P(Shells, AreClosedWhereTheListSaysSo) {
  const CageDescription& cage = GetParam();
  const std::vector<cagetest::Point> atoms =
      cagetest::readAtoms(std::string(CAGE_DIR) + "/" + cage.label + ".inp");
  const std::vector<double> levels = huckelLevels(cagetest::bondGraph(atoms, 1.6));
  const std::size_t occupied = atoms.size() / 2;  // one pi electron per carbon, two per level
  const double gap = levels[occupied - 1] - levels[occupied];
  EXPECT_EQ(gap > 1e-6, cage.closedShell) << cage.label << ": HOMO-LUMO gap " << gap;
}

INSTANTIATE_TEST_SUITE_P(ListedCages, Shells,
                         testing::ValuesIn(kCageDescriptions,
                                           kCageDescriptions + kCageDescriptionCount),
                         [](const testing::TestParamInfo<CageDescription>& info) {
                           std::string name = info.param.label;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
