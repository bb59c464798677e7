// The cost model of the isomer searches.
#include "search_cost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "isomer_counts.h"
#include "size_limits.h"

namespace {

// The last published count, and one twenty atoms before it, for growing the counts on.
struct Growth {
  int atoms;
  double count;
  double power;
};

Growth growthOf(bool isolatedPentagons) {
  const cages::IsomerCount& last = isolatedPentagons ? std::end(cages::kIsolatedPentagonIsomers)[-1]
                                                     : std::end(cages::kAllIsomers)[-1];
  const double lastCount = static_cast<double>(last.count);
  const double before =
      static_cast<double>(cages::publishedCount(last.atoms - 20, isolatedPentagons));
  return {last.atoms, lastCount,
          std::log(lastCount / before) / std::log(last.atoms / (last.atoms - 20.0))};
}

// Seconds the whole search of the size takes: for all isomers 2.6 µs for each isomer and
// atom (1.5 s for C70, 11 s for C84); for the IPR ones, whose search passes through the
// dead ends of fused pentagons, 0.84 ms an isomer up to C120 (0.37 s for C100, 9.1 s for
// C120), growing with the seventh power of the atoms beyond (60 s for C130).
double wholeSearchSeconds(int atoms, bool isolatedPentagons) {
  const double count = isomerCount(atoms, isolatedPentagons);
  if (!isolatedPentagons) return 2.6e-6 * count * atoms;
  return 8.4e-4 * count * std::pow(std::max(1.0, atoms / 120.0), 7.0);
}

// Seconds before the first IPR isomer of the size is reached: 0.07 s at C150, 5 s at C200,
// 31 s at C220, 2.3 times as long for every ten atoms more.
double secondsToTheFirstIprIsomer(int atoms) { return 4.9 * std::pow(2.3, (atoms - 200) / 10.0); }

}  // namespace

double isomerCount(int atoms, bool isolatedPentagons) {
  const long published = cages::publishedCount(atoms, isolatedPentagons);
  if (published >= 0) return static_cast<double>(published);
  const Growth growth = growthOf(isolatedPentagons);
  return growth.count * std::pow(static_cast<double>(atoms) / growth.atoms, growth.power);
}

SearchCost searchCost(int atoms, bool isolatedPentagons, long number) {
  const long published = cages::publishedCount(atoms, isolatedPentagons);
  const double all = isomerCount(atoms, isolatedPentagons);
  if (published >= 0 && number > published) return {0.0, 0.0};  // no such isomer: no search
  const double whole = wholeSearchSeconds(atoms, isolatedPentagons);
  // A size of few enough isomers is searched whole, and its index kept (isomer_index.h).
  if (number == 0 || (published >= 0 && published <= cages::kLargestWholeSearch))
    return {all, whole};
  const double share = std::min(1.0, static_cast<double>(number) / all);
  const double lead = isolatedPentagons ? secondsToTheFirstIprIsomer(atoms) : 0.0;
  return {share * all, lead + share * whole};
}

std::string spokenDuration(double seconds) {
  struct Unit {
    const char* name;
    double seconds;
  };
  constexpr Unit kUnits[] = {
      {"years",   365.25 * 86400},
      {"days",    86400         },
      {"hours",   3600          },
      {"minutes", 60            },
      {"seconds", 1             }
  };
  for (const Unit& unit : kUnits) {
    if (seconds >= 2 * unit.seconds || unit.seconds == 1) {
      char text[64];
      std::snprintf(text, sizeof text, "%.0f %s", seconds / unit.seconds, unit.name);
      return text;
    }
  }
  return "";
}
