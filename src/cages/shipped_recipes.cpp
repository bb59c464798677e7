// The shipped cage table's rows as the generator builds them.
#include "shipped_recipes.h"

#include "builders.h"

#include <array>
#include <variant>

namespace cages {

namespace {

// The two indices passed to goldberg().
struct Goldberg {
  int h, k;
};
// Marks the row built by c70().
struct C60WithBelt {};
using Pentagons = std::array<int, 12>;
using Recipe = std::variant<Goldberg, C60WithBelt, Pentagons>;

// The columns of one CAGE entry kept by the macro below; the other columns are dropped.
struct Row {
  const char* label;
  int atoms;
  PointGroup group;
  Recipe recipe;
};

#define GOLDBERG(h, k) \
  Goldberg { h, k }
#define C60_WITH_BELT \
  C60WithBelt {}
#define SPIRAL(...) \
  Pentagons { __VA_ARGS__ }
// Each CAGE line of shipped_cages.def expands to one Row. The GOLDBERG, C60_WITH_BELT and SPIRAL
// macros turn its recipe column into the matching variant alternative.
const Row rows[] = {
#define CAGE(label, isomer, menu, atoms, group, ipr, fused, closed, recipe, use) \
  {label, atoms, PointGroup::group, recipe},
#include "shipped_cages.def"
#undef CAGE
};
#undef SPIRAL
#undef C60_WITH_BELT
#undef GOLDBERG

}  // namespace

// Only Goldberg and C60WithBelt rows are built here; spiral rows are skipped. Each row's label and
// group are not used.
std::vector<Cage> startingCages() {
  std::vector<Cage> cages;
  for (const Row& row : rows) {
    if (const Goldberg* g = std::get_if<Goldberg>(&row.recipe))
      cages.push_back(goldberg(g->h, g->k));
    if (std::holds_alternative<C60WithBelt>(row.recipe)) cages.push_back(c70());
  }
  return cages;
}

// Built once, on the first call, as a function-local static; later calls return the same list in
// table order.
const std::vector<SpiralCage>& spiralCages() {
  static const std::vector<SpiralCage> cages = [] {
    std::vector<SpiralCage> list;
    for (const Row& row : rows) {
      if (const Pentagons* pentagons = std::get_if<Pentagons>(&row.recipe))
        list.push_back({
            row.label, {row.atoms, *pentagons},
             row.group
        });
    }
    return list;
  }();
  return cages;
}

}  // namespace cages
