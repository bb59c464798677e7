// Where the program finds a cage file: the working directory's Input folder
// first, then the cages installed with it. Runs a copy of the built program laid
// out as an installation, so the installed folder is the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "workspace.h"

namespace fs = std::filesystem;

namespace {

const std::string kLocalCage = "C  local  1.000000\n";
const std::string kInstalledCage = "C  installed  1.000000\n";

class CageSearch : public testing::Test {
protected:
  CageSearch() : installedCages(workspace.installProgram()) {}

  void installCage(const std::string& bytes) const {
    fs::create_directories(installedCages);
    writeAll(installedCages / "C60.inp", bytes);
  }
  std::string installedCagePath() const { return (installedCages / "C60.inp").string(); }

  Workspace workspace;
  const fs::path installedCages;
};

TEST_F(CageSearch, AnEmptyFolderUsesTheInstalledCage) {
  installCage(kInstalledCage);
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"C60.xyz"});
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("Na") + "C  installed  1.000000\r\n");
}

TEST_F(CageSearch, ALocalInputFolderWins) {
  installCage(kInstalledCage);
  workspace.writeFile("Input/C60.inp", kLocalCage);
  ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("Na") + "C  local  1.000000\r\n");
}

TEST_F(CageSearch, WithNeitherCageBothPlacesAreNamed) {
  workspace.writeFile("C60.xyz", "an earlier structure file\n");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  EXPECT_EQ(result.standardError, "endohedral: no cage file: " + localCagePath() + " and " +
                                      installedCagePath() + ": No such file or directory" +
                                      consoleLineEnd());
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"C60.xyz"});
  EXPECT_EQ(workspace.readFile("C60.xyz"), "an earlier structure file\n");
}

// Only a missing local file sends the program to the installed one: a local
// cage it cannot read is reported, not passed over.
TEST_F(CageSearch, AnUnreadableLocalCageIsReported) {
  installCage(kInstalledCage);
  fs::create_directories(workspace.directory() / "Input" / "C60.inp");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError,
            "endohedral: " + localCagePath() + ": Is a directory" + consoleLineEnd());
  EXPECT_FALSE(workspace.exists("C60.xyz"));
}

TEST_F(CageSearch, AnUnreadableInstalledCageIsReported) {
  fs::create_directories(installedCages / "C60.inp");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError,
            "endohedral: " + installedCagePath() + ": Is a directory" + consoleLineEnd());
  EXPECT_TRUE(workspace.listing().empty());
}

}  // namespace
