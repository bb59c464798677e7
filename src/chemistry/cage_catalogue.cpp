// The shipped cages found by menu number, by label and by size.
#include "cage_catalogue.h"

#include <cstdio>
#include <cstring>

namespace {

// The menu's rows come first, in menu order, so that a menu number indexes the table.
constexpr bool menuRowsLeadInOrder() {
  for (int k = 0; k < kCageCount; ++k) {
    if (kCageCatalogue[k].menuNumber != k + 1) return false;
  }
  return true;
}
static_assert(menuRowsLeadInOrder(), "the menu's cages lead the table, in menu order");

}  // namespace

const CageEntry* findCage(std::int32_t menuNumber) {
  if (menuNumber < 1 || menuNumber > kCageCount) return nullptr;
  return &kCageCatalogue[menuNumber - 1];
}

namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the part of text that equals the start of label, in any case,
// whatever the locale says.
std::size_t sharedStart(const char* text, const char* label) {
  std::size_t length = 0;
  while (text[length] != '\0' && lowerCase(text[length]) == lowerCase(label[length])) ++length;
  return length;
}

bool sameIgnoringCase(const char* text, const char* label) {
  const std::size_t length = sharedStart(text, label);
  return text[length] == '\0' && label[length] == '\0';
}

}  // namespace

const CageEntry* findCageByLabel(const char* text) {
  for (const CageEntry& cage : kCageCatalogue) {
    if (sameIgnoringCase(text, cage.cageLabel)) return &cage;
    if (cage.isomerLabel != nullptr && sameIgnoringCase(text, cage.isomerLabel)) return &cage;
  }
  return nullptr;
}

const char* isomerLabelOf(const CageEntry& cage) {
  if (cage.isomerLabel != nullptr) return cage.isomerLabel;
  return std::strchr(cage.cageLabel, '-') != nullptr ? cage.cageLabel : nullptr;
}

std::size_t cagesOfSize(const char* text, char* labels, std::size_t size) {
  std::size_t count = 0;
  labels[0] = '\0';
  for (const CageEntry& cage : kCageCatalogue) {
    const std::size_t length = sharedStart(text, cage.cageLabel);
    if (text[length] != '\0' || cage.cageLabel[length] != '-') continue;
    const std::size_t used = std::strlen(labels);
    std::snprintf(labels + used, size - used, "%s%s", count == 0 ? "" : ", ", cage.cageLabel);
    ++count;
  }
  return count;
}
