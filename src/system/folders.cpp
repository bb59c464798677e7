// Joining folder paths, on either system.
#include "folders.h"

#include <cstdio>
#include <cstring>

// "/usr" with "bin" gives "/usr/bin"; the root "/" gives "/bin". When the result is cut short,
// false is returned and folder holds the cut path.
bool appendToFolder(char* folder, std::size_t size, char separator, const char* tail) {
  const std::size_t length = std::strlen(folder);
  const char between[] = {separator, '\0'};
  const char* joint = length > 0 && folder[length - 1] == separator ? "" : between;
  const int added = std::snprintf(folder + length, size - length, "%s%s", joint, tail);
  return added >= 0 && static_cast<std::size_t>(added) < size - length;
}
