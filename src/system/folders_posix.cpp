// The program's folders on POSIX systems: Linux names the executable in /proc,
// and the cages lie where the install layout puts them.
#include <cstdio>
#include <cstring>

#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "path_size.h"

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

bool fileInOtherCase(const char* path, char* found, std::size_t size) {
  const char* slash = std::strrchr(path, '/');
  const int folderLength = slash == nullptr ? 0 : static_cast<int>(slash - path + 1);
  const char* name = path + folderLength;
  char folder[kPathSize];
  std::snprintf(folder, sizeof folder, "%.*s", folderLength, folderLength > 0 ? path : "./");
  if (folderLength == 0) std::snprintf(folder, sizeof folder, ".");
  DIR* listing = opendir(folder);
  if (listing == nullptr) return false;
  bool matched = false;
  for (const dirent* entry; !matched && (entry = readdir(listing)) != nullptr;) {
    matched = strcasecmp(entry->d_name, name) == 0 && std::strcmp(entry->d_name, name) != 0;
    if (matched) {
      const int length = std::snprintf(found, size, "%.*s%s", folderLength, path, entry->d_name);
      matched = length >= 0 && static_cast<std::size_t>(length) < size;
    }
  }
  closedir(listing);
  return matched;
}

namespace {

// Makes the folder unless it is there already.
bool madeFolder(const char* path) { return mkdir(path, 0755) == 0 || errno == EEXIST; }

}  // namespace

bool cacheFolder(char* folder, std::size_t size) {
  // A relative XDG_CACHE_HOME is ignored, as other programs ignore it.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && cache[0] == '/') {
    if (std::snprintf(folder, size, "%s", cache) >= static_cast<int>(size)) return false;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return false;
    if (std::snprintf(folder, size, "%s", home) >= static_cast<int>(size) ||
        !appendToFolder(folder, size, '/', ".cache"))
      return false;
  }
  return madeFolder(folder) && appendToFolder(folder, size, '/', "endohedral") &&
         madeFolder(folder) && appendToFolder(folder, size, '/', "");
}
