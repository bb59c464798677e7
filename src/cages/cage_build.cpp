// The door into the cage builder, catching what it throws but memory running out.
#include "cage_build.h"

#include "bondorder.h"
#include "builders.h"
#include "from_spiral.h"
#include "workers.h"

#include <atomic>
#include <exception>
#include <new>
#include <stdexcept>

namespace cages {

// Wraps the cage builder for callers: buildCage copies a built cage's atoms and point group out
// and reports any exception but std::bad_alloc as false with its message, while huckelFrontiers
// shares the spirals among workers through one atomic counter.
bool buildCage(const FaceSpiral& spiral, BuiltCage& cage, std::string& why) {
  try {
    const Built built = cageFromSpiral("C" + std::to_string(spiral.atoms), spiral);
    cage.atoms.clear();
    for (const Vec3& a : built.cage.atoms) cage.atoms.push_back({a.x(), a.y(), a.z()});
    cage.group = built.cage.group;
    return true;
  } catch (const std::bad_alloc&) {
    // Rethrown so that running out of memory is never reported as a cage that cannot be built.
    throw;
  } catch (const std::exception& e) {
    why = e.what();
  }
  return false;
}

bool icosahedralSpiral(int atoms, FaceSpiral& spiral) {
  for (int h = 1; 20 * h * h <= atoms; ++h) {
    for (const int k : {0, h}) {
      // Only k of 0 or h is tried; for example, 80 atoms matches h = 2, k = 0.
      if (20 * (h * h + h * k + k * k) != atoms) continue;
      try {
        spiral = canonicalSpiral(dualOf(goldberg(h, k)));
        return true;
      } catch (const std::invalid_argument&) {
        return false;  // a cage without a face spiral, which the program cannot build
      }
    }
  }
  return false;
}

HuckelFrontier huckelFrontier(const Dual& dual) {
  const FrontierShell shell = frontierShell(cubicGraph(dual));
  return {shell.closed(), shell.gap};
}

void huckelFrontiers(const FaceSpiral* spirals, std::size_t count, HuckelFrontier* frontiers) {
  std::atomic<std::size_t> next{0};
  runOnWorkers([&] {
    Dual dual;
    WindUpFailure failure;
    // Each worker takes the next unclaimed index, so each spiral is handled by exactly one worker.
    for (std::size_t k; (k = next++) < count;) {
      windUp(spirals[k], dual, failure);
      frontiers[k] = huckelFrontier(dual);
    }
  });
}

}  // namespace cages
