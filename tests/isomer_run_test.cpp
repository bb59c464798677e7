// Any fullerene isomer on the command line: built from its label, listed by size, refused
// with one line; and the index of a size kept in the user's cache.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "shipped_workspace.h"
#include "workspace.h"

namespace fs = std::filesystem;

namespace {

// Splits output at LF and drops one trailing CR from each line, so the same expectations hold for
// LF and CR LF endings; a last line without LF is still kept, and "" gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// An XYZ guest of four atoms: the count, a title, then N at the origin and three Sc each 2.0 from
// it in the xy-plane (for example, -1.0 and 1.732051 give a distance of sqrt(1 + 3) = 2).
const char kSc3N[] = "4\nSc3N\nN 0 0 0\nSc 2.0 0 0\nSc -1.0 1.732051 0\nSc -1.0 -1.732051 0\n";

// The index of a size is kept under the workspace's cache folder, in an "endohedral" subfolder, as
// "C<N>-all.isomers".
fs::path indexFile(const Workspace& workspace, const std::string& name) {
  return workspace.cacheFolder() / "endohedral" / name;
}

// A file that is missing or cannot be opened reads as "".
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cluster inside the cage papers call D3(6140)-C68, named so in the title.
TEST(IsomerRun, BuildsTheCagePapersName) {
  Workspace workspace;
  workspace.writeFile("Sc3N.xyz", kSc3N);
  // The cage is given by its label and the guest by an XYZ file in the working directory.
  const RunResult result = workspace.run("", {"D3(6140)-C68", "Sc3N.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardError, "");
  const std::vector<std::string> lines = linesOf(result.standardOutput);
  // 72 atoms are the 68 of the cage and the 4 of Sc3N; the count line and the title make 74 lines.
  ASSERT_EQ(lines.size(), 74u);
  EXPECT_EQ(lines[0], "72");
  EXPECT_EQ(lines[1], "Sc3N@D3(6140)-C68, cage built by endohedral " ENDOHEDRAL_VERSION);
  // The first atom line is the guest file's N, so the guest's atoms come before the cage's.
  EXPECT_EQ(lines[2].substr(0, 3), "N  ");
  // The general numbering of C68 is kept for the next run.
  EXPECT_TRUE(fs::exists(indexFile(workspace, "C68-all.isomers")));
  // The same isomer by its spiral: the same atoms.
  const RunResult bySpiral =
      workspace.run("", {"C68:1,2,9,11,14,16,22,27,29,31,33,35", "Sc3N.xyz"});
  // The spiral form puts the point group in parentheses after the spiral, and gives no number.
  ASSERT_EQ(bySpiral.exitStatus, 0) << bySpiral.standardError;
  const std::vector<std::string> spiralLines = linesOf(bySpiral.standardOutput);
  EXPECT_EQ(spiralLines[1],
            "Sc3N@C68:1,2,9,11,14,16,22,27,29,31,33,35 (D3), cage built by "
            "endohedral " ENDOHEDRAL_VERSION);
  EXPECT_EQ(std::vector<std::string>(spiralLines.begin() + 2, spiralLines.end()),
            std::vector<std::string>(lines.begin() + 2, lines.end()));
}

// One accepted command line and the title line it must give.
struct IsomerLabelCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string title;  // the title line
};

void PrintTo(const IsomerLabelCase& c, std::ostream* out) { *out << c.name; }

class IsomerLabels : public testing::TestWithParam<IsomerLabelCase> {};

// A ShippedWorkspace is used because some cages are read from a file, as the titles that end in
// "cage from" show.
TEST_P(IsomerLabels, NameTheIsomerInTheTitle) {
  ShippedWorkspace workspace;
  const RunResult result = workspace.run("", GetParam().arguments);
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> lines = linesOf(result.standardOutput);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], GetParam().title);
  // The count line must equal the number of atom lines after it, so a title that swallowed or
  // added a line fails here.
  EXPECT_EQ(std::stoul(lines[0]), lines.size() - 2);
}

// The path the program reads a shipped cage from in a ShippedWorkspace.
std::string localCage(const std::string& label) {
  // Takes the path of the C60 cage and puts the label in place of its first "C60"; for example
  // "C540" gives the same path with C540. If the path held no "C60", find would give npos and
  // replace would throw std::out_of_range.
  std::string path = localCagePath();
  return path.replace(path.find("C60"), 3, label);
}

// The title ends this way for a cage the program builds; a cage read from a file ends in ", cage
// from <path>" instead.
const std::string kBuilt = ", cage built by endohedral " ENDOHEDRAL_VERSION;

// A label with a number gets its point group in the title, and a group alone gets its number
// (D5h-C80 becomes D5h(6)-C80). Spiral labels keep the spiral and add the group in parentheses,
// and nested guests are joined with '@' in front of the cage. Ih-C240 and Ih-C980 keep a title
// with no number.
INSTANTIATE_TEST_SUITE_P(
    Forms, IsomerLabels,
    testing::Values(
        IsomerLabelCase{
            "IprNumber", {"C80-5", "Sc"},
             "Sc@C2v(5)-C80" + kBuilt
},
        IsomerLabelCase{"GeneralNumber", {"C60-1811"}, "D3(1811)-C60" + kBuilt},
        IsomerLabelCase{"GroupAndNumber", {"Ih(1812)-C60", "He"}, "He@Ih(1812)-C60" + kBuilt},
        IsomerLabelCase{"GroupAlone", {"D5h-C80"}, "D5h(6)-C80" + kBuilt},
        IsomerLabelCase{"GroupOfTheOnlyIprIsomer", {"Ih-C60"}, "Ih(1)-C60" + kBuilt},
        IsomerLabelCase{"Spiral",
                        {"C60:1,7,9,11,13,15,18,20,22,24,26,32", "Li"},
                        "Li@C60:1,7,9,11,13,15,18,20,22,24,26,32 (Ih)" + kBuilt},
        IsomerLabelCase{"SpiralFromAHexagon",
                        {"C100:2,8,9,23,24,28,29,37,41,45,46,52"},
                        "C100:2,8,9,23,24,28,29,37,41,45,46,52 (Td)" + kBuilt},
        IsomerLabelCase{"NonCanonicalSpiral",
                        {"C70:1,7,9,11,13,15,27,29,31,33,35,37"},
                        "C70:1,7,9,11,13,15,27,29,31,33,35,37 (D5h)" + kBuilt},
        IsomerLabelCase{"NestedGuest",
                        {"C540", "C60@C240"},
                        "C60@C240@C540 (Ih), cage from " + localCage("C540")},
        IsomerLabelCase{
            "NestedSpiralGuest",
            {"C240", "C60:1,7,9,11,13,15,18,20,22,24,26,32@C180"},
            "C60:1,7,9,11,13,15,18,20,22,24,26,32@C180@C240 (Ih), cage from " + localCage("C240")},
        IsomerLabelCase{"IcosahedralBeyondTheSearch", {"Ih-C240"}, "Ih-C240" + kBuilt},
        IsomerLabelCase{"IcosahedralBeyondTheNumbering", {"Ih-C980"}, "Ih-C980" + kBuilt},
        IsomerLabelCase{"NestedBuiltGuest",
                        {"C240", "He@Ih(1)-C60"},
                        "He@Ih(1)-C60@C240 (Ih), cage from " + localCage("C240")}),
    [](const testing::TestParamInfo<IsomerLabelCase>& info) { return info.param.name; });

// One refused command line and the exact standard error it must give.
struct IsomerRefusalCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string standardError;
};

void PrintTo(const IsomerRefusalCase& c, std::ostream* out) { *out << c.name; }

class IsomerRefusals : public testing::TestWithParam<IsomerRefusalCase> {};

// A refused label ends with status 2 and writes nothing. Comparing the workspace listing before
// and after proves that no file was left behind.
TEST_P(IsomerRefusals, SayWhyInOneLineAndWriteNothing) {
  ShippedWorkspace workspace;
  const std::set<std::string> before = workspace.listing();
  const RunResult result = workspace.run("", GetParam().arguments);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.standardOutput, "");
  // Compared line by line with CRs dropped, so CR LF endings do not fail a case.
  EXPECT_EQ(linesOf(result.standardError), linesOf(GetParam().standardError));
  EXPECT_EQ(workspace.listing(), before);
}

// Numbers too large for any integer (1000000001, twenty nines) get the same count message as 1813.
// A long label is quoted cut to 200 characters and then a marker: "C60-" plus 196 sevens is 200.
// Guests are named GUEST, not CAGE. Only errors in how options are used add the --help line.
INSTANTIATE_TEST_SUITE_P(
    Labels, IsomerRefusals,
    testing::Values(
        IsomerRefusalCase{
            "OddSize",
            {"C61-1"},
            "endohedral: CAGE 'C61-1': no fullerene has 61 atoms (C<N> needs an even N "
            "of at least 20, not 22)\n"
},
        IsomerRefusalCase{"TwentyTwo",
                          {"C22:1,2,3,4,5,6,7,8,9,10,11,12"},
                          "endohedral: CAGE 'C22:1,2,3,4,5,6,7,8,9,10,11,12': no fullerene has 22 "
                          "atoms (C<N> needs an even N of at least 20, not 22)\n"},
        IsomerRefusalCase{"NumberBeyondTheCount",
                          {"C60-1813"},
                          "endohedral: CAGE 'C60-1813': C60 has 1812 isomers, 1 of them with "
                          "isolated pentagons\n"},
        IsomerRefusalCase{
            "NumberZero", {"C60-0"}, "endohedral: CAGE 'C60-0': isomers are numbered from 1\n"},
        IsomerRefusalCase{"NumberBeyondAnyCount",
                          {"C60-1000000001"},
                          "endohedral: CAGE 'C60-1000000001': C60 has 1812 isomers, 1 of them "
                          "with isolated pentagons\n"},
        IsomerRefusalCase{"GroupAndNumberBeyondAnyCount",
                          {"Ih(99999999999999999999)-C60"},
                          "endohedral: CAGE 'Ih(99999999999999999999)-C60': C60 has 1812 "
                          "isomers, 1 of them with isolated pentagons\n"},
        IsomerRefusalCase{"SpiralPositionBeyondAnyFace",
                          {"C60:1,7,9,11,13,15,18,20,22,24,26,99999999"},
                          "endohedral: CAGE 'C60:1,7,9,11,13,15,18,20,22,24,26,99999999': the "
                          "pentagon positions must rise, from 1 to at most 32\n"},
        IsomerRefusalCase{"LongLabel",
                          {"C60-" + std::string(300, '7') + "x"},
                          "endohedral: CAGE 'C60-" + std::string(196, '7') +
                              "\xE2\x80\xA6' is not a cage's label (see --list) or an existing "
                              "XYZ file\n"},
        // Far past any path's length, and within what the Windows tests' command shell
        // passes on (8191 characters).
        IsomerRefusalCase{"VeryLongLabel",
                          {std::string(5000, 'C')},
                          "endohedral: CAGE '" + std::string(200, 'C') +
                              "\xE2\x80\xA6' is not a cage's label (see --list) or an existing "
                              "XYZ file\n"},
        IsomerRefusalCase{
            "WrongGroup",
            {"D2(1812)-C60"},
            "endohedral: CAGE 'D2(1812)-C60': isomer 1812 of C60 (general numbering) is "
            "Ih, not D2\n"},
        IsomerRefusalCase{
            "WrongGroupInBothNumberings",
            {"D2(1)-C60"},
            "endohedral: CAGE 'D2(1)-C60': isomer 1 of C60 is Ih in the IPR numbering "
            "and D5d in the general one, not D2\n"},
        IsomerRefusalCase{
            "GroupOfSeveral",
            {"D2d-C84"},
            "endohedral: CAGE 'D2d-C84': 2 IPR isomers of C84 have the point group D2d: "
            "D2d(4)-C84, D2d(23)-C84; give its number\n"},
        IsomerRefusalCase{"GroupOfNone",
                          {"I-C60"},
                          "endohedral: CAGE 'I-C60': no isomer of C60 has the point group I\n"},
        IsomerRefusalCase{"GroupInTheWrongCase",
                          {"ih-C80"},
                          "endohedral: CAGE 'ih-C80': the point group is written Ih\n"},
        IsomerRefusalCase{"SpiralThatDoesNotClose",
                          {"C60:1,2,3,4,5,6,7,8,9,10,11,12"},
                          "endohedral: CAGE 'C60:1,2,3,4,5,6,7,8,9,10,11,12': the spiral does not "
                          "close: it fails at face 13 of 32\n"},
        IsomerRefusalCase{"SpiralOutOfOrder",
                          {"C60:7,1,9,11,13,15,18,20,22,24,26,32"},
                          "endohedral: CAGE 'C60:7,1,9,11,13,15,18,20,22,24,26,32': the pentagon "
                          "positions must rise, from 1 to at most 32\n"},
        IsomerRefusalCase{
            "SpiralOfElevenPositions",
            {"C60:1,7,9,11,13,15,18,20,22,24,26"},
            "endohedral: CAGE 'C60:1,7,9,11,13,15,18,20,22,24,26': a spiral is twelve "
            "pentagon positions with commas between (C60:1,7,9,11,13,15,18,20,22,24,26,32)\n"},
        // Refused at once: searches that could not end in reasonable time, and groups that
        // no isomer of the size has.
        IsomerRefusalCase{"FirstIprIsomerOfALargeSize",
                          {"C300-1"},
                          "endohedral: CAGE 'C300-1': finding IPR isomer 1 of C300 in spiral "
                          "order takes a search of some 6 hours; give the cage by its spiral "
                          "(C300:p1,...,p12)\n"},
        IsomerRefusalCase{"GroupOfALargeSize",
                          {"D2-C200"},
                          "endohedral: CAGE 'D2-C200': C200 has about 1.57e+07 IPR isomers, too "
                          "many to search (some 5 days); give the cage by its number or its "
                          "spiral (C200:p1,...,p12)\n"},
        IsomerRefusalCase{"IcosahedralGroupOfNoIsomer",
                          {"Ih-C140"},
                          "endohedral: CAGE 'Ih-C140': no isomer of C140 has the point group "
                          "Ih\n"},
        IsomerRefusalCase{"ChiralIcosahedralGroupOfNoIsomer",
                          {"I-C100"},
                          "endohedral: CAGE 'I-C100': no isomer of C100 has the point group I\n"},
        IsomerRefusalCase{
            "TooLargeToNumber",
            {"C380-1"},
            "endohedral: CAGE 'C380-1': the isomers of C380 cannot be numbered in spiral "
            "order, since from C380 on some have no face spiral; give the cage by its "
            "spiral (C380:p1,...,p12)\n"},
        IsomerRefusalCase{
            "GuestLabel",
            {"C240", "C23-1"},
            "endohedral: GUEST 'C23-1': no fullerene has 23 atoms (C<N> needs an even N "
            "of at least 20, not 22)\n"},
        IsomerRefusalCase{
            "ListOfNoSize",
            {"--list", "C22"},
            "endohedral: --list takes nothing, or a size whose isomers it lists: C<N>, "
            "N even, from 20 to 378, not 22 (C84)\nTry 'endohedral --help'.\n"},
        IsomerRefusalCase{"ListOfTooManyIsomers",
                          {"--list", "C130"},
                          "endohedral: --list C130: C130 has about 3.64e+06 isomers, too many to "
                          "list (some 20 minutes); --ipr lists the IPR ones alone\n"},
        IsomerRefusalCase{"IprListOfTooManyIsomers",
                          {"--list", "C378", "--ipr"},
                          "endohedral: --list C378: C378 has about 5.35e+10 IPR isomers, too many "
                          "to list (some 4383 years)\n"},
        IsomerRefusalCase{"IprWithoutList",
                          {"--ipr", "C60"},
                          "endohedral: --ipr goes with --list C<N>\nTry 'endohedral --help'.\n"}),
    [](const testing::TestParamInfo<IsomerRefusalCase>& info) { return info.param.name; });

// A guest too large for its cage fails the run with status 1, not status 2 as a refused label
// does. rfind(..., 0) == 0 only checks that the error starts with this text.
TEST(IsomerRun, NestedGuestThatDoesNotFitIsRefused) {
  ShippedWorkspace workspace;
  const RunResult result = workspace.run("", {"C540", "C240@C60"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(
      result.standardError.rfind("endohedral: GUEST 'C240@C60': C240 does not fit inside C60", 0),
      0u)
      << result.standardError;
  EXPECT_EQ(result.standardOutput, "");
}

// A file whose name has an '@' is read as the file it is, not as nested guests.
TEST(IsomerRun, AFileNamedWithAnAtIsAFile) {
  ShippedWorkspace workspace;
  workspace.writeFile("He@C60.xyz", "1\nhelium\nHe 0 0 0\n");
  const RunResult result = workspace.run("", {"C240", "He@C60.xyz"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  // 241 atoms are the 240 of C240 and the one helium atom of the file, not a nested C60.
  EXPECT_EQ(linesOf(result.standardOutput)[0], "241");
}

// The listing holds a header and one line for each of the 1812 isomers, in general spiral order.
// Each line gives the general number, the IPR number or "-", the group, the pairs, the shell, the
// gap and the spiral. Isomer 1812 is the single IPR one.
TEST(IsomerList, ListsEveryIsomerOfASizeInSpiralOrder) {
  Workspace workspace;
  const RunResult result = workspace.run("", {"--list", "C60"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  // Standard error must stay empty when the output is not a terminal.
  EXPECT_EQ(result.standardError, "");  // no progress in a pipe
  const std::vector<std::string> lines = linesOf(result.standardOutput);
  ASSERT_EQ(lines.size(), 1813u);
  EXPECT_EQ(lines[0], "general  IPR    group pairs shell         gap    spiral");
  EXPECT_EQ(lines[1],
            "1        -      D5d   20    partly-filled 0.0000 1,2,3,4,5,6,27,28,29,30,31,32");
  EXPECT_EQ(lines[1812],
            "1812     1      Ih    0     closed        0.7566 1,7,9,11,13,15,18,20,22,24,26,32");
}

// A header and 24 IPR isomers of C84 make 25 lines. Line k holds IPR isomer k, and its
// general-number column is "-".
TEST(IsomerList, ListsTheIprIsomersAlone) {
  Workspace workspace;
  const RunResult result = workspace.run("", {"--list", "C84", "--ipr"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::vector<std::string> lines = linesOf(result.standardOutput);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[22].substr(0, 26), "-        22     D2    0   ");
  EXPECT_EQ(lines[24].substr(0, 26), "-        24     D6h   0   ");
}

// The index of a size is checked when read: a damaged, cut or foreign one is made anew, and
// the run gives the same answer as with none.
TEST(IsomerIndexFile, ADamagedIndexIsMadeAnew) {
  // The first run makes the C50 index. Each damaged form is then written over it: one bit flipped
  // in the middle, the last 7 bytes cut, C48's index, plain text, and an empty file. Every run
  // must print the same listing and rewrite the index byte for byte as the first run made it.
  Workspace workspace;
  const std::vector<std::string> list = {"--list", "C50"};
  const RunResult first = workspace.run("", list);
  ASSERT_EQ(first.exitStatus, 0) << first.standardError;
  const fs::path index = indexFile(workspace, "C50-all.isomers");
  const std::string good = readBytes(index);
  // Makes sure the index is big enough that the flipped byte and the 7 cut bytes fall within its
  // content.
  ASSERT_GT(good.size(), 100u);
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  // C48's index is well formed for its own size, so it stands as a foreign index for C50.
  ASSERT_EQ(workspace.run("", {"--list", "C48"}).exitStatus, 0);
  const std::string foreign = readBytes(indexFile(workspace, "C48-all.isomers"));
  for (const std::string& damaged : {flipped, good.substr(0, good.size() - 7), foreign,
                                     std::string("not an index"), std::string()}) {
    writeAll(index, damaged);
    const RunResult again = workspace.run("", list);
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_EQ(again.standardOutput, first.standardOutput);
    EXPECT_EQ(readBytes(index), good);
  }
}

#if !defined(_WIN32)
// What the cache folder holds under an index's name and is no index of the program's is
// passed over unread, without waiting: a FIFO that no one writes, a folder, a device, a
// sparse file larger than any index of the size.
TEST(IsomerIndexFile, WhatIsNoRegularIndexFileIsPassedOver) {
  // Unix only, because it uses mkfifo, symbolic links and /dev/zero.
  Workspace workspace;
  const fs::path folder = workspace.cacheFolder() / "endohedral";
  fs::create_directories(folder);
  // Opening a FIFO with no writer for reading blocks until a writer comes, so a run that opened it
  // plainly would hang here.
  ASSERT_EQ(mkfifo((folder / "C50-all.isomers").c_str(), 0600), 0);
  fs::create_directory(folder / "C52-all.isomers");
  // /dev/zero reads as zeros without end, so reading the link would never reach the end of a file.
  fs::create_symlink("/dev/zero", folder / "C54-all.isomers");
  { std::ofstream sparse(folder / "C56-all.isomers", std::ios::binary); }
  // 8 << 30 bytes is 8 GiB with no blocks behind it, larger than any index of the size.
  fs::resize_file(folder / "C56-all.isomers", std::uintmax_t{8} << 30);
  for (const char* size : {"C50", "C52", "C54", "C56"}) {
    const RunResult result = workspace.run("", {"--list", size});
    EXPECT_EQ(result.exitStatus, 0) << size << ": " << result.standardError;
    // More than 10 lines shows the listing was made in full, whatever stood at the index's name.
    EXPECT_GT(linesOf(result.standardOutput).size(), 10u) << size;
  }
  // The FIFO, the link and the sparse file are replaced by the index; a folder stays.
  EXPECT_TRUE(fs::is_regular_file(folder / "C50-all.isomers"));
  EXPECT_TRUE(fs::is_directory(folder / "C52-all.isomers"));
  // symlink_status looks at the name itself, not at /dev/zero, so the link has become a regular
  // file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "C54-all.isomers")));
  // The sparse file was replaced by a real index of modest size.
  EXPECT_LT(fs::file_size(folder / "C56-all.isomers"), 100000u);
}

// The temporary files of a killed program are removed by the next that keeps an index
// there: only the program's own names, only of a process that is gone.
TEST(IsomerIndexFile, LeftoversOfKilledProgramsAreRemoved) {
  // Leftover names have the form ".C<N>-all.isomers.<pid>.0"; only those of C50 with a pid that is
  // gone may be removed.
  Workspace workspace;
  const fs::path folder = workspace.cacheFolder() / "endohedral";
  fs::create_directories(folder);
  // A child that exits at once and is reaped gives a pid that belongs to no running process.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string ofGone = ".C50-all.isomers." + std::to_string(gone) + ".0";
  // The test's own pid stands for a live process, so its leftover must stay.
  const std::string ofRunning = ".C50-all.isomers." + std::to_string(getpid()) + ".0";
  // The leftovers cover a gone pid, a running pid, a pid that is not a number, another size's
  // leftover, and a file with an unrelated name; each gets some bytes.
  for (const std::string& name :
       {ofGone, ofRunning, std::string(".C50-all.isomers.x.0"),
        std::string(".C52-all.isomers.") + std::to_string(gone) + ".0", std::string("notes.txt")})
    writeAll(folder / name, "partial");
  ASSERT_EQ(workspace.run("", {"--list", "C50"}).exitStatus, 0);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files.insert(entry.path().filename().string());
  // Only the gone process's C50 leftover is removed, and the new index is added.
  EXPECT_EQ(files, (std::set<std::string>{"C50-all.isomers", ofRunning, ".C50-all.isomers.x.0",
                                          ".C52-all.isomers." + std::to_string(gone) + ".0",
                                          "notes.txt"}));
}

// Two programs that make the same index at once leave a good one, and no stray files.
TEST(IsomerIndexFile, TwoProgramsMakingOneIndexLeaveAGoodOne) {
  Workspace workspace;
  // RLIM_INFINITY sets no file-size limit. Both runs are started before either is waited on, so
  // they build the C56 index at the same time.
  const StartedRun one = workspace.start("", RLIM_INFINITY, {"--list", "C56"});
  const StartedRun two = workspace.start("", RLIM_INFINITY, {"--list", "C56"});
  ASSERT_NE(one.pid(), two.pid());
  const RunResult first = one.wait(), second = two.wait();
  ASSERT_EQ(first.exitStatus, 0) << first.standardError;
  ASSERT_EQ(second.exitStatus, 0) << second.standardError;
  EXPECT_EQ(first.standardOutput, second.standardOutput);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(workspace.cacheFolder() / "endohedral"))
    files.insert(entry.path().filename().string());
  // Neither run's temporary file remains; only the index is left.
  EXPECT_EQ(files, std::set<std::string>{"C56-all.isomers"});
  // A third run, which reads the kept index, must print the same listing.
  EXPECT_EQ(workspace.run("", {"--list", "C56"}).standardOutput, first.standardOutput);
}
#endif

}  // namespace
