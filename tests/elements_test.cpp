/*
 * Checks the element table and standardAtomSymbol, which turns typed bytes of a given length into
 * a symbol in standard case or refuses them. The table is checked for shape, uniqueness and order.
 * The case tests show which typed forms are taken: an element symbol in any case, or the dummy X.
 * Refused forms include the empty text, formulas, digits, other bytes, an embedded NUL, and any
 * letters that name no element.
 */
#include "elements.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "case_name.h"

namespace {

TEST(Elements, EveryElementFromHydrogenToOganessonOnceInStandardCase) {
  std::set<std::string> symbols;
  for (const char* symbol : kElementSymbols) {
    const std::size_t length = std::strlen(symbol);
    ASSERT_TRUE(length == 1 || length == 2) << symbol;
    EXPECT_TRUE(symbol[0] >= 'A' && symbol[0] <= 'Z') << symbol;
    if (length == 2) {
      EXPECT_TRUE(symbol[1] >= 'a' && symbol[1] <= 'z') << symbol;
    }
    symbols.insert(symbol);
  }
  // Equal sizes mean that no symbol appears twice, since the set drops duplicates.
  EXPECT_EQ(symbols.size(), static_cast<std::size_t>(kElementCount));
  // Atomic numbers that anchor the order: H 1, C 6, Na 11, La 57, Lu 71, Og 118.
  EXPECT_STREQ(kElementSymbols[0], "H");
  EXPECT_STREQ(kElementSymbols[5], "C");
  EXPECT_STREQ(kElementSymbols[10], "Na");
  EXPECT_STREQ(kElementSymbols[56], "La");
  EXPECT_STREQ(kElementSymbols[70], "Lu");
  EXPECT_STREQ(kElementSymbols[117], "Og");
}

TEST(Elements, EverySymbolIsTakenInAnyCase) {
  for (const char* symbol : kElementSymbols) {
    std::string lower = symbol;
    std::string upper = symbol;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& typed : {lower, upper}) {
      char standard[kAtomSymbolSize];
      // The length is passed explicitly, so the typed text need not end in a NUL.
      ASSERT_TRUE(standardAtomSymbol(typed.data(), typed.size(), standard)) << typed;
      EXPECT_STREQ(standard, symbol);
    }
  }
}

struct SymbolCase {
  const char* name;
  const char* typed;
  const char* standard;  // nullptr: refused
};

class Symbols : public testing::TestWithParam<SymbolCase> {};

TEST_P(Symbols, AreWrittenInStandardCaseOrRefused) {
  const SymbolCase& symbol = GetParam();
  // The buffer starts empty, so a wrong comparison never reads unset bytes.
  char standard[kAtomSymbolSize] = "";
  const bool taken = standardAtomSymbol(symbol.typed, std::strlen(symbol.typed), standard);
  ASSERT_EQ(taken, symbol.standard != nullptr);
  if (taken) {
    EXPECT_STREQ(standard, symbol.standard);
  }
}

// Only one letter, or an upper and a lower letter forming a known symbol, is taken. "Xx", "Uue",
// digits and non-ASCII bytes are all refused.
INSTANTIATE_TEST_SUITE_P(
    Typed, Symbols,
    testing::Values(SymbolCase{"MixedCase", "nA", "Na"}, SymbolCase{"Dummy", "x", "X"},
                    SymbolCase{"OneLetter", "c", "C"}, SymbolCase{"Empty", "", nullptr},
                    SymbolCase{"Formula", "Sc3N", nullptr}, SymbolCase{"NoElement", "Q", nullptr},
                    SymbolCase{"Placeholder", "Uue", nullptr},
                    SymbolCase{"LeftOfTheMenu", ":C60", nullptr},
                    SymbolCase{"FractionOfAMenuNumber", ".5", nullptr},
                    SymbolCase{"DummyPlusLetter", "Xx", nullptr},
                    SymbolCase{"EightBitBytes", "\xc3\xa9", nullptr},
                    SymbolCase{"DigitAfterLetter", "C1", nullptr}),
    CaseName());

TEST(Elements, ANulByteIsNoPartOfASymbol) {
  char standard[kAtomSymbolSize];
  // The length counts the NUL, so a NUL inside the given bytes refuses the symbol rather than
  // ending it early.
  EXPECT_FALSE(standardAtomSymbol("C\0", 2, standard));
  EXPECT_FALSE(standardAtomSymbol("\0a", 2, standard));
}

}  // namespace
