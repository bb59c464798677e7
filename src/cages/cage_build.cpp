// The door into the cage builder, catching what it throws.
#include "cage_build.h"

#include "bondorder.h"
#include "from_spiral.h"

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
    why = "out of memory";
  } catch (const std::exception& e) {
    why = e.what();
  }
  return false;
}

HuckelFrontier huckelFrontier(const Dual& dual) {
  const FrontierShell shell = frontierShell(cubicGraph(dual));
  return {shell.closed(), shell.gap};
}

}  // namespace cages
