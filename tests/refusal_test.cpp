/*
 * Checks which words typed by the user are taken for a chemical formula and which for a file name;
 * the two answers are checked separately, and the table's expected answers never make a word both.
 * The table expects a formula to need more than one atom, known elements written with a capital,
 * and a positive count that is not huge.
 */
#include "refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace {

struct WordCase {
  const char* name;
  const char* text;
  bool formula;
  bool file;
};

class Words : public testing::TestWithParam<WordCase> {};

TEST_P(Words, AreTakenForAFormulaOrAFileAsAChemistMeansThem) {
  EXPECT_EQ(isFormula(GetParam().text), GetParam().formula) << GetParam().text;
  EXPECT_EQ(looksLikeFile(GetParam().text), GetParam().file) << GetParam().text;
}

// The file cases show that a path separator of either platform, or a letter after the dot, marks a
// file, while a dot before a digit or at the end does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, Words,
    testing::Values(
        WordCase{"Nitride", "Sc3N", true, false}, WordCase{"Water", "H2O", true, false},
        WordCase{"Dimer", "La2", true, false}, WordCase{"Carbide", "Sc2C2", true, false},
        WordCase{"OneAtom", "La", false, false}, WordCase{"CarbonAlone", "C61", false, false},
        WordCase{"LowerCase", "sc3n", false, false}, WordCase{"NoSuchElement", "Qq2", false, false},
        WordCase{"DummyAtoms", "X2", false, false}, WordCase{"ZeroCount", "H0O", false, false},
        WordCase{"HugeCount", "H1234567", false, false},
        WordCase{"Extension", "La.xyz", false, true}, WordCase{"Path", "mols/H2O", false, true},
        WordCase{"WindowsPath", "mols\\H2O", false, true}, WordCase{"Fraction", ".5", false, false},
        WordCase{"NumberAfterTheDot", "C60.1", false, false},
        WordCase{"DotAtTheEnd", "La.", false, false}, WordCase{"Empty", "", false, false}),
    CaseName());

}  // namespace
