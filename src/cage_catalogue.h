// The carbon cages the program offers: the menu's twelve, in menu order, and
// every cage the command line takes by its label.
#ifndef ENDOHEDRAL_CAGE_CATALOGUE_H
#define ENDOHEDRAL_CAGE_CATALOGUE_H

#include <cstddef>
#include <cstdint>

struct CageEntry {
  std::int32_t menuNumber;        // what the menu prints before the cage
  const char* cageLabel;          // "C60": C and the carbon count
  const char* cageFilePath;       // "Input\C60.inp", relative to the working directory
  const char* structureFileName;  // "C60.xyz", in the working directory
};

constexpr int kCageCount = 12;

extern const CageEntry kCageCatalogue[kCageCount];

// The row for a menu number from 1 to kCageCount, or nullptr for any other.
const CageEntry* findCage(std::int32_t menuNumber);

// What the command line knows of a cage: the menu's twelve come first, in menu
// order, then the cages of endohedral research, each an isomer of its size.
struct CageDescription {
  const char* label;         // "C60", "C82-9": the size, and the isomer where the size has several
  const char* isomerLabel;   // "C60-1": another label, for a menu cage whose isomer has a number
  const char* cageFilePath;  // "Input\\C60.inp", found as the menu finds it
  const char* pointGroup;    // "Ih"
  bool isolatedPentagons;    // isomers are numbered among those with isolated pentagons, else among
                             // all
  bool closedShell;          // the neutral cage's Hückel frontier shell is filled
  const char* use;           // what endohedral studies build in it
};

extern const CageDescription kCageDescriptions[];
extern const std::size_t kCageDescriptionCount;

// The cage whose label or isomer label is text, in any case; nullptr for none.
const CageDescription* findCageByLabel(const char* text);

// The isomer label of a cage ("C60-1", "C82-9"), or nullptr where no number applies.
const char* isomerLabelOf(const CageDescription& cage);

// Writes to labels, a buffer of size bytes, the labels of the cages whose size
// text names when it names more than one ("C82" gives "C82-9, C82-7, C82-6");
// returns how many it names.
std::size_t cagesOfSize(const char* text, char* labels, std::size_t size);

#endif
