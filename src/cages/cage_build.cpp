// The door into the cage builder, catching what it throws but memory running out.
#include "cage_build.h"

#include "bondorder.h"
#include "from_spiral.h"
#include "workers.h"

#include <atomic>
#include <exception>
#include <new>

namespace cages {

bool buildCage(const FaceSpiral& spiral, BuiltCage& cage, std::string& why) {
  try {
    const Built built = cageFromSpiral("C" + std::to_string(spiral.atoms), spiral);
    cage.atoms.clear();
    for (const Vec3& a : built.cage.atoms) cage.atoms.push_back({a.x(), a.y(), a.z()});
    cage.group = built.cage.group;
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    why = e.what();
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
    for (std::size_t k; (k = next++) < count;) {
      windUp(spirals[k], dual, failure);
      frontiers[k] = huckelFrontier(dual);
    }
  });
}

}  // namespace cages
