// The dialogue as a user meets it: the built program run on typed answers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "case_name.h"
#include "workspace.h"

namespace {

// Menu number 1 picks C60, whose cage file is read from Input/C60.inp. The structure file puts the
// guest first at the origin, then copies the cage lines as they were typed. Every line ends in
// "\r\n", although the cage file used "\n".
TEST(Dialogue, OneRunPrintsTheMenuAndPromptsAndWritesTheStructureFile) {
  Workspace workspace;
  workspace.writeFile("Input/C60.inp", "C  3.484500  -0.694521  0.000000\nC  1.0  2.0  3.0\n");
  // Two answers, each ending in a line end: the menu number, then the guest symbol.
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(workspace.readFile("C60.xyz"),
            "Na  0.000000  0.000000  0.000000\r\n"
            "C  3.484500  -0.694521  0.000000\r\n"
            "C  1.0  2.0  3.0\r\n");
  // Only the new structure file is added beside the Input folder and its cage file.
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"Input", "Input/C60.inp", "C60.xyz"}));
}

TEST(Dialogue, ConsoleTextIsTwoHundredFiftySevenBytesWithSixLineEnds) {
  const std::string text = expectedConsoleOutput();
  // The console text is 257 bytes when each line end is one byte, and each of its six line ends
  // adds its extra bytes. With "\r\n" that gives 257 + 6 * 1 = 263.
  EXPECT_EQ(text.size(), 257 + 6 * (consoleLineEnd().size() - 1));
}

// Arguments make the command line: the menu is neither shown nor answered.
TEST(Dialogue, IsNotStartedWhenArgumentsAreGiven) {
  Workspace workspace;
  writeFixtureCages(workspace);
  // The typed answers would choose menu number 2. Because the arguments are given instead, no
  // C70.xyz may appear.
  const RunResult result = workspace.run("2\nHe\n", {"--help", "5", "Xe"});
  EXPECT_EQ(result.exitStatus, 0);
  // rfind at position 0 finds only a prefix, so this checks that the output starts with the usage
  // text.
  EXPECT_EQ(result.standardOutput.rfind("Usage: endohedral", 0), 0u) << result.standardOutput;
  EXPECT_EQ(result.standardError, "");
  EXPECT_FALSE(workspace.exists("C70.xyz"));
}

// One accepted way of answering, named for the test's label. Symbol is the guest as it must appear
// in the structure file, which is not always an element.
struct AnswerCase {
  const char* name;
  std::string input;
  const char* cage;  // the label of the cage chosen
  std::string symbol;
};

// Failures print a case by its name, not by its raw input bytes.
void PrintTo(const AnswerCase& answer, std::ostream* out) { *out << answer.name; }

class Answers : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, ChooseTheCageAndGuestAsTyped) {
  const AnswerCase& answer = GetParam();
  Workspace workspace;
  writeFixtureCages(workspace);
  const RunResult result = workspace.run(answer.input);
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  // Each fixture cage is a single carbon line that carries its own label. The copied line
  // therefore proves which cage the menu number chose.
  const std::string structureFile = std::string(answer.cage) + ".xyz";
  EXPECT_EQ(workspace.readFile(structureFile),
            guestLine(answer.symbol) + "C  " + answer.cage + "  1.000000\r\n");
  EXPECT_EQ(workspace.listing().count(structureFile), 1u);
  // 14 entries are the Input folder, twelve fixture cages and the one new structure file.
  EXPECT_EQ(workspace.listing().size(), 14u);  // Input, twelve cages, one structure file
}

// The cases show the reading rules. Both answers may share a line, and any ASCII white space may
// come before them. The number ends at its last digit, so "3Na" gives Na and "3.5" gives ".5".
// Leading zeros are decimal, so "010" is 10. Only the first word is taken as the symbol. The
// symbol is kept exactly as typed, in any case, even when it names no element, up to 255 bytes.
INSTANTIATE_TEST_SUITE_P(
    Forms, Answers,
    testing::Values(
        AnswerCase{"TwoLines", "3\nNa\n", "C80", "Na"},
        AnswerCase{"OneLineWithBlank", "3 Na\n", "C80", "Na"},
        AnswerCase{"NumberAndSymbolJoined", "3Na\n", "C80", "Na"},
        AnswerCase{"DecimalPointStartsTheSymbol", "3.5\n", "C80", ".5"},
        AnswerCase{"WhiteSpaceAndEmptyLinesBefore", " \t\n\n3\n\n \t Na\n", "C80", "Na"},
        AnswerCase{"EveryWhiteSpaceCharacter", " \t\n\v\f\r3 \t\n\v\f\rNa\r\n", "C80", "Na"},
        AnswerCase{"PlusSign", "+3\nNa\n", "C80", "Na"},
        AnswerCase{"LeadingZero", "03\nNa\n", "C80", "Na"},
        AnswerCase{"LeadingZeros", "003\nNa\n", "C80", "Na"},
        AnswerCase{"TwentyLeadingZeros", "000000000000000000003\nNa\n", "C80", "Na"},
        AnswerCase{"ZeroTenIsTen", "010\nNa\n", "C960", "Na"},
        AnswerCase{"FirstWordOnly", "12\n  Xe Kr\n", "C1280", "Xe"},
        AnswerCase{"SymbolAtEndOfInput", "1\nNa", "C60", "Na"},
        AnswerCase{"LowerCase", "1\nna\n", "C60", "na"},
        AnswerCase{"UpperCase", "1\nNA\n", "C60", "NA"},
        AnswerCase{"NotAnElement", "1\nQ1\n", "C60", "Q1"},
        AnswerCase{"LongestSymbol", "1\n" + std::string(255, 'x') + "\n", "C60",
                   std::string(255, 'x')},
        AnswerCase{"HighBytesAreNotWhiteSpace",
                   "1\nA\xa0"
                   "B\x85"
                   "C\xff\n",
                   "C60",
                   "A\xa0"
                   "B\x85"
                   "C\xff"},
        AnswerCase{"LastCage", "12\nLi\n", "C1280", "Li"}),
    CaseName());

// Error is the message expected after the "endohedral: " prefix on standard error.
struct RefusalCase {
  const char* name;
  std::string input;
  std::string error;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

// Every refusal still asks both questions, then says why on standard error,
// fails, and leaves the working directory exactly as it was.
TEST_P(Refusals, ReportOneLineAndTouchNoFile) {
  const RefusalCase& refusal = GetParam();
  Workspace workspace;
  writeFixtureCages(workspace);
  // An existing structure file for C60 must survive a refusal byte for byte.
  workspace.writeFile("C60.xyz", "an earlier structure file\n");
  // The listing is taken before the run so that any added or removed entry shows.
  const std::set<std::string> before = workspace.listing();
  const RunResult result = workspace.run(refusal.input);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  EXPECT_EQ(result.standardError, "endohedral: " + refusal.error + consoleLineEnd());
  EXPECT_EQ(workspace.listing(), before);
  EXPECT_EQ(workspace.readFile("C60.xyz"), "an earlier structure file\n");
}

// No digits could be read where the menu number stands.
const std::string kNoNumber = "no menu number given (choose 1 to 12)";
// The digits do not fit a 32-bit int.
const std::string kOutOfRange = "menu number out of range (choose 1 to 12)";

// A number that fits an int but names no cage is echoed as it was read. For example, "13" gives
// "no cage with menu number 13 (choose 1 to 12)".
std::string noCage(const std::string& number) {
  return "no cage with menu number " + number + " (choose 1 to 12)";
}

// The bounds of the menu number are shown here. "0x1" reads as 0 and stops at the x. 2147483647
// and -2147483648 fit and are echoed. One past either end is out of range, and so is 4294967297,
// which must not wrap to 1. The last case shows that the number is judged before an oversized
// symbol is.
INSTANTIATE_TEST_SUITE_P(
    MenuNumbers, Refusals,
    testing::Values(RefusalCase{"Letters", "Na\n1\n", kNoNumber},
                    RefusalCase{"PlusWithoutDigits", "+\nNa\n", kNoNumber},
                    RefusalCase{"MinusWithoutDigits", "-Na\n", kNoNumber},
                    RefusalCase{"HexPrefixIsZero", "0x1\nNa\n", noCage("0")},
                    RefusalCase{"NoInput", "", kNoNumber},
                    RefusalCase{"OnlyWhiteSpace", " \n\t\n", kNoNumber},
                    RefusalCase{"Zero", "0\nNa\n", noCage("0")},
                    RefusalCase{"MinusOne", "-1\nNa\n", noCage("-1")},
                    RefusalCase{"Thirteen", "13\nNa\n", noCage("13")},
                    RefusalCase{"LargestInt32", "2147483647\nNa\n", noCage("2147483647")},
                    RefusalCase{"SmallestInt32", "-2147483648\nNa\n", noCage("-2147483648")},
                    RefusalCase{"JustAboveInt32", "2147483648\nNa\n", kOutOfRange},
                    RefusalCase{"JustBelowInt32", "-2147483649\nNa\n", kOutOfRange},
                    RefusalCase{"WouldWrapToOne", "4294967297\nNa\n", kOutOfRange},
                    RefusalCase{"ThirtyDigits", std::string(30, '9') + "\nNa\n", kOutOfRange},
                    RefusalCase{"NumberBeforeSymbolProblems", "13\n" + std::string(300, 'x'),
                                noCage("13")}),
    CaseName());

// A symbol of 256 bytes is refused where 255 were taken. The NUL case builds its string with an
// explicit length of 6 so that the NUL byte stays inside the input.
INSTANTIATE_TEST_SUITE_P(
    GuestSymbols, Refusals,
    testing::Values(
        RefusalCase{"InputEndsAfterTheNumber", "1", "no guest symbol given"},
        RefusalCase{"OnlyWhiteSpaceAfterTheNumber", "1\n \n\t\n", "no guest symbol given"},
        RefusalCase{"TooLong", "1\n" + std::string(256, 'x') + "\n",
                    "guest symbol longer than 255 characters"},
        RefusalCase{"FarTooLong", "1\n" + std::string(100000, 'x'),
                    "guest symbol longer than 255 characters"},
        RefusalCase{"NulByte", std::string("1\nN\0a\n", 6), "guest symbol contains a NUL byte"}),
    CaseName());

}  // namespace
