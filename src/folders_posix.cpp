// The program's folders on POSIX systems: Linux names the executable in /proc,
// and the cages lie where the install layout puts them.
#include <cstring>

#include <unistd.h>

#include "folders.h"

namespace {

// Cuts the last name off an absolute path; the root keeps its separator.
bool cutLastName(char* path) {
  char* separator = std::strrchr(path, '/');
  if (separator == nullptr) return false;
  separator[separator == path ? 1 : 0] = '\0';
  return true;
}

}  // namespace

// Other systems than Linux do not tell.
bool executableFolder(char* folder, std::size_t size) {
  const ssize_t length = readlink("/proc/self/exe", folder, size);
  if (length <= 0 || static_cast<std::size_t>(length) >= size) return false;
  folder[length] = '\0';
  return cutLastName(folder);
}

bool installedCageFolder(char* folder, std::size_t size) {
  if (!executableFolder(folder, size)) return false;
  // Each "../" of the layout's relative path takes one folder off the
  // executable's, so that messages show the plain path.
  const char* relative = ENDOHEDRAL_INSTALLED_CAGES;
  for (; std::strncmp(relative, "../", 3) == 0; relative += 3) {
    if (!cutLastName(folder)) return false;
  }
  return appendToFolder(folder, size, '/', relative);
}

bool workingFolder(char* folder, std::size_t size) { return getcwd(folder, size) != nullptr; }
