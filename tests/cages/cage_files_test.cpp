// The committed cage files: format, bond graph, geometry and symmetry.

#include "cage_geometry.h"
#include "carbon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace cagetest {
namespace {

const std::filesystem::path inputDir = CAGE_DIR;

struct CageCase {
  const char* name;
  int atoms;
  const char* group;
  int fusedPentagonBonds;  // bonds shared by two pentagons: none in IPR cages
  const char* recipe;      // "GOLDBERG(1, 1)", "SPIRAL(1, 7, ...)"
  const char* use;
};

// Every shipped cage, from the table the program and the generator read.
const CageCase cages[] = {
#define CAGE(label, isomer, menu, atoms, group, ipr, fused, closed, recipe, use) \
  {label, atoms, #group, fused, #recipe, use},
#include "shipped_cages.def"
#undef CAGE
};

// The order of each point group the shipped cages have.
std::size_t orderOf(const std::string& group) {
  static const std::map<std::string, std::size_t> orders{
      {"Ih",  120},
      {"D6d", 24 },
      {"D5h", 20 },
      {"D3h", 12 },
      {"D2d", 8  },
      {"C3v", 6  },
      {"D3",  6  },
      {"C2v", 4  },
      {"D2",  4  },
      {"Cs",  2  },
      {"C1",  1  }
  };
  return orders.at(group);
}

void PrintTo(const CageCase& c, std::ostream* out) { *out << c.name; }

const double bondCutoff = kBondCutoff;

std::filesystem::path fileOf(const CageCase& c) {
  return inputDir / (std::string(c.name) + ".inp");
}

class CageFile : public ::testing::TestWithParam<CageCase> {
protected:
  void SetUp() override {
    atoms = readAtoms(fileOf(GetParam()));
    ASSERT_EQ(static_cast<int>(atoms.size()), GetParam().atoms);
    graph = bondGraph(atoms, bondCutoff);
  }
  std::vector<Point> atoms;
  std::vector<std::vector<int>> graph;
};

TEST_P(CageFile, HasOneExactlyFormattedLinePerAtom) {
  const std::string text = readText(fileOf(GetParam()));
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  const std::regex line(R"(C  -?\d+\.\d{6}  -?\d+\.\d{6}  -?\d+\.\d{6})");
  std::istringstream lines(text);
  int count = 0;
  for (std::string l; std::getline(lines, l); ++count) {
    EXPECT_TRUE(std::regex_match(l, line)) << "line " << count + 1 << ": " << l;
    EXPECT_EQ(l.find("-0.000000"), std::string::npos) << "line " << count + 1 << ": " << l;
  }
  EXPECT_EQ(count, GetParam().atoms);
}

TEST_P(CageFile, IsAFullereneGraph) {
  for (std::size_t i = 0; i < atoms.size(); ++i) ASSERT_EQ(graph[i].size(), 3u) << "atom " << i + 1;
  const auto faces = rings(atoms, graph);
  std::map<std::size_t, int> bySize;
  for (const auto& f : faces) ++bySize[f.size()];
  const int n = GetParam().atoms;
  EXPECT_EQ(bySize[5], 12);
  EXPECT_EQ(bySize[6], n / 2 - 10);
  EXPECT_EQ(bySize.size(), 2u) << "rings other than pentagons and hexagons";
  const int edges = 3 * n / 2;
  EXPECT_EQ(n - edges + static_cast<int>(faces.size()), 2);
  std::map<std::pair<int, int>, int> pentagonsOnBond;
  for (const auto& f : faces)
    if (f.size() == 5)
      for (std::size_t k = 0; k < 5; ++k) ++pentagonsOnBond[std::minmax(f[k], f[(k + 1) % 5])];
  int fused = 0;
  for (const auto& [bond, count] : pentagonsOnBond) fused += count == 2;
  EXPECT_EQ(fused, GetParam().fusedPentagonBonds) << "bonds shared by two pentagons";
}

TEST_P(CageFile, HasRealisticBondsAndNoCloseContacts) {
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = i + 1; j < atoms.size(); ++j) {
      const double d = norm(atoms[i] - atoms[j]);
      if (d < bondCutoff) {
        EXPECT_GE(d, 1.36) << i + 1 << "-" << j + 1;
        EXPECT_LE(d, 1.50) << i + 1 << "-" << j + 1;
      } else {
        EXPECT_GE(d, 2.2) << i + 1 << "-" << j + 1;
      }
    }
}

TEST_P(CageFile, HasItsPointGroupInStandardOrientation) {
  const auto group = pointGroup(GetParam().group);
  ASSERT_EQ(group.size(), orderOf(GetParam().group));
  EXPECT_LT(symmetryError(atoms, group), 1e-5);
}

TEST_P(CageFile, IsCentredOnTheOrigin) {
  Point sum{0, 0, 0};
  for (const Point& a : atoms) sum = {sum.x + a.x, sum.y + a.y, sum.z + a.z};
  EXPECT_LT(norm(sum) / atoms.size(), 1e-6);
}

// Every atom bulges outwards past the plane of its three neighbours: no dents, no waists
// folded inwards.
TEST_P(CageFile, IsConvexAtEveryAtom) {
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    ASSERT_EQ(graph[i].size(), 3u);
    const Point a = atoms[graph[i][0]], b = atoms[graph[i][1]], c = atoms[graph[i][2]];
    Point normal = cross(b - a, c - a);
    if (dot(normal, a) < 0) normal = {-normal.x, -normal.y, -normal.z};
    EXPECT_GT(dot(atoms[i] - a, normal), 0.0) << "atom " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(AllCages, CageFile, ::testing::ValuesIn(cages), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

// The C2 axis of C82-9 passes through a hexagon at +z, under which La, Gd, Y and Sc sit
// (X-ray diffraction of La@C82: Nishibori et al., Chem. Phys. Lett. 330 (2000) 497).
TEST(C82_9, HasAHexagonOnTheTwoFoldAxisAtPlusZ) {
  const auto atoms = readAtoms(inputDir / "C82-9.inp");
  const auto faces = rings(atoms, bondGraph(atoms, bondCutoff));
  int onAxis = 0;
  for (const auto& f : faces) {
    Point centre{0, 0, 0};
    for (int i : f) centre = {centre.x + atoms[i].x, centre.y + atoms[i].y, centre.z + atoms[i].z};
    if (std::hypot(centre.x, centre.y) > 1e-4) continue;
    ++onAxis;
    EXPECT_EQ(f.size(), 6u);
    EXPECT_GT(centre.z, 0.0);
  }
  EXPECT_EQ(onAxis, 1);
}

TEST(CageLibrary, HoldsExactlyTheListedCageFiles) {
  std::set<std::string> found, expected;
  for (const auto& entry : std::filesystem::directory_iterator(inputDir))
    if (entry.path().extension() == ".inp") found.insert(entry.path().filename().string());
  for (const CageCase& c : cages) expected.insert(std::string(c.name) + ".inp");
  EXPECT_EQ(found, expected);
}

// Mean bond length of the bonds that do (true) or do not (false) lie on a pentagon.
std::map<bool, double> meanBonds(const std::vector<Point>& atoms) {
  const auto graph = bondGraph(atoms, bondCutoff);
  std::set<std::pair<int, int>> onPentagon;
  for (const auto& f : rings(atoms, graph))
    if (f.size() == 5)
      for (std::size_t k = 0; k < 5; ++k) onPentagon.insert(std::minmax(f[k], f[(k + 1) % 5]));
  std::map<bool, double> sum;
  std::map<bool, int> count;
  for (int i = 0; i < static_cast<int>(atoms.size()); ++i)
    for (int j : graph[i])
      if (i < j) {
        const bool pentagon = onPentagon.count({i, j}) > 0;
        sum[pentagon] += norm(atoms[i] - atoms[j]);
        ++count[pentagon];
      }
  return {
      {true,  sum[true] / count[true]  },
      {false, sum[false] / count[false]}
  };
}

// Gas-phase electron diffraction: 1.458 Å (5-6) and 1.401 Å (6-6).
TEST(C60, BondsMatchElectronDiffraction) {
  const auto mean = meanBonds(readAtoms(inputDir / "C60.inp"));
  EXPECT_NEAR(mean.at(true), 1.458, 0.005);
  EXPECT_NEAR(mean.at(false), 1.401, 0.005);
}

double meanBond(const std::vector<Point>& atoms) {
  const auto graph = bondGraph(atoms, bondCutoff);
  double sum = 0.0;
  int count = 0;
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (int j : graph[i]) {
      sum += norm(atoms[i] - atoms[j]);
      ++count;
    }
  return sum / count;
}

// The atoms on C70's equator, z = 0, five bonded pairs between the two halves' belts.
std::vector<int> equatorialAtoms(const std::vector<Point>& atoms) {
  std::vector<int> result;
  for (std::size_t i = 0; i < atoms.size(); ++i)
    if (std::abs(atoms[i].z) < 1e-6) result.push_back(static_cast<int>(i));
  return result;
}

// Gas-phase electron diffraction: mean bond 1.434 Å (Hedberg et al., JACS 119 (1997) 5314).
TEST(C70, MeanBondMatchesElectronDiffraction) {
  EXPECT_NEAR(meanBond(readAtoms(inputDir / "C70.inp")), 1.434, 0.005);
}

// The equatorial bonds have a single-bond-like π order, like C60's 5-6 bonds; neutron
// diffraction and DFT put them near 1.47 Å.
TEST(C70, EquatorialBondsAreLong) {
  const auto atoms = readAtoms(inputDir / "C70.inp");
  const auto graph = bondGraph(atoms, bondCutoff);
  const auto equator = equatorialAtoms(atoms);
  ASSERT_EQ(equator.size(), 10u);
  int bonds = 0;
  for (int i : equator)
    for (int j : graph[i])
      if (i < j && std::abs(atoms[j].z) < 1e-6) {
        EXPECT_GE(norm(atoms[i] - atoms[j]), 1.45) << i + 1 << "-" << j + 1;
        ++bonds;
      }
  EXPECT_EQ(bonds, 5);
}

// The waist radius, the equatorial atoms' distance from the five-fold axis, within 1 % of
// the GFN-FF minimum: 3.578 Å (xtb 6.5.1 `xtb C70.xyz --gfnff --opt`, started from the
// cage file; GFN2-xTB, `--gfn2`, gives 3.539 Å).
TEST(C70, WaistRadiusMatchesAnIndependentRelaxation) {
  const auto atoms = readAtoms(inputDir / "C70.inp");
  for (int i : equatorialAtoms(atoms))
    EXPECT_NEAR(std::hypot(atoms[i].x, atoms[i].y), 3.578, 0.01 * 3.578) << "atom " << i + 1;
}

// Centre of a ring, as a unit vector from the cage's centre.
Point direction(const std::vector<Point>& atoms, const std::vector<int>& ring) {
  Point sum{0, 0, 0};
  for (int i : ring) sum = {sum.x + atoms[i].x, sum.y + atoms[i].y, sum.z + atoms[i].z};
  const double length = norm(sum);
  return {sum.x / length, sum.y / length, sum.z / length};
}

// The hexagons farthest (by angle from the centre) from every pentagon: those at the
// centres of the icosahedron's faces.
std::vector<std::vector<int>> faceCentreHexagons(const std::vector<Point>& atoms) {
  const auto all = rings(atoms, bondGraph(atoms, bondCutoff));
  std::vector<Point> pentagons;
  for (const auto& r : all)
    if (r.size() == 5) pentagons.push_back(direction(atoms, r));
  std::vector<std::pair<double, const std::vector<int>*>> byDistance;
  for (const auto& r : all) {
    if (r.size() != 6) continue;
    const Point d = direction(atoms, r);
    double nearest = 1e9;
    for (const Point& p : pentagons)
      nearest = std::min(nearest, std::acos(std::min(1.0, dot(d, p))));
    byDistance.push_back({nearest, &r});
  }
  const double farthest = std::max_element(byDistance.begin(), byDistance.end())->first;
  std::vector<std::vector<int>> result;
  for (const auto& [distance, ring] : byDistance)
    if (distance > farthest - 1e-3) result.push_back(*ring);
  return result;
}

struct FaceCentreCase {
  const char* name;
  double tolerance;  // Å from graphite's bond
};

void PrintTo(const FaceCentreCase& c, std::ostream* out) { *out << c.name; }

class GraphiteLimit : public ::testing::TestWithParam<FaceCentreCase> {};

// Far from any pentagon a large cage is graphene: graphite's bond is 1.4226 Å
// (a/√3, a = 2.464 Å).
TEST_P(GraphiteLimit, FaceCentreBondsApproachGraphitesBond) {
  const auto atoms = readAtoms(inputDir / (std::string(GetParam().name) + ".inp"));
  const auto hexagons = faceCentreHexagons(atoms);
  ASSERT_GE(hexagons.size(), 20u);
  for (const auto& h : hexagons)
    for (std::size_t k = 0; k < 6; ++k)
      EXPECT_NEAR(norm(atoms[h[k]] - atoms[h[(k + 1) % 6]]), kGraphiteBond, GetParam().tolerance)
          << h[k] + 1 << "-" << h[(k + 1) % 6] + 1;
}

// C980 and C1280 come within 0.005 Å. The faces of the leapfrog cages C720 (6,0)
// and C960 (4,4) stay up to 0.007 Å longer: their face-centre π bond orders fall
// short of graphene's by a finite-size amount that shrinks as 1/N (C720: 0.5205
// against 0.5249, 0.002 Å), and the faces of every large cage carry about 0.004 Å
// of stretch from closing the sheet around twelve pentagons. GFN-FF, to which
// nothing here is fitted, puts the same bonds 0.007 and 0.006 Å above its own
// graphene bond.
INSTANTIATE_TEST_SUITE_P(LargeCages, GraphiteLimit,
                         ::testing::Values(FaceCentreCase{"C720", 0.0075},
                                           FaceCentreCase{"C960", 0.0075},
                                           FaceCentreCase{"C980", 0.005},
                                           FaceCentreCase{"C1280", 0.005}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows of doc/cages.md's tables whose first cell is text: cell texts by that cell, with
// backticks dropped.
std::map<std::string, std::vector<std::string>> documentRows(const std::string& header) {
  std::map<std::string, std::vector<std::string>> rows;
  std::istringstream document(readText(CAGE_DOCUMENT));
  bool inTable = false;
  for (std::string line; std::getline(document, line);) {
    if (line.rfind("|", 0) != 0) {
      inTable = false;
      continue;
    }
    if (line.rfind(header, 0) == 0) inTable = true;
    if (!inTable || line.rfind("|-", 0) == 0) continue;
    std::vector<std::string> cells;
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) {
      cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
      const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    rows[cells.front()] = cells;
  }
  return rows;
}

// "SPIRAL(1, 7, 9)" as doc/cages.md writes the spiral: "1 7 9".
std::string spiralText(std::string recipe) {
  recipe = recipe.substr(recipe.find('(') + 1);
  recipe.erase(recipe.find(')'));
  recipe.erase(std::remove(recipe.begin(), recipe.end(), ','), recipe.end());
  return recipe;
}

// The document shows each cage built from a spiral as the table has it, and the measured
// bonds of every shipped cage.
TEST(CageDocument, AgreesWithTheCageTable) {
  const auto spirals = documentRows("| label | isomer | group | IPR | canonical spiral |");
  const auto bonds = documentRows("| cage | N |");
  std::size_t spiralCages = 0;
  for (const CageCase& c : cages) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bonds.count(c.name), 1u) << "no row in the tables of bonds";
    if (std::string(c.recipe).rfind("SPIRAL(", 0) != 0) continue;
    ++spiralCages;
    ASSERT_EQ(spirals.count(c.name), 1u) << "no row in the table of cages built from spirals";
    const std::vector<std::string>& row = spirals.at(c.name);
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[2], c.group);
    EXPECT_EQ(row[4], spiralText(c.recipe));
    EXPECT_EQ(row[5], c.use);
  }
  EXPECT_EQ(spirals.size(), spiralCages + 1);  // and the header
}

}  // namespace
}  // namespace cagetest
