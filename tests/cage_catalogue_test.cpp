/*
 * Checks the cage table against the menu the dialogue prints, against the label list the packages
 * carry, and through its three lookups. The rows are checked one by one: each row's number, label
 * and file names must agree with the menu and with each other, and carbon counts must rise.
 * findCage is probed at the borders of 1 to 12 and at the ends of int32. findCageByLabel and
 * cagesOfSize are probed with labels, isomer labels and bare sizes.
 */
#include "cage_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "dialogue.h"

namespace {

// The menu prints "k:Cnnn," (or "k:Cnnn " at a row's end); returns the label after "k:".
std::string menuLabelFor(int menuNumber) {
  const std::string menu = kMenuText;
  const std::string key = std::to_string(menuNumber) + ":";
  // A key such as "1:" also occurs inside "11:". The check on the byte before it skips that match,
  // because there the byte is '1'. The label ends at the next comma or space. An empty result
  // makes the caller's comparison fail.
  for (std::size_t at = menu.find(key); at != std::string::npos; at = menu.find(key, at + 1)) {
    const bool startsEntry = at == 0 || menu[at - 1] == ' ' || menu[at - 1] == '\n';
    if (!startsEntry) continue;
    const std::size_t begin = at + key.size();
    return menu.substr(begin, menu.find_first_of(", ", begin) - begin);
  }
  return "";
}

TEST(CageCatalogue, EveryRowAgreesWithTheMenuAndItsOwnLabel) {
  std::set<std::string> cageFiles, structureFiles;
  int previousCarbonCount = 0;
  for (int k = 1; k <= kCageCount; ++k) {
    const CageEntry& row = kCageCatalogue[k - 1];
    const std::string label = row.cageLabel;
    SCOPED_TRACE(label);
    EXPECT_EQ(row.menuNumber, k);
    EXPECT_EQ(label, menuLabelFor(k));
    EXPECT_EQ(std::string(row.cageFilePath), "Input\\" + label + ".inp");
    EXPECT_EQ(std::string(row.structureFileName), label + ".xyz");
    // Parsing the label and printing the number back rejects padded labels. For example, "C060"
    // parses to 60, which prints as "C60".
    const int carbonCount = std::stoi(label.substr(1));
    EXPECT_EQ("C" + std::to_string(carbonCount), label);  // no leading zeros
    EXPECT_GT(carbonCount, previousCarbonCount);
    previousCarbonCount = carbonCount;
    cageFiles.insert(row.cageFilePath);
    structureFiles.insert(row.structureFileName);
  }
  // Duplicate paths collapse in the sets, so these sizes equal kCageCount only when no two rows
  // share a file.
  EXPECT_EQ(cageFiles.size(), static_cast<std::size_t>(kCageCount));
  EXPECT_EQ(structureFiles.size(), static_cast<std::size_t>(kCageCount));
}

TEST(CageCatalogue, FirstAndLastRows) {
  EXPECT_STREQ(findCage(1)->cageLabel, "C60");
  EXPECT_STREQ(findCage(1)->cageFilePath, "Input\\C60.inp");
  EXPECT_STREQ(findCage(1)->structureFileName, "C60.xyz");
  EXPECT_STREQ(findCage(12)->cageLabel, "C1280");
  EXPECT_STREQ(findCage(12)->cageFilePath, "Input\\C1280.inp");
  EXPECT_STREQ(findCage(12)->structureFileName, "C1280.xyz");
}

class FindCageRange : public testing::TestWithParam<std::int32_t> {};

TEST_P(FindCageRange, YieldsTheRowInsideOneToTwelveAndNothingOutside) {
  const std::int32_t menuNumber = GetParam();
  const CageEntry* row = findCage(menuNumber);
  if (menuNumber >= 1 && menuNumber <= 12) {
    ASSERT_NE(row, nullptr);
    // The pointer must be the table's own row, not a copy holding equal fields.
    EXPECT_EQ(row, &kCageCatalogue[menuNumber - 1]);  // the constant row itself, no copy
  } else {
    EXPECT_EQ(row, nullptr);
  }
}

// Covers each border of 1 to 12 and its neighbours, plus the extremes of int32.
INSTANTIATE_TEST_SUITE_P(Borders, FindCageRange,
                         testing::Values(INT32_MIN, INT32_MIN + 1, -1, 0, 1, 2, 11, 12, 13,
                                         INT32_MAX - 1, INT32_MAX));

// The packages read the same table as the program (CMake reads its rows as text).
TEST(CageCatalogue, IsWhatThePackagesCarryMenuFirst) {
  std::string labels;
  for (const CageEntry& cage : kCageCatalogue) {
    // Joins labels in table order with "|" between them and none at the start, to match the list
    // the build passes in.
    labels += (labels.empty() ? "" : "|") + std::string(cage.cageLabel);
    EXPECT_EQ(cage.cageFilePath, "Input\\" + std::string(cage.cageLabel) + ".inp");
    EXPECT_EQ(cage.structureFileName, std::string(cage.cageLabel) + ".xyz");
  }
  EXPECT_EQ(labels, ENDOHEDRAL_CAGE_LABELS);
}

struct LabelCase {
  const char* name;
  const char* text;
  const char* label;  // nullptr: no cage
};

class Labels : public testing::TestWithParam<LabelCase> {};

TEST_P(Labels, NameOneCageInAnyCase) {
  const CageEntry* cage = findCageByLabel(GetParam().text);
  if (GetParam().label == nullptr) {
    EXPECT_EQ(cage, nullptr);
  } else {
    ASSERT_NE(cage, nullptr);
    EXPECT_STREQ(cage->cageLabel, GetParam().label);
  }
}

// "C80" is both a menu label and an isomer size, and it resolves to the menu cage. "C82" is the
// size of several isomers and names none. Matching ignores case, and partial or extended labels
// fail.
INSTANTIATE_TEST_SUITE_P(Texts, Labels,
                         testing::Values(LabelCase{"MenuLabel", "c1280", "C1280"},
                                         LabelCase{"MenuIsomerLabel", "C80-7", "C80"},
                                         LabelCase{"Isomer", "c82-9", "C82-9"},
                                         LabelCase{"SizeOfAMenuCageAndAnIsomer", "C80", "C80"},
                                         LabelCase{"SizeOfSeveralIsomers", "C82", nullptr},
                                         LabelCase{"PartOfALabel", "C8", nullptr},
                                         LabelCase{"LabelAndMore", "C60x", nullptr},
                                         LabelCase{"Empty", "", nullptr}),
                         [](const testing::TestParamInfo<LabelCase>& info) {
                           return info.param.name;
                         });

TEST(CageCatalogue, ASizeOfSeveralCagesNamesThemAll) {
  char labels[256];
  // cagesOfSize returns the count and writes the labels joined by ", ". With no match it writes an
  // empty string.
  EXPECT_EQ(cagesOfSize("c84", labels, sizeof labels), 2u);
  EXPECT_STREQ(labels, "C84-23, C84-22");
  EXPECT_EQ(cagesOfSize("C80", labels, sizeof labels), 1u);  // the menu's C80 is no isomer label
  EXPECT_EQ(cagesOfSize("C13", labels, sizeof labels), 0u);
  EXPECT_STREQ(labels, "");
}

}  // namespace
