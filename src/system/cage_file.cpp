// Where a shipped cage's file is: the working directory's Input folder, else the
// one installed with the program.
#include "cage_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_io.h"
#include "folders.h"

namespace {

constexpr char kStoredSeparator = '\\';

// The stored paths use the Windows separator; other systems get their own.
void toLocalPath(const char* storedPath, char (&path)[kPathSize]) {
  std::snprintf(path, sizeof path, "%s", storedPath);
#if !defined(_WIN32)
  for (char* c = path; *c != '\0'; ++c) {
    if (*c == kStoredSeparator) *c = '/';
  }
#endif
}

// The stored path's file name in the installed cage folder; false when the
// folder is unknown or the path does not fit.
bool installedCagePath(const char* storedPath, char (&path)[kPathSize]) {
  if (!installedCageFolder(path, sizeof path)) return false;
  const char* separator = std::strrchr(storedPath, kStoredSeparator);
  const char* name = separator == nullptr ? storedPath : separator + 1;
  const std::size_t length = std::strlen(path);
  const int added = std::snprintf(path + length, sizeof path - length, "%s", name);
  return added >= 0 && static_cast<std::size_t>(added) < sizeof path - length;
}

}  // namespace

bool isLocalCagePath(const char* path) {
  return std::strncmp(path, "Input", 5) == 0 && (path[5] == '/' || path[5] == kStoredSeparator);
}

bool openCageFile(const char* cageFilePath, int& file, char (&path)[kPathSize], Message& message) {
  toLocalPath(cageFilePath, path);
  if (openForReading(path, file)) return true;
  if (errno != ENOENT) {
    setFileMessage(message, path, errno);
    return false;
  }
  char installed[kPathSize];
  if (!installedCagePath(cageFilePath, installed)) {
    setFileMessage(message, path, ENOENT);
    return false;
  }
  if (openForReading(installed, file)) {
    std::memcpy(path, installed, sizeof path);
    return true;
  }
  if (errno == ENOENT) {
    setMessage(message, "no cage file: %s and %s: %s", path, installed, std::strerror(ENOENT));
  } else {
    setFileMessage(message, installed, errno);
  }
  return false;
}
