#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"

namespace {

struct Parsed {
  bool ok;
  Options options;
  Message message;
};

Parsed parse(std::vector<std::string> words) {
  static std::vector<std::string> kept;  // the options point into the words
  kept = std::move(words);
  std::vector<char*> arguments;
  for (std::string& word : kept) arguments.push_back(word.data());
  Parsed parsed;
  parsed.ok = parseArguments(static_cast<int>(arguments.size()), arguments.data(), parsed.options,
                             parsed.message);
  return parsed;
}

std::string orEmpty(const char* text) { return text == nullptr ? "" : text; }

TEST(CommandLine, CageGuestAndEveryOptionInAnyOrder) {
  const Parsed parsed =
      parse({"--at", "-0.4,0,1.9", "C82-9", "-o", "La_C82.xyz", "La", "--format=block"});
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_EQ(parsed.options.action, Action::kBuild);
  EXPECT_EQ(orEmpty(parsed.options.cage), "C82-9");
  EXPECT_EQ(orEmpty(parsed.options.guest), "La");
  EXPECT_EQ(orEmpty(parsed.options.output), "La_C82.xyz");
  EXPECT_EQ(parsed.options.format, AtomFormat::kBlock);
  EXPECT_TRUE(parsed.options.placed);
  EXPECT_DOUBLE_EQ(parsed.options.at.x, -0.4);
  EXPECT_DOUBLE_EQ(parsed.options.at.y, 0.0);
  EXPECT_DOUBLE_EQ(parsed.options.at.z, 1.9);
}

TEST(CommandLine, DefaultsAreTheEmptyCageAtItsCentroidAsXyzOnStandardOutput) {
  const Parsed parsed = parse({"C60"});
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.options.guest, nullptr);
  EXPECT_EQ(parsed.options.output, nullptr);
  EXPECT_FALSE(parsed.options.placed);
  EXPECT_EQ(parsed.options.format, AtomFormat::kXyz);
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
  const Parsed parsed = parse({"--", "-cage.xyz", "--guest.xyz"});
  ASSERT_TRUE(parsed.ok) << parsed.message.text;
  EXPECT_EQ(orEmpty(parsed.options.cage), "-cage.xyz");
  EXPECT_EQ(orEmpty(parsed.options.guest), "--guest.xyz");
}

struct ActionCase {
  const char* name;
  std::vector<std::string> words;
  Action action;
};

class Actions : public testing::TestWithParam<ActionCase> {};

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

struct WrongCase {
  const char* name;
  std::vector<std::string> words;
  const char* message;
};

class WrongCommandLines : public testing::TestWithParam<WrongCase> {};

TEST_P(WrongCommandLines, SayWhatIsWrong) {
  const Parsed parsed = parse(GetParam().words);
  EXPECT_FALSE(parsed.ok);
  EXPECT_STREQ(parsed.message.text, GetParam().message);
}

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
        WrongCase{"ListWithACage", {"--list", "C60"}, "--list takes no CAGE or GUEST"}),
    CaseName());

}  // namespace
