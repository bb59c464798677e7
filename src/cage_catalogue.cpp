/*
 * Holds two fixed tables of cages and the lookups over them: a twelve-row menu table reached by
 * menu number, and a longer description table searched by label without regard to ASCII case.
 * findCage indexes the menu table directly, so its rows must stay in menu-number order.
 * findCageByLabel and cagesOfSize both compare through sharedStart, which measures how much of the
 * text matches the start of a label; cagesOfSize uses it to pick the labels that are the text
 * followed by a hyphen.
 */
#include "cage_catalogue.h"

#include <cstdio>
#include <cstring>
#include <iterator>

// Row i must hold menuNumber i + 1, because findCage reaches a row by subtracting one from the
// number.
const CageEntry kCageCatalogue[kCageCount] = {
    {1,  "C60",   "Input\\C60.inp",   "C60.xyz"  },
    {2,  "C70",   "Input\\C70.inp",   "C70.xyz"  },
    {3,  "C80",   "Input\\C80.inp",   "C80.xyz"  },
    {4,  "C180",  "Input\\C180.inp",  "C180.xyz" },
    {5,  "C240",  "Input\\C240.inp",  "C240.xyz" },
    {6,  "C320",  "Input\\C320.inp",  "C320.xyz" },
    {7,  "C500",  "Input\\C500.inp",  "C500.xyz" },
    {8,  "C540",  "Input\\C540.inp",  "C540.xyz" },
    {9,  "C720",  "Input\\C720.inp",  "C720.xyz" },
    {10, "C960",  "Input\\C960.inp",  "C960.xyz" },
    {11, "C980",  "Input\\C980.inp",  "C980.xyz" },
    {12, "C1280", "Input\\C1280.inp", "C1280.xyz"},
};

const CageEntry* findCage(std::int32_t menuNumber) {
  // Bounds are checked before indexing: 12 gives the last row, while 0, negatives and 13 give
  // nullptr.
  if (menuNumber < 1 || menuNumber > kCageCount) return nullptr;
  return &kCageCatalogue[menuNumber - 1];
}

// The menu cages come first, then labels that carry a hyphenated isomer number; a null isomerLabel
// means the cage has no second label.
const CageDescription kCageDescriptions[] = {
    {"C60",       "C60-1", "Input\\C60.inp",       "Ih",  true,  true,  "Li, N, He, H2, H2O@C60" },
    {"C70",       "C70-1", "Input\\C70.inp",       "D5h", true,  true,  "He, H2@C70"             },
    {"C80",       "C80-7", "Input\\C80.inp",       "Ih",  true,  false, "Sc3N, Lu3N, La2@Ih-C80" },
    {"C180",      nullptr, "Input\\C180.inp",      "Ih",  true,  true,  "carbon onions"          },
    {"C240",      nullptr, "Input\\C240.inp",      "Ih",  true,  true,  "carbon onions"          },
    {"C320",      nullptr, "Input\\C320.inp",      "Ih",  true,  false, "carbon onions"          },
    {"C500",      nullptr, "Input\\C500.inp",      "Ih",  true,  false, "carbon onions"          },
    {"C540",      nullptr, "Input\\C540.inp",      "Ih",  true,  true,  "carbon onions"          },
    {"C720",      nullptr, "Input\\C720.inp",      "Ih",  true,  true,  "carbon onions"          },
    {"C960",      nullptr, "Input\\C960.inp",      "Ih",  true,  true,  "carbon onions"          },
    {"C980",      nullptr, "Input\\C980.inp",      "Ih",  true,  false, "carbon onions"          },
    {"C1280",     nullptr, "Input\\C1280.inp",     "Ih",  true,  false, "carbon onions"          },
    {"C82-9",     nullptr, "Input\\C82-9.inp",     "C2v", true,  true,
     "La, Gd, Y, Sc@C82: the metal on the C2 axis under a hexagon"                               },
    {"C82-7",     nullptr, "Input\\C82-7.inp",     "C3v", true,  false, "Er2@C82, Sc2C2@C82"     },
    {"C82-6",     nullptr, "Input\\C82-6.inp",     "Cs",  true,  true,  "the minor La@C82 isomer"},
    {"C84-23",    nullptr, "Input\\C84-23.inp",    "D2d", true,  true,  "Sc2C2@C84; empty C84"   },
    {"C84-22",    nullptr, "Input\\C84-22.inp",    "D2",  true,  true,  "empty C84"              },
    {"C80-6",     nullptr, "Input\\C80-6.inp",     "D5h", true,  false, "Sc3N, Lu3N@D5h-C80"     },
    {"C78-5",     nullptr, "Input\\C78-5.inp",     "D3h", true,  true,  "Sc3N@C78"               },
    {"C76-1",     nullptr, "Input\\C76-1.inp",     "D2",  true,  true,  "empty C76 (chiral)"     },
    {"C74-1",     nullptr, "Input\\C74-1.inp",     "D3h", true,  true,  "Ca, La@C74"             },
    {"C72-1",     nullptr, "Input\\C72-1.inp",     "D6d", true,  true,  "the IPR C72"            },
    {"C68-6140",  nullptr, "Input\\C68-6140.inp",  "D3",  false, true,  "Sc3N@C68"               },
    {"C66-4348",  nullptr, "Input\\C66-4348.inp",  "C2v", false, true,  "Sc2@C66"                },
    {"C72-10611", nullptr, "Input\\C72-10611.inp", "D2",  false, true,  "La2@C72"                },
};
// Counted from the initializer, so adding a row needs no other change.
const std::size_t kCageDescriptionCount = std::size(kCageDescriptions);

namespace {

// Folds ASCII capitals only, so the result never depends on the locale, unlike tolower.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the part of text that equals the start of label, in any case,
// whatever the locale says.
std::size_t sharedStart(const char* text, const char* label) {
  // A label's terminating NUL never equals a non-NUL text byte, so the loop also stops at the
  // label's end; "c82" against "C82-9" gives 3.
  std::size_t length = 0;
  while (text[length] != '\0' && lowerCase(text[length]) == lowerCase(label[length])) ++length;
  return length;
}

bool sameIgnoringCase(const char* text, const char* label) {
  const std::size_t length = sharedStart(text, label);
  // Both strings must end at the shared length, so "C8" does not match "C80" and "C80" does not
  // match "C80-6".
  return text[length] == '\0' && label[length] == '\0';
}

}  // namespace

const CageDescription* findCageByLabel(const char* text) {
  for (const CageDescription& cage : kCageDescriptions) {
    // Rows are scanned in table order and the first match is returned; "c60-1", for example,
    // matches the C60 row through its isomer label.
    if (sameIgnoringCase(text, cage.label)) return &cage;
    if (cage.isomerLabel != nullptr && sameIgnoringCase(text, cage.isomerLabel)) return &cage;
  }
  return nullptr;
}

const char* isomerLabelOf(const CageDescription& cage) {
  if (cage.isomerLabel != nullptr) return cage.isomerLabel;
  // Without a separate isomer label, the label itself serves when it has a hyphen ("C82-9"); a
  // bare size such as "C180" gives nullptr.
  return std::strchr(cage.label, '-') != nullptr ? cage.label : nullptr;
}

std::size_t cagesOfSize(const char* text, char* labels, std::size_t size) {
  std::size_t count = 0;
  // The buffer is an empty string even when nothing matches, so size must be at least 1.
  labels[0] = '\0';
  for (const CageDescription& cage : kCageDescriptions) {
    const std::size_t length = sharedStart(text, cage.label);
    // Only labels that are the text followed by '-' count: "C82" picks three rows, while "C80"
    // picks only "C80-6", since the row "C80" ends there.
    if (text[length] != '\0' || cage.label[length] != '-') continue;
    const std::size_t used = std::strlen(labels);
    // Appends after what is already written; snprintf truncates when the buffer is full, but count
    // still counts every match.
    std::snprintf(labels + used, size - used, "%s%s", count == 0 ? "" : ", ", cage.label);
    ++count;
  }
  return count;
}
