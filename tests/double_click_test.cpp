// What a double-clicked program shows before its console closes, and how it
// waits for Enter.
#include "double_click.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "case_name.h"
#include "console.h"
#include "workspace.h"

namespace {

// The folder's bytes are passed through into the line unchanged. The atom count is printed as
// given.
TEST(WrittenLine, NamesTheFileTheMoleculeAndTheFolder) {
  char line[kWrittenLineSize];
  ASSERT_TRUE(formatWrittenLine(line, sizeof line, "C60.xyz", "Na", "C60", 61,
                                "C:\\Users\\zo\xC3\xAB\\Documents\\cages"));
  EXPECT_STREQ(line,
               "Wrote C60.xyz (Na@C60, 61 atoms) in C:\\Users\\zo\xC3\xAB\\Documents\\cages.");
}

// 40 bytes cannot hold the whole line, so the call returns false rather than printing a shortened
// line.
TEST(WrittenLine, RefusesABufferTooSmall) {
  char line[40];
  EXPECT_FALSE(formatWrittenLine(line, sizeof line, "C1280.xyz", "He", "C1280", 1281,
                                 "/home/someone/cages"));
}

// Bytes is the whole content of the file, and atoms is the count countAtoms must return.
struct AtomsCase {
  const char* name;
  std::string bytes;
  long atoms;
};

void PrintTo(const AtomsCase& atomsCase, std::ostream* out) { *out << atomsCase.name; }

class Atoms : public testing::TestWithParam<AtomsCase> {};

TEST_P(Atoms, AreTheLinesThatHoldText) {
  const Workspace workspace;
  workspace.writeFile("C60.xyz", GetParam().bytes);
  // Only lines with text count: empty lines are skipped, and a last line without a line end still
  // counts.
  EXPECT_EQ(countAtoms((workspace.directory() / "C60.xyz").u8string().c_str()), GetParam().atoms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Atoms,
    testing::Values(AtomsCase{"GuestAlone", "Na  0.000000  0.000000  0.000000\r\n", 1},
                    AtomsCase{"GuestAndTwoCarbons", "Na  0\r\nC  1\r\nC  2\r\n", 3},
                    AtomsCase{"LastLineWithoutLineEnd", "Na  0\r\nC  1", 2},
                    AtomsCase{"EmptyLinesDoNotCount", "Na  0\r\n\r\nC  1\r\n\r\n\r\n", 2},
                    AtomsCase{"Empty", "", 0}),
    CaseName());

TEST(Atoms, OfAMissingFileAreUnknown) {
  const Workspace workspace;
  // A file that cannot be read gives -1, which stays apart from the 0 of an empty file.
  EXPECT_EQ(countAtoms((workspace.directory() / "none.xyz").u8string().c_str()), -1);
}

struct WaitCase {
  const char* name;
  // The line end of the last answer itself is still unread here.
  std::string input;  // what stands after the last answer
  std::string left;   // what the wait must leave unread
};

void PrintTo(const WaitCase& waitCase, std::ostream* out) { *out << waitCase.name; }

class WaitForEnter : public testing::TestWithParam<WaitCase> {};

// waitForEnter first takes the rest of the answer's line, up to its line end, and then one more
// line. For example, with "\n\nlater" the first "\n" ends the answer line and the second is the
// Enter, so "later" is left. At end of input it returns without blocking.
TEST_P(WaitForEnter, TakesTheAnswersLineEndThenOneLine) {
  const Workspace workspace;
  workspace.writeFile("input", GetParam().input);
  // The file is opened in binary mode, so every byte, "\r" included, is seen as written.
  std::FILE* input = std::fopen((workspace.directory() / "input").string().c_str(), "rb");
  ASSERT_NE(input, nullptr);
  waitForEnter(input);
  std::string left;
  for (int c = std::getc(input); c != EOF; c = std::getc(input)) left += static_cast<char>(c);
  std::fclose(input);
  EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitForEnter,
    testing::Values(WaitCase{"Enter", "\n\nlater", "later"},
                    WaitCase{"RestOfTheAnswersLine", " more words\n\nlater", "later"},
                    WaitCase{"ALineTypedBeforeEnter", "\nsome text\nlater", "later"},
                    WaitCase{"EndOfInput", "", ""}, WaitCase{"EndOfInputAfterTheAnswer", "\n", ""}),
    CaseName());

// The tests run with their standard input redirected, never alone on a console.
TEST(StartedAloneOnConsole, IsNotSoUnderTheTests) { EXPECT_FALSE(startedAloneOnConsole()); }

}  // namespace
