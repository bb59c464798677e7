// The command line as a script meets it: the built program run with arguments
// on the cages the project ships.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "shipped_workspace.h"
#include "workspace.h"

namespace fs = std::filesystem;

namespace {

// std::getline drops each '\n'; a last line with no line end is still kept, and a trailing '\n'
// adds no empty entry. A '\r' before the '\n' stays in the line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The text with each LF as the console streams write it.
std::string onConsole(const std::string& text) {
  std::string result;
  // Each LF becomes consoleLineEnd() and every other character is copied, so expected texts
  // written with LF compare with what the program writes on this platform.
  for (const char c : text) result += c == '\n' ? consoleLineEnd() : std::string(1, c);
  return result;
}

// The fields of an atom line: the symbol and three coordinates.
std::vector<double> coordinatesOf(const std::string& line) {
  // Reads the first four whitespace-separated fields; the symbol is dropped and only x, y and z
  // are returned.
  std::istringstream stream(line);
  std::string symbol;
  double x, y, z;
  stream >> symbol >> x >> y >> z;
  return {x, y, z};
}

// The default output is XYZ on standard output: 61 = 60 cage atoms + 1 guest, a title naming
// guest@cage, its group and the cage's path, the guest at the origin, then the cage file's lines
// unchanged. The guest is given as "na" and written "Na".
TEST(CommandRun, WritesStandardXyzOfTheGuestAndTheShippedCage) {
  ShippedWorkspace workspace;
  const RunResult result = workspace.run("", {"C60", "na"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardError, "");
  const std::vector<std::string> cage = linesOf(workspace.readFile("Input/C60.inp"));
  std::string expected =
      "61\nNa@C60 (Ih), cage from " + localCagePath() + "\nNa  0.000000  0.000000  0.000000\n";
  for (const std::string& line : cage) expected += line + "\n";
  EXPECT_EQ(result.standardOutput, expected);
  // Without -o nothing is written beside the workspace's files.
  EXPECT_EQ(workspace.listing().count("C60.xyz"), 0u);  // standard output only
}

TEST(CommandRun, BlockFormatIsWhatTheMenuWrites) {
  ShippedWorkspace workspace;
  // The interactive menu, fed "1\nNa\n" on standard input, writes C60.xyz; the command line with
  // --format block and -o must write that file byte for byte and print nothing.
  ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
  const std::string fromMenu = workspace.readFile("C60.xyz");
  const RunResult result =
      workspace.run("", {"--format", "block", "C60", "Na", "-o", "from-command-line.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(workspace.readFile("from-command-line.xyz"), fromMenu);
}

TEST(CommandRun, WithoutGuestWritesTheEmptyCage) {
  ShippedWorkspace workspace;
  // Lower-case label and the --format=block spelling: with no guest the output is the cage file
  // alone.
  const RunResult result = workspace.run("", {"c70", "--format=block"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardOutput, withCrLf(workspace.readFile("Input/C70.inp")));
}

TEST(CommandRun, AGuestFilePutsItsCentroidAtThePoint) {
  ShippedWorkspace workspace;
  workspace.writeFile("water.xyz",
                      "3\nwater\nO 5.0 5.0 5.117\nH 5.0 5.757 4.531\nH 5.0 4.243 4.531\n");
  const RunResult result =
      workspace.run("", {"--at", "0.4,-0.2,0", "C60", "water.xyz", "-o", "H2O_C60.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> lines = linesOf(workspace.readFile("H2O_C60.xyz"));
  // Two header lines plus 63 atoms: 60 of the cage and three of the guest.
  ASSERT_EQ(lines.size(), 65u);
  EXPECT_EQ(lines[0], "63");
  EXPECT_EQ(lines[1], "water@C60 (Ih) at 0.4,-0.2,0, cage from " + localCagePath());
  EXPECT_EQ(lines[2], "O  0.400000  -0.200000  0.390667");
  EXPECT_EQ(lines[3], "H  0.400000  0.557000  -0.195333");
  EXPECT_EQ(lines[4], "H  0.400000  -0.957000  -0.195333");
}

TEST(CommandRun, CagesNestIntoOnions) {
  ShippedWorkspace workspace;
  // 302 lines = 2 header lines + 60 guest atoms + 240 cage atoms; the guest's atoms come first,
  // just after the header.
  RunResult result = workspace.run("", {"C240", "C60", "-o", "C60_C240.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> twoShells = linesOf(workspace.readFile("C60_C240.xyz"));
  const std::vector<std::string> c60 = linesOf(workspace.readFile("Input/C60.inp"));
  ASSERT_EQ(twoShells.size(), 302u);
  // The three characters from offset 6 of the local cage path are swapped for the outer cage's
  // label.
  EXPECT_EQ(twoShells[1], "C60@C240 (Ih), cage from " + localCagePath().replace(6, 3, "C240"));
  // The inner cage's centroid is the outer's, the origin: its atoms stay put.
  EXPECT_EQ(std::vector<std::string>(twoShells.begin() + 2, twoShells.begin() + 62), c60);

  // The two-shell file becomes a guest in turn: 840 = 540 + 300 atoms, and the title uses the
  // file's name without its extension as the guest's label.
  result = workspace.run("", {"C540", "C60_C240.xyz", "-o", "onion.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> threeShells = linesOf(workspace.readFile("onion.xyz"));
  ASSERT_EQ(threeShells.size(), 842u);
  EXPECT_EQ(threeShells[0], "840");
  EXPECT_EQ(threeShells[1].substr(0, 19), "C60_C240@C540 (Ih),");
  // The innermost C60 is compared as numbers within 1.5e-6 rather than as text, after a second
  // placement.
  for (std::size_t i = 2; i < 62; ++i) {
    const std::vector<double> inner = coordinatesOf(threeShells[i]);
    const std::vector<double> original = coordinatesOf(c60[i - 2]);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(inner[axis], original[axis], 1.5e-6);
  }
}

// The refused run would put Na 0.92 Angstrom from a carbon (see the TooClose case): it exits 1 and
// the earlier file keeps its text; a good run to the same path then replaces it.
TEST(CommandRun, AnEarlierOutputFileSurvivesARefusal) {
  ShippedWorkspace workspace;
  workspace.writeFile("out/Na_C60.xyz", "earlier\n");
  const RunResult refused =
      workspace.run("", {"C60", "Na", "--at", "0,0,2.9", "-o", "out/Na_C60.xyz"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(workspace.readFile("out/Na_C60.xyz"), "earlier\n");
  const RunResult written = workspace.run("", {"C60", "Na", "-o", "out/Na_C60.xyz"});
  ASSERT_EQ(written.exitStatus, 0) << written.standardError;
  EXPECT_EQ(linesOf(workspace.readFile("out/Na_C60.xyz")).size(), 63u);
  std::set<std::string> expected{"out", "out/Na_C60.xyz"};
  for (const std::string& name : workspace.listing()) {
    // rfind with position 0 tests whether the name starts with "Input"; outside that folder only
    // the output folder and its file may exist, so no other file is left beside them.
    if (name.rfind("Input", 0) != 0) {
      EXPECT_EQ(expected.count(name), 1u) << name;
    }
  }
}

TEST(CommandRun, ListShowsEveryCageWithItsShell) {
  ShippedWorkspace workspace;
  const RunResult result = workspace.run("", {"--list"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> lines = linesOf(result.standardOutput);
  // One header line and 25 cage rows: rows 1 to 12 must follow kCageLabels in order.
  ASSERT_EQ(lines.size(), 26u);  // the header, the menu's twelve, thirteen isomers
  EXPECT_EQ(lines[0].substr(0, 5), "label");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::istringstream row(lines[i]);
    std::string label, isomer, ipr, atoms, group;
    row >> label >> isomer >> ipr >> atoms >> group;
    if (i <= 12) {
      EXPECT_EQ(label, kCageLabels[i - 1]);
    }
    // The atom column must equal the label's digits between 'C' and '-': for "C60-1" find gives 3,
    // so substr(1, 2) is "60". For a label with no '-', find gives npos, and npos - 1 takes the
    // rest of the label.
    EXPECT_EQ(atoms, label.substr(1, label.find('-') - 1)) << lines[i];
    EXPECT_TRUE(workspace.exists("Input/" + label + ".inp")) << label;
  }
  EXPECT_NE(lines[1].find("C60-1 "), std::string::npos);
  EXPECT_NE(lines[1].find(" 3.562 "), std::string::npos);        // C60's mean radius
  EXPECT_NE(lines[3].find("partly filled"), std::string::npos);  // Ih-C80
  EXPECT_NE(lines[2].find(" D5h "), std::string::npos);
  // rfind at 0 checks the row's start, so the columns' exact spacing is part of the expectation.
  EXPECT_EQ(lines[13].rfind("C82-9      C82-9      yes    82 C2v ", 0), 0u) << lines[13];
  EXPECT_NE(lines[23].find(" no "), std::string::npos) << lines[23];  // C68-6140, not IPR
}

TEST(CommandRun, PutsLanthanumUnderTheHexagonOfC82) {
  ShippedWorkspace workspace;
  // La placed 1.9 Angstrom along +z inside C82-9; 85 lines = 2 header lines + 1 guest + 82
  // carbons.
  const RunResult result =
      workspace.run("", {"--at", "0,0,1.9", "C82-9", "La", "-o", "La_C82.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> lines = linesOf(workspace.readFile("La_C82.xyz"));
  ASSERT_EQ(lines.size(), 85u);
  EXPECT_EQ(lines[1],
            "La@C82-9 (C2v) at 0,0,1.9, cage from " + localCagePath().replace(6, 3, "C82-9"));
  EXPECT_EQ(lines[2], "La  0.000000  0.000000  1.900000");
  // The six carbons of the hexagon on the C2 axis at +z lie at the distance
  // X-ray diffraction finds for La (2.55(8) A).
  int hexagon = 0;
  // Distances are measured from the guest at (0, 0, 1.9); every carbon nearer than 2.7 is counted,
  // and there must be exactly six, each within 0.08 of 2.55.
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const std::vector<double> c = coordinatesOf(lines[i]);
    const double d = std::sqrt(c[0] * c[0] + c[1] * c[1] + (c[2] - 1.9) * (c[2] - 1.9));
    if (d < 2.7) {
      ++hexagon;
      EXPECT_NEAR(d, 2.55, 0.08) << lines[i];
    }
  }
  EXPECT_EQ(hexagon, 6);
}

// One refused or informational command line: the arguments, the exit status, and what the two
// streams must hold.
struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitStatus;
  // Only the start is compared, so a long text such as the help need not be spelled out whole.
  std::string standardOutput;  // its start
  // Written with LF; onConsole converts it before comparing.
  std::string standardError;   // whole, LF for each line end
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class CommandLines : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandLines, ExitWithTheirStatusAndWriteNoFileOnFailure) {
  const CommandCase& c = GetParam();
  ShippedWorkspace workspace;
  // A structure whose fourth line has only two coordinates, used by the ShortAtomLine and
  // SwappedWithAFile cases; written before the listing so it counts among the files already there.
  workspace.writeFile("bad.xyz", "2\nwater\nO 0 0 0\nH 0 0\n");
  const std::set<std::string> before = workspace.listing();
  const RunResult result = workspace.run("", c.arguments);
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  const std::string outputStart = onConsole(c.standardOutput);
  // If the output is shorter than the expected start, substr returns all of it and the comparison
  // fails.
  EXPECT_EQ(result.standardOutput.substr(0, outputStart.size()), outputStart);
  EXPECT_EQ(result.standardError, onConsole(c.standardError));
  // The listing after the run must equal the one before: no case writes or leaves a file, whether
  // it fails or only prints.
  EXPECT_EQ(workspace.listing(), before);
}

// Tails shared by several expected error texts below; kNotAGuest follows the quoted argument
// directly.
const char kTryHelp[] = "Try 'endohedral --help'.\n";
const char kNotAGuest[] =
    "' is not an element symbol (H to Og) or X, a cage's label (see --list) or an existing XYZ "
    "file\n";

// The exit statuses in this table: 0 for help and version, 2 when the command line itself is
// refused, and 1 when a structure is read but its atoms are too close, outside the cage or badly
// written. Help and version take priority over a cage label given alongside.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLines,
    testing::Values(
        CommandCase{
            "Help", {"--help"},
             0, "Usage: endohedral [OPTIONS] CAGE [GUEST]\n", ""
},
        CommandCase{"WindowsHelp", {"/?"}, 0, "Usage: endohedral", ""},
        CommandCase{"Version", {"--version"}, 0, "endohedral " ENDOHEDRAL_VERSION "\n", ""},
        CommandCase{"Formula",
                    {"C60", "Sc3N"},
                    2,
                    "",
                    "endohedral: GUEST 'Sc3N' is a formula: give a molecule or cluster as an XYZ "
                    "file\n"},
        CommandCase{"Swapped",
                    {"La", "C82-9"},
                    2,
                    "",
                    "endohedral: CAGE 'La' is an element and GUEST 'C82-9' a cage: give the cage "
                    "first\n"},
        CommandCase{"SwappedWithAFile",
                    {"O", "bad.xyz"},
                    2,
                    "",
                    "endohedral: CAGE 'O' is an element and GUEST 'bad.xyz' a cage: give the cage "
                    "first\n"},
        CommandCase{"LowerCaseTypo",
                    {"C60", "nq"},
                    2,
                    "",
                    std::string("endohedral: GUEST 'nq") + kNotAGuest},
        CommandCase{"MenuNumberFraction",
                    {"C60", ".5"},
                    2,
                    "",
                    std::string("endohedral: GUEST '.5") + kNotAGuest},
        CommandCase{"CopiedOffTheMenu",
                    {"C60", ":C60"},
                    2,
                    "",
                    std::string("endohedral: GUEST ':C60") + kNotAGuest},
        CommandCase{"MissingGuestFile",
                    {"C60", "H2O.xyz"},
                    2,
                    "",
                    "endohedral: GUEST 'H2O.xyz': no such file\n"},
        CommandCase{"MissingCageFileInAFolder",
                    {"cages/C100.xyz", "Na"},
                    2,
                    "",
                    "endohedral: CAGE 'cages/C100.xyz': no such file\n"},
        CommandCase{
            "NoSuchCage",
            {"C13", "Na"},
            2,
            "",
            "endohedral: CAGE 'C13' is not a cage's label (see --list) or an existing XYZ file\n"},
        CommandCase{"SizeOfSeveralCages",
                    {"c82", "La"},
                    2,
                    "",
                    "endohedral: CAGE 'c82' names several cages: C82-9, C82-7, C82-6\n"},
        CommandCase{"GuestSizeOfSeveralCages",
                    {"C540", "C72"},
                    2,
                    "",
                    "endohedral: GUEST 'C72' names several cages: C72-1, C72-10611\n"},
        CommandCase{"IsomerLabelOfAMenuCage", {"c80-7", "--version"}, 0, "endohedral ", ""},
        CommandCase{"UnknownOption",
                    {"C60", "--centre"},
                    2,
                    "",
                    std::string("endohedral: unknown option '--centre'\n") + kTryHelp},
        CommandCase{"NoCage",
                    {"-o", "x.xyz"},
                    2,
                    "",
                    std::string("endohedral: no CAGE given\n") + kTryHelp},
        CommandCase{
            "BadPoint",
            {"C60", "Li", "--at", "0.4"},
            2,
            "",
            std::string("endohedral: --at '0.4': expected X,Y,Z, three numbers in Angstrom\n") +
                kTryHelp},
        CommandCase{
            "TooClose",
            {"C60", "Li", "--at", "0,0,2.9"},
            1,
            "",
            "endohedral: guest atom 1 (Li) is 0.92 Angstrom from cage atom 41 (C); Li and C come "
            "no closer than 1.51 Angstrom (0.75 of their covalent radii's sum)\n"},
        CommandCase{
            "LanthanumTooCloseForItsRadius",
            {"--at", "0,0,3.4", "C82-9", "La"},
            1,
            "",
            "endohedral: guest atom 1 (La) is 1.53 Angstrom from cage atom 31 (C); La and C "
            "come no closer than 2.10 Angstrom (0.75 of their covalent radii's sum)\n"},
        CommandCase{"DummyAtomTooClose",
                    {"C60", "X", "--at", "0,0,2.9"},
                    1,
                    "",
                    "endohedral: guest atom 1 (X) is 0.92 Angstrom from cage atom 41 (C); no guest "
                    "atom may come closer than 1.5 Angstrom\n"},
        CommandCase{"Outside",
                    {"C60", "Xe", "--at", "9,0,0"},
                    1,
                    "",
                    "endohedral: guest atom 1 (Xe) lies outside the cage, 5.55 Angstrom from the "
                    "nearest cage atom 57 (C)\n"},
        CommandCase{"LargerCageInside",
                    {"C60", "C240", "-o", "x.xyz"},
                    1,
                    "",
                    "endohedral: guest atom 1 (C) lies outside the cage, 3.91 Angstrom from the "
                    "nearest cage atom 1 (C)\n"},
        CommandCase{"ShortAtomLine",
                    {"C60", "bad.xyz"},
                    1,
                    "",
                    "endohedral: bad.xyz:4: expected 'Symbol x y z', found 'H 0 0'\n"}),
    CaseName());

// Names that differ in case only are other files, except on Windows.
#if !defined(_WIN32)
// A structure file with an atom written twice is refused, as a guest or as a cage.
TEST(CommandRun, AnAtomWrittenTwiceIsRefused) {
  ShippedWorkspace workspace;
  // Atoms 2 and 3 differ only by 0.1 along z, below the 0.5 Angstrom minimum the error names.
  workspace.writeFile("twice.xyz", "3\nwater\nO 0 0 0\nH 0.76 0.59 0\nH 0.76 0.59 0.1\n");
  // The same file is refused both as a guest inside C240 and as the only argument, a cage, with
  // the same message.
  for (const std::vector<std::string>& arguments : {
           std::vector<std::string>{"C240", "twice.xyz"},
           std::vector<std::string>{"twice.xyz"     }
  }) {
    const RunResult result = workspace.run("", arguments);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError,
              onConsole("endohedral: twice.xyz: atoms 2 (H) and 3 (H) are 0.10 Angstrom apart; "
                        "no two atoms of a structure come closer than 0.5 Angstrom\n"));
    EXPECT_EQ(result.standardOutput, "");
  }
}

// A file of one atom cannot be turned, as an element cannot.
TEST(CommandRun, AGuestFileOfOneAtomIsNotTurned) {
  ShippedWorkspace workspace;
  // One helium atom: --orientations needs a guest of several atoms, so the command is refused with
  // status 2 and no out.xyz.
  workspace.writeFile("helium.xyz", "1\nhelium\nHe 0 0 0\n");
  const RunResult result =
      workspace.run("", {"--orientations", "5", "C60", "helium.xyz", "-o", "out.xyz"});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.standardError,
            onConsole("endohedral: --align, --rotate and --orientations turn a GUEST of several "
                      "atoms: a molecule, cluster or cage\nTry 'endohedral --help'.\n"));
  EXPECT_FALSE(workspace.exists("out.xyz"));
}

TEST(CommandRun, AMissingFileNamesTheFileOfThatNameInAnotherCase) {
  ShippedWorkspace workspace;
  // Only the lower-case name exists; asking for the upper-case one fails, and the message names
  // the file that is there.
  workspace.writeFile("mols/h2o.xyz", "1\nwater\nO 0 0 0\n");
  const RunResult result = workspace.run("", {"C60", "mols/H2O.xyz"});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.standardError,
            "endohedral: GUEST 'mols/H2O.xyz': no such file (there is 'mols/h2o.xyz')\n");
}
#endif

}  // namespace
