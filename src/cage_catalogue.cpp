#include "cage_catalogue.h"

#include <iterator>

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
  if (menuNumber < 1 || menuNumber > kCageCount) return nullptr;
  return &kCageCatalogue[menuNumber - 1];
}

const CageDescription kCageDescriptions[] = {
    {"C60",   "C60-1", "Input\\C60.inp",   "Ih",  true,  "Li, N, He, H2, H2O@C60"},
    {"C70",   "C70-1", "Input\\C70.inp",   "D5h", true,  "He, H2@C70"            },
    {"C80",   "C80-7", "Input\\C80.inp",   "Ih",  false, "Sc3N, Lu3N, La2@Ih-C80"},
    {"C180",  nullptr, "Input\\C180.inp",  "Ih",  true,  "carbon onions"         },
    {"C240",  nullptr, "Input\\C240.inp",  "Ih",  true,  "carbon onions"         },
    {"C320",  nullptr, "Input\\C320.inp",  "Ih",  false, "carbon onions"         },
    {"C500",  nullptr, "Input\\C500.inp",  "Ih",  false, "carbon onions"         },
    {"C540",  nullptr, "Input\\C540.inp",  "Ih",  true,  "carbon onions"         },
    {"C720",  nullptr, "Input\\C720.inp",  "Ih",  true,  "carbon onions"         },
    {"C960",  nullptr, "Input\\C960.inp",  "Ih",  true,  "carbon onions"         },
    {"C980",  nullptr, "Input\\C980.inp",  "Ih",  false, "carbon onions"         },
    {"C1280", nullptr, "Input\\C1280.inp", "Ih",  false, "carbon onions"         },
};
const std::size_t kCageDescriptionCount = std::size(kCageDescriptions);

namespace {

// Compares ASCII letters in any case, whatever the locale says.
bool sameIgnoringCase(const char* a, const char* b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a != '\0' && lower(*a) == lower(*b); ++a, ++b) {
  }
  return *a == '\0' && *b == '\0';
}

}  // namespace

const CageDescription* findCageByLabel(const char* text) {
  for (const CageDescription& cage : kCageDescriptions) {
    if (sameIgnoringCase(text, cage.label)) return &cage;
    if (cage.isomerLabel != nullptr && sameIgnoringCase(text, cage.isomerLabel)) return &cage;
  }
  return nullptr;
}
