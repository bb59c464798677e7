/*
 * Checks the command-line parser and the usage text against the option table kOptions. Each test
 * turns a list of words into an argument vector through parse, runs parseArguments, and compares
 * the fields of Options or the exact Message text. Parameterised suites run tables of accepted and
 * refused command lines, and CaseName labels each instance from its name field. The usage and
 * document tests loop over kOptions up to kOptionCount. A row added to the table must therefore
 * appear in formatUsage's output and be named in every document listed by the OptionDocuments
 * cases.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"

namespace {

// The three results of one parseArguments call. The message is read where ok is false, or streamed
// after a failed assertion to explain it.
struct Parsed {
  bool ok;
  Options options;
  Message message;
};

// Each call replaces the words of the previous call, so the pointers in an earlier Parsed are left
// dangling. Each test reads one result before it parses again.
Parsed parse(std::vector<std::string> words) {
  static std::vector<std::string> kept;  // the options point into the words
  kept = std::move(words);
  std::vector<char*> arguments;
  // word.data() points into each string's own buffer, which stays where it is until kept is
  // assigned again.
  for (std::string& word : kept) arguments.push_back(word.data());
  Parsed parsed;
  // The count covers the words alone, with no program name in front. The tests depend on this:
  // parse({"C60"}) succeeds with C60 as the cage, so the first word is read as an argument.
  parsed.ok = parseArguments(static_cast<int>(arguments.size()), arguments.data(), parsed.options,
                             parsed.message);
  return parsed;
}

// Turns a null option pointer into an empty string. EXPECT_EQ then compares and prints text, not
// addresses.
std::string orEmpty(const char* text) { return text == nullptr ? "" : text; }

TEST(CommandLine, CageGuestAndEveryOptionInAnyOrder) {
  // --at consumes the next word as its value, so the leading dash of -0.4,0,1.9 does not make it
  // an option. The first plain word is the cage and the second the guest, whatever options lie
  // between them.
  const Parsed parsed =
      parse({"--at", "-0.4,0,1.9", "C82-9", "-o", "La_C82.xyz", "La", "--format=block"});
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_EQ(parsed.options.action, Action::kBuild);
  EXPECT_EQ(orEmpty(parsed.options.cage), "C82-9");
  EXPECT_EQ(orEmpty(parsed.options.guest), "La");
  EXPECT_EQ(orEmpty(parsed.options.output), "La_C82.xyz");
  EXPECT_EQ(parsed.options.format, AtomFormat::kBlock);
  // placed records that --at was given. It stays false by default, as the next test shows.
  EXPECT_TRUE(parsed.options.placed);
  EXPECT_DOUBLE_EQ(parsed.options.at.x, -0.4);
  EXPECT_DOUBLE_EQ(parsed.options.at.y, 0.0);
  EXPECT_DOUBLE_EQ(parsed.options.at.z, 1.9);
}

TEST(CommandLine, DefaultsAreTheEmptyCageAtItsCentroidAsXyzOnStandardOutput) {
  const Parsed parsed = parse({"C60"});
  ASSERT_TRUE(parsed.ok);
  // A null guest or output means none was given. For output, that means standard output.
  EXPECT_EQ(parsed.options.guest, nullptr);
  EXPECT_EQ(parsed.options.output, nullptr);
  EXPECT_FALSE(parsed.options.placed);
  EXPECT_EQ(parsed.options.format, AtomFormat::kXyz);
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
  // After "--", words that begin with dashes are names, so both the cage and the guest keep their
  // dashes.
  const Parsed parsed = parse({"--", "-cage.xyz", "--guest.xyz"});
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_EQ(orEmpty(parsed.options.cage), "-cage.xyz");
  EXPECT_EQ(orEmpty(parsed.options.guest), "--guest.xyz");
}

// "-" names the standard streams: output for -o, input for CAGE or GUEST.
TEST(CommandLine, DashIsStandardOutputForOutputAndStandardInputForANameOnce) {
  // The three orders are: -o - after the names, the joined --output=- first, and a second -o
  // replacing an earlier x.xyz. The last case shows that the last -o wins.
  for (const std::vector<std::string>& words : {
           std::vector<std::string>{"C60",  "Na", "-o", "-"},
           {          "--output=-", "C60", "Na"    },
           { "-o",   "x.xyz",  "-o",      "-", "C60"}
  }) {
    const Parsed parsed = parse(words);
    ASSERT_TRUE(parsed.ok) << parsed.message.text;
    // "-" as the output leaves output null, the same as giving no -o at all.
    EXPECT_EQ(parsed.options.output, nullptr) << words[0];
  }
  const Parsed fromInput = parse({"-", "-o", "out.xyz"});
  ASSERT_TRUE(fromInput.ok) << fromInput.message.text;
  EXPECT_EQ(orEmpty(fromInput.options.cage), "-");
  EXPECT_EQ(orEmpty(fromInput.options.output), "out.xyz");
  // A single "-" may stand for the guest as well as the cage. A second "-" is refused in the table
  // of refused lines.
  const Parsed guestFromInput = parse({"C60", "-"});
  ASSERT_TRUE(guestFromInput.ok) << guestFromInput.message.text;
  EXPECT_EQ(orEmpty(guestFromInput.options.guest), "-");
}

// An axis is a direction: its components may be of any size a double holds.
TEST(CommandLine, AxesOfAnySizeAreTaken) {
  // 1e-200 and 1e150 are accepted, while 1e-400 and 1e400 are refused further down. An axis is
  // bounded only by what a double holds, unlike --at coordinates and angles, which stop at 1e+06.
  const Parsed parsed =
      parse({"--rotate", "1e-200,0,0,90", "--rotate", "1e150,0,0,30", "C240", "C60"});
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_EQ(parsed.options.turns[0].axis.x, 1e-200);
  EXPECT_EQ(parsed.options.turns[1].axis.x, 1e150);
}

TEST(CommandLine, TurnsOfTheGuestInTheOrderGiven) {
  // "z,30" names an axis by its letter with one angle, and "1,1,0,-45" gives X,Y,Z then the angle.
  // The value "0012" shows that leading zeros are allowed in --orientations.
  const Parsed parsed = parse({"--align", "--rotate", "z,30", "C80", "Sc3N.xyz",
                               "--rotate=1,1,0,-45", "--orientations", "0012"});
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_TRUE(parsed.options.align);
  // turnCount counts the --rotate options, and turns keeps them in the order given, before and
  // after the names.
  ASSERT_EQ(parsed.options.turnCount, 2);
  EXPECT_EQ(parsed.options.turns[0].axis.z, 1.0);
  EXPECT_EQ(parsed.options.turns[0].degrees, 30.0);
  // The second axis is kept as written: x and y both stay 1.0, not scaled to unit length.
  EXPECT_EQ(parsed.options.turns[1].axis.x, 1.0);
  EXPECT_EQ(parsed.options.turns[1].axis.y, 1.0);
  EXPECT_EQ(parsed.options.turns[1].degrees, -45.0);
  EXPECT_EQ(parsed.options.orientations, 12);
}

// One accepted command line with the action it must select. CaseName uses name to label the test
// instance.
struct ActionCase {
  const char* name;
  std::vector<std::string> words;
  Action action;
};

class Actions : public testing::TestWithParam<ActionCase> {};

// The order of the words does not matter. --help beats --version, --version beats --list, and
// --help still wins after a cage and guest are given.
TEST_P(Actions, HelpWinsOverVersionWhichWinsOverList) {
  const Parsed parsed = parse(GetParam().words);
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_EQ(parsed.options.action, GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(Words, Actions,
                         testing::Values(
                             ActionCase{
                                 "Help", {"--help"},
                                  Action::kHelp
},
                             ActionCase{"ShortHelp", {"-h"}, Action::kHelp},
                             ActionCase{"WindowsHelp", {"/?"}, Action::kHelp},
                             ActionCase{"HelpWithACage", {"C60", "Na", "--help"}, Action::kHelp},
                             ActionCase{"VersionThenHelp", {"--version", "--help"}, Action::kHelp},
                             ActionCase{"Version", {"--version"}, Action::kVersion},
                             ActionCase{
                                 "ListThenVersion", {"--list", "--version"}, Action::kVersion},
                             ActionCase{"List", {"--list"}, Action::kList}),
                         CaseName());

// One refused command line with the exact message parseArguments must leave.
struct WrongCase {
  const char* name;
  std::vector<std::string> words;
  std::string message;
};

// The ends of the messages that several cases share.
const std::string kExpectedTurn =
    ": expected AXIS,DEGREES: x, y, z or X,Y,Z (not all 0), then the angle";
const std::string kExpectedCount = ": expected a whole number from 1 to 10000";
// The message expected whenever a turning option meets a one-atom guest or no guest at all.
const char kTurnsSeveralAtoms[] =
    "--align, --rotate and --orientations turn a GUEST of several atoms: a molecule, cluster or "
    "cage";

class WrongCommandLines : public testing::TestWithParam<WrongCase> {};

// The whole message text is compared, so any change to the wording of an error must be made here
// too.
TEST_P(WrongCommandLines, SayWhatIsWrong) {
  const Parsed parsed = parse(GetParam().words);
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.message.text, GetParam().message);
}

// Coordinates must be exactly three comma-separated numbers with no spaces. Values too close to
// zero to be held as a double are refused rather than read as 0. A short option takes no =VALUE,
// an option without a value refuses one, and names must match exactly: --atom is not --at.
INSTANTIATE_TEST_SUITE_P(
    Words, WrongCommandLines,
    testing::Values(
        WrongCase{
            "NoCage", {"--at", "0,0,0"},
             "no CAGE given"
},
        WrongCase{"ThreeNames",
                  {"C60", "Na", "K"},
                  "unexpected argument 'K': give CAGE and at most one GUEST"},
        WrongCase{"UnknownOption", {"C60", "--centre"}, "unknown option '--centre'"},
        WrongCase{"UnknownShortOption", {"-x", "C60"}, "unknown option '-x'"},
        WrongCase{"OptionWithoutValue", {"C60", "-o"}, "option -o needs a value"},
        WrongCase{"EmptyOutput", {"C60", "--output="}, "--output needs a file name"},
        WrongCase{"TwoCoordinates",
                  {"--at", "1,2", "C60"},
                  "--at '1,2': expected X,Y,Z, three numbers in Angstrom"},
        WrongCase{"FourCoordinates",
                  {"--at=1,2,3,4", "C60"},
                  "--at '1,2,3,4': expected X,Y,Z, three numbers in Angstrom"},
        WrongCase{"SpacedCoordinates",
                  {"--at", "1, 2, 3", "C60"},
                  "--at '1, 2, 3': expected X,Y,Z, three numbers in Angstrom"},
        WrongCase{"WordForCoordinate",
                  {"--at", "0,0,x", "C60"},
                  "--at '0,0,x': expected X,Y,Z, three numbers in Angstrom"},
        WrongCase{
            "UnknownFormat", {"--format", "pdb", "C60"}, "--format 'pdb': expected xyz or block"},
        WrongCase{
            "ListWithACage",
            {"--list", "C60-1"},
            "--list takes nothing, or a size whose isomers it lists: C<N>, N even, from 20 to "
            "378, not 22 (C84)"},
        WrongCase{
            "ListWithTwo",
            {"--list", "C60", "Na"},
            "--list takes nothing, or a size whose isomers it lists: C<N>, N even, from 20 to "
            "378, not 22 (C84)"},
        WrongCase{"IprAlone", {"--ipr", "C60", "Na"}, "--ipr goes with --list C<N>"},
        WrongCase{"ShortNameWithEquals", {"-o=x.xyz", "C60"}, "unknown option '-o=x.xyz'"},
        WrongCase{"ValueForAnOptionWithout", {"--list=all"}, "unknown option '--list=all'"},
        WrongCase{"LongerName", {"--atom", "0,0,0", "C60"}, "unknown option '--atom'"},
        WrongCase{"ValueMissingAtTheEnd", {"C60", "--format"}, "option --format needs a value"},
        WrongCase{"RotateWithoutAngle",
                  {"--rotate", "x", "C80", "Sc3N.xyz"},
                  "--rotate 'x'" + kExpectedTurn},
        WrongCase{"RotateAboutNothing",
                  {"--rotate", "0,0,0,90", "C80", "Sc3N.xyz"},
                  "--rotate '0,0,0,90'" + kExpectedTurn},
        WrongCase{"CoordinateBeyondTheRange",
                  {"--at", "99999999,0,0", "C60", "He"},
                  "--at '99999999,0,0': 99999999 lies beyond 1e+06 Angstrom, the largest allowed"},
        WrongCase{"CoordinateThatUnderflows",
                  {"--at", "1e-400,0,0", "C60", "He"},
                  "--at '1e-400,0,0': 1e-400 is too near 0 to be held as a number (below "
                  "2.2e-308): write 0"},
        WrongCase{"AxisThatUnderflows",
                  {"--rotate", "0,1e-400,1,30", "C80", "Sc3N.xyz"},
                  "--rotate '0,1e-400,1,30': 1e-400 is too near 0 to be held as a number (below "
                  "2.2e-308): write 0"},
        WrongCase{"AxisThatOverflows",
                  {"--rotate", "1e400,0,0,30", "C80", "Sc3N.xyz"},
                  "--rotate '1e400,0,0,30': 1e400 lies beyond 1.79769e+308, the largest allowed"},
        WrongCase{"AngleBeyondTheRange",
                  {"--rotate", "x,1e7", "C80", "Sc3N.xyz"},
                  "--rotate 'x,1e7': 1e7 lies beyond 1e+06 degrees, the largest allowed"},
        WrongCase{"RotateAboutAWord",
                  {"--rotate", "w,90", "C80", "Sc3N.xyz"},
                  "--rotate 'w,90'" + kExpectedTurn},
        WrongCase{"NoOrientations",
                  {"--orientations", "0", "C80", "Sc3N.xyz"},
                  "--orientations '0'" + kExpectedCount},
        WrongCase{"TooManyOrientations",
                  {"--orientations", "10001", "C80", "Sc3N.xyz"},
                  "--orientations '10001'" + kExpectedCount},
        WrongCase{"OrientationsOfAFraction",
                  {"--orientations", "2.5", "C80", "Sc3N.xyz"},
                  "--orientations '2.5'" + kExpectedCount},
        WrongCase{"TurningOneAtom", {"--rotate", "z,30", "C82-9", "La"}, kTurnsSeveralAtoms},
        WrongCase{"TurningNoGuest", {"--align", "C60"}, kTurnsSeveralAtoms},
        WrongCase{"OrientationsAsBlocks",
                  {"--orientations", "3", "--format", "block", "C80", "Sc3N.xyz"},
                  "--orientations writes standard XYZ, not --format block"},
        WrongCase{"BothFromStandardInput",
                  {"-", "-"},
                  "CAGE and GUEST cannot both be read from standard input"}),
    CaseName());

// The usage text shows each row of the table: its names, its value and its help,
// at one column.
TEST(Usage, ShowsEveryOptionOfTheTable) {
  // formatUsage fills the buffer and returns true only if the whole text fits. 8192 bytes is
  // enough, while 600 is too few.
  char usage[8192];
  ASSERT_TRUE(formatUsage(usage, sizeof usage));
  const std::string text = usage;
  // rfind with position 0 can only match at the start, so this checks that the text begins with
  // the usage line.
  EXPECT_EQ(text.rfind("Usage: endohedral [OPTIONS] CAGE [GUEST]\n", 0), 0u);
  // These rows fix the layout. "  --at X,Y,Z" takes 12 characters and 9 spaces follow, so help
  // starts at column 21. Its wrapped continuation is indented by the same 21 spaces.
  for (const char* line :
       {"\n  --at X,Y,Z         put the guest at this point, in Angstrom, in the cage's\n"
        "                     frame (default: the cage's centroid)\n",
        "\n  -o, --output FILE  write FILE (default, and for -: standard output)\n",
        "\n  --format block     the atoms alone with CR LF line ends, as the menu writes them\n",
        "\n  -h, --help, /?     show this help\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // The first line of each help text, up to its first '\n' or all of it, must appear ending in a
  // newline. The formatter breaks a help text where the table does.
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    const std::string help = kOptions[i].help;
    EXPECT_NE(text.find(help.substr(0, help.find('\n')) + "\n"), std::string::npos)
        << kOptions[i].name;
  }
  // "command line." plus its newline is 14 characters, so this checks the very end of the text.
  EXPECT_EQ(text.substr(text.size() - 14), "command line.\n");
}

TEST(Usage, RefusesABufferTooSmall) {
  // At 600 bytes the text cannot fit, and formatUsage reports false.
  char usage[600];
  EXPECT_FALSE(formatUsage(usage, sizeof usage));
}

// Every name a document gives an option by, with its groff escapes and font
// changes taken out.
std::set<std::string> optionNamesIn(const std::string& text) {
  // Removes the groff font changes \fB, \fI, \fR and \fP, which could otherwise sit between a name
  // and the character before it.
  static const std::regex escapes(R"(\\f[BIRP])");
  std::string plain = std::regex_replace(text, escapes, "");
  // groff writes a minus as \-. Erasing only the backslash turns "\-\-at" into "--at". The search
  // resumes at the same index, which now holds the '-'.
  for (std::size_t at = plain.find("\\-"); at != std::string::npos; at = plain.find("\\-", at)) {
    plain.erase(at, 1);
  }
  // A name counts only after the start of the text, whitespace, a backtick, a quote, an opening
  // parenthesis or a comma, so a dash inside a word such as C82-9 is not taken. Later lines are
  // reached through the newline that \s matches. The name group stops at the first character that
  // is not a letter or dash, so "--format=block" yields "--format".
  static const std::regex name(R"((^|[\s`"(,])(--?[A-Za-z][A-Za-z-]*|/\?))");
  std::set<std::string> names;
  for (std::sregex_iterator it(plain.begin(), plain.end(), name), end; it != end; ++it) {
    // Group 2 is the name itself, without the character matched before it.
    names.insert((*it)[2]);
  }
  return names;
}

// One document to check. optionLine is the prefix that marks a line of its option list, and it is
// ignored when afterTp is set.
struct DocumentCase {
  const char* name;
  const char* path;
  const char* optionLine;  // how the lines of its list of options start
  bool afterTp;            // the line after each ".TP" instead
};

class OptionDocuments : public testing::TestWithParam<DocumentCase> {
protected:
  // text gathers the whole document for the naming test. listLines gathers only the lines of its
  // option list: each line after ".TP", or each line starting with optionLine.
  void SetUp() override {
    std::ifstream file(GetParam().path, std::ios::binary);
    // An ASSERT in SetUp ends the test before its body runs, so a missing document fails here.
    ASSERT_TRUE(file) << GetParam().path;
    std::string previous;
    // previous is assigned in the loop's step, after the body. Inside the body it therefore still
    // holds the line before the current one.
    for (std::string line; std::getline(file, line); previous = line) {
      text += line + "\n";
      const bool listed =
          GetParam().afterTp ? previous == ".TP" : line.rfind(GetParam().optionLine, 0) == 0;
      if (listed) listLines += line + "\n";
    }
  }
  std::string text;
  std::string listLines;  // the lines of its list of options
};

// Every option must appear somewhere in the document, under its long name or its short name. Its
// otherName is not required.
TEST_P(OptionDocuments, NameEveryOptionOfTheTable) {
  const std::set<std::string> named = optionNamesIn(text);
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    const OptionSpec& option = kOptions[i];
    EXPECT_TRUE(named.count(option.name) > 0 ||
                (option.shortName != nullptr && named.count(option.shortName) > 0))
        << option.name;
  }
}

// Every name in the document's option list must belong to the table under any of its three names.
// This catches documents that list options the parser does not know.
TEST_P(OptionDocuments, ListOnlyOptionsOfTheTable) {
  std::set<std::string> table;
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    for (const char* name : {kOptions[i].name, kOptions[i].shortName, kOptions[i].otherName}) {
      if (name != nullptr) table.insert(name);
    }
  }
  const std::set<std::string> listed = optionNamesIn(listLines);
  // Without this check, an optionLine that matches nothing would let the loop below pass with
  // nothing to test.
  EXPECT_FALSE(listed.empty()) << "no list of options found";
  for (const std::string& name : listed) EXPECT_EQ(table.count(name), 1u) << name;
}

// The manual is read by its .TP structure, so its empty optionLine is never used.
INSTANTIATE_TEST_SUITE_P(
    Documents, OptionDocuments,
    testing::Values(DocumentCase{"Readme", ENDOHEDRAL_SOURCE_DIR "/README.md", "- `-", false},
                    DocumentCase{"Manual", ENDOHEDRAL_SOURCE_DIR "/doc/endohedral.1.in", "", true},
                    DocumentCase{"WindowsReadme",
                                 ENDOHEDRAL_SOURCE_DIR "/doc/README-windows.txt.in", "  -", false},
                    DocumentCase{"WindowsManual",
                                 ENDOHEDRAL_SOURCE_DIR "/doc/endohedral-windows.txt.in", "    -",
                                 false}),
    CaseName());

}  // namespace
