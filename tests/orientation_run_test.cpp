// Turned guests as a script meets them: --align, --rotate and --orientations
// run on the shipped cages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

#include "shipped_workspace.h"
#include "workspace.h"

namespace fs = std::filesystem;

namespace {

// A four-atom guest: one atom at the origin and three at 2.03 from it in the z = 0 plane. For the
// second Sc, sqrt(1.758035² + 1.015²) ≈ 2.03. The three Sc coordinates sum to zero, so the guest's
// centroid is the N atom.
const char kScandiumNitride[] =
    "4\nSc3N\nN  0.000000  0.000000  0.000000\nSc  0.000000  2.030000  0.000000\n"
    "Sc  1.758035  -1.015000  0.000000\nSc  -1.758035  -1.015000  0.000000\n";

// One structure of an XYZ text: its title line and the coordinates of each atom in file order,
// with the symbols dropped.
struct Record {
  std::string title;
  std::vector<std::vector<double>> atoms;  // x, y, z of each
};

// The records of a multi-structure XYZ text.
std::vector<Record> recordsOf(const std::string& text) {
  // Reads records one after another: a count line, a title, then that many atom lines. Each atom
  // line is read as a symbol followed by three numbers.
  std::vector<Record> records;
  std::istringstream lines(text);
  for (std::string count; std::getline(lines, count);) {
    Record record;
    std::getline(lines, record.title);
    for (int i = 0; i < std::stoi(count); ++i) {
      std::string line, symbol;
      std::getline(lines, line);
      std::istringstream fields(line);
      double x, y, z;
      fields >> symbol >> x >> y >> z;
      record.atoms.push_back({x, y, z});
    }
    records.push_back(record);
  }
  return records;
}

// The guest written at random orientations, as another program might have left it.
std::string turnedAtRandom(std::mt19937_64& random) {
  // Two independent angles, each over a full turn, so the guest can take any orientation.
  std::uniform_real_distribution<double> angle(0.0, 2.0 * 3.14159265358979);
  const double a = angle(random), b = angle(random);
  const double positions[4][3] = {
      {0,         0,      0},
      {0,         2.03,   0},
      {1.758035,  -1.015, 0},
      {-1.758035, -1.015, 0}
  };
  const char* symbols[4] = {"N", "Sc", "Sc", "Sc"};
  std::string text = "4\nturned\n";
  for (int i = 0; i < 4; ++i) {
    const double x = positions[i][0], y = positions[i][1], z = positions[i][2];
    // About z by a, then about x by b.
    const double x1 = x * std::cos(a) - y * std::sin(a), y1 = x * std::sin(a) + y * std::cos(a);
    const double y2 = y1 * std::cos(b) - z * std::sin(b), z2 = y1 * std::sin(b) + z * std::cos(b);
    char line[128];
    // %f writes six decimals, the same layout as the guest text above.
    std::snprintf(line, sizeof line, "%s  %f  %f  %f\n", symbols[i], x1, y2, z2);
    text += line;
  }
  return text;
}

// --align must map any rotation of the guest file to the same output coordinates, within the
// rounding of the six-decimal input.
TEST(Orientation, AlignGivesTheSameStructureFromAnyTurnOfTheFile) {
  ShippedWorkspace workspace;
  workspace.writeFile("Sc3N.xyz", kScandiumNitride);
  const RunResult reference = workspace.run("", {"--align", "C80", "Sc3N.xyz"});
  ASSERT_EQ(reference.exitStatus, 0) << reference.standardError;
  // .at(0) throws if no record was read, so the test fails instead of reading out of range.
  const Record expected = recordsOf(reference.standardOutput).at(0);
  // A fixed seed makes the five trials repeat from run to run.
  std::mt19937_64 random(2026);
  for (int trial = 0; trial < 5; ++trial) {
    workspace.writeFile("turned.xyz", turnedAtRandom(random));
    const RunResult result = workspace.run("", {"--align", "C80", "turned.xyz"});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const Record record = recordsOf(result.standardOutput).at(0);
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(record.atoms[i][axis], expected.atoms[i][axis], 1e-5) << "atom " << i + 1;
  }
}

// Because the guest's centroid is its N atom, a 90-degree turn about z moves the Sc atoms around
// N, and the four-atom mean must land on the --at point.
TEST(Orientation, RotateTurnsAboutTheCentroidAtThePoint) {
  ShippedWorkspace workspace;
  workspace.writeFile("Sc3N.xyz", kScandiumNitride);
  const RunResult result =
      workspace.run("", {"--at", "0.1,0.2,0.3", "--rotate", "z,90", "C80", "Sc3N.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const Record record = recordsOf(result.standardOutput).at(0);
  // The first Sc, 2.03 A along +y from N, goes to -x; the centroid stays at the point.
  EXPECT_NEAR(record.atoms[1][0] - record.atoms[0][0], -2.03, 1e-6);
  EXPECT_NEAR(record.atoms[1][1] - record.atoms[0][1], 0.0, 1e-6);
  double centroid[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t axis = 0; axis < 3; ++axis) centroid[axis] += record.atoms[i][axis] / 4;
  EXPECT_NEAR(centroid[0], 0.1, 2e-6);
  EXPECT_NEAR(centroid[1], 0.2, 2e-6);
  EXPECT_NEAR(centroid[2], 0.3, 2e-6);
}

TEST(Orientation, AnEnsembleIsOneRecordAnOrientationTheFirstAsGiven) {
  ShippedWorkspace workspace;
  workspace.writeFile("Sc3N.xyz", kScandiumNitride);
  const RunResult single = workspace.run("", {"C80", "Sc3N.xyz"});
  const RunResult result = workspace.run("", {"--orientations", "12", "C80", "Sc3N.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardError, "");
  const std::vector<Record> records = recordsOf(result.standardOutput);
  ASSERT_EQ(records.size(), 12u);
  // localCagePath names the C60 file. Replacing C60 with C80 gives the path that the title of each
  // record must quote.
  std::string cagePath = localCagePath();
  cagePath.replace(cagePath.find("C60"), 3, "C80");
  EXPECT_EQ(records[0].title,
            "Sc3N@C80 (Ih), orientation 1 of 12: 0 degrees about 0,0,1, cage from " + cagePath);
  // The first orientation is the guest as given, 0 degrees about z, so its atoms match a run
  // without --orientations.
  EXPECT_EQ(records[0].atoms, recordsOf(single.standardOutput).at(0).atoms);
  for (const Record& record : records) {
    // 84 atoms per record: the 80 of the cage plus the 4 of the guest.
    EXPECT_EQ(record.atoms.size(), 84u);
    EXPECT_NE(record.title.find(" degrees about "), std::string::npos) << record.title;
  }
  EXPECT_NE(records[1].atoms, records[0].atoms);
}

// A dioxygen stretched to 5.2 A fits in C60 pointing at its faces, not at its atoms.
TEST(Orientation, AGuestThatDoesNotFitIsLeftOutAndCounted) {
  ShippedWorkspace workspace;
  workspace.writeFile("long.xyz", "2\nlong\nO 0 0 -2.6\nO 0 0 2.6\n");
  const RunResult result = workspace.run("", {"--orientations", "50", "C60", "long.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(
      result.standardError,
      "endohedral: 13 of 50 orientations skipped: the guest does not fit there" + consoleLineEnd());
  // Of the 50 orientations, 13 are skipped and 37 are written: 13 + 37 = 50.
  EXPECT_EQ(recordsOf(result.standardOutput).size(), 37u);
}

TEST(Orientation, WhereNoneFitsNothingIsWritten) {
  ShippedWorkspace workspace;
  workspace.writeFile("longest.xyz", "2\nlongest\nO 0 0 -3.6\nO 0 0 3.6\n");
  const RunResult result =
      workspace.run("", {"--orientations", "50", "C60", "longest.xyz", "-o", "out.xyz"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError.rfind(
                "endohedral: no orientation of the guest fits; the first: guest atom 1 (O) lies "
                "outside the cage",
                0),
            0u)
      << result.standardError;
  // When every orientation fails, the output file is not created at all.
  EXPECT_FALSE(workspace.exists("out.xyz"));
}

#if !defined(_WIN32)
// An ensemble is written as it is made: the first structure reaches a pipe long before the
// last is made (10000 of C240 in C1280 take many seconds and, held whole, 500 MB). A
// file that is left unfinished is not made.
TEST(Orientation, AnEnsembleReachesAPipeAsItIsMade) {
  ShippedWorkspace workspace;
  const fs::path pipe = workspace.directory() / "ensemble";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const StartedRun run = workspace.start(
      "", RLIM_INFINITY, {"--orientations", "10000", "C1280", "C240", "-o", "ensemble"});
  // O_NONBLOCK lets open return before the program opens the pipe for writing. Each read then
  // returns nothing until data arrives, and poll waits at most 50 ms for it.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string first;
  // The loop reads until two newlines have arrived, the count and the title, or for at most 200
  // polls of 50 ms.
  for (int waited = 0; first.find('\n', first.find('\n') + 1) == std::string::npos && waited < 200;
       ++waited) {
    pollfd ready{reader, POLLIN, 0};
    poll(&ready, 1, 50);
    char bytes[4096];
    const ssize_t got = read(reader, bytes, sizeof bytes);
    if (got > 0) first.append(bytes, static_cast<std::size_t>(got));
  }
  // The run is stopped once the head of the first record is known, so the rest of the ensemble is
  // never made.
  kill(run.pid(), SIGTERM);
  close(reader);
  run.wait();
  // 1520 is 1280 cage atoms plus 240 guest atoms.
  EXPECT_EQ(first.rfind("1520\nC240@C1280 (Ih), orientation 1 of 10000: 0 degrees about 0,0,1", 0),
            0u)
      << first.substr(0, 200);
}
#endif

}  // namespace
