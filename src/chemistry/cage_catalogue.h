// The carbon cages the program ships: the menu's twelve, in menu order, then the
// cages of endohedral research that the command line takes by their labels. One
// table, cages/shipped_cages.def, lists them all.
#ifndef ENDOHEDRAL_CAGE_CATALOGUE_H
#define ENDOHEDRAL_CAGE_CATALOGUE_H

#include <cstddef>
#include <cstdint>

struct CageEntry {
  std::int32_t menuNumber;        // what the menu prints before the cage; 0: not on the menu
  const char* cageLabel;          // "C60", "C82-9": the size, and the isomer where the size
                                  // has several
  const char* isomerLabel;        // "C60-1": another label, for a menu cage whose isomer has a
                                  // number
  const char* cageFilePath;       // "Input\C60.inp", relative to the working directory
  const char* structureFileName;  // "C60.xyz", in the working directory
  const char* pointGroup;         // "Ih"
  bool isolatedPentagons;         // isomers are numbered among those with isolated pentagons,
                                  // else among all
  bool closedShell;               // the neutral cage's Hückel frontier shell is filled
  const char* use;                // what endohedral studies build in it
};

// Every shipped cage, the menu's first, in menu order.
inline constexpr CageEntry kCageCatalogue[] = {
#define CAGE(label, isomer, menu, atoms, group, ipr, fused, closed, recipe, use) \
  {menu, label, isomer, "Input\\" label ".inp", label ".xyz", #group, ipr, closed, use},
#include "shipped_cages.def"
#undef CAGE
};

constexpr std::size_t kShippedCageCount = sizeof kCageCatalogue / sizeof kCageCatalogue[0];

// The cages the menu offers: the rows with a menu number.
constexpr int kCageCount = [] {
  int count = 0;
  for (const CageEntry& cage : kCageCatalogue) count += cage.menuNumber > 0 ? 1 : 0;
  return count;
}();

// The row for a menu number from 1 to kCageCount, or nullptr for any other.
const CageEntry* findCage(std::int32_t menuNumber);

// The cage whose label or isomer label is text, in any case; nullptr for none.
const CageEntry* findCageByLabel(const char* text);

// The isomer label of a cage ("C60-1", "C82-9"), or nullptr where no number applies.
const char* isomerLabelOf(const CageEntry& cage);

// Writes to labels, a buffer of size bytes, the labels of the cages whose size
// text names when it names more than one ("C82" gives "C82-9, C82-7, C82-6");
// returns how many it names.
std::size_t cagesOfSize(const char* text, char* labels, std::size_t size);

#endif
