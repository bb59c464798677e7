// Output targets on POSIX systems: links followed by hand, so that a dangling
// link still names the file to create; pipes, devices and sockets opened for
// writing, a reader gone being an error (EPIPE) rather than the end of the program.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output_target.h"

namespace {

// As many links as Linux follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// Replaces the link at path by what it holds, relative to the link's folder.
bool followLink(char (&path)[kPathSize]) {
  char link[kPathSize];
  const ssize_t length = readlink(path, link, sizeof link);
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) >= sizeof link) {
    errno = ENAMETOOLONG;
    return false;
  }
  link[length] = '\0';
  const char* slash = std::strrchr(path, '/');
  const int folder = link[0] == '/' || slash == nullptr ? 0 : static_cast<int>(slash - path + 1);
  char followed[kPathSize];
  const int written = std::snprintf(followed, sizeof followed, "%.*s%s", folder, path, link);
  if (written < 0 || static_cast<std::size_t>(written) >= sizeof followed) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(path, followed, sizeof path);
  return true;
}

bool isDirect(mode_t mode) {
  return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
}

// A reader that goes away makes the write fail with EPIPE, reported, instead of
// ending the program with SIGPIPE; the earlier handling comes back at the close.
struct sigaction earlierPipeAction;
int directTargetsOpen = 0;

void ignoreBrokenPipe() {
  if (directTargetsOpen++ > 0) return;
  struct sigaction ignoring = {};
  ignoring.sa_handler = SIG_IGN;
  sigemptyset(&ignoring.sa_mask);
  sigaction(SIGPIPE, &ignoring, &earlierPipeAction);
}

void restoreBrokenPipe() {
  if (--directTargetsOpen == 0) sigaction(SIGPIPE, &earlierPipeAction, nullptr);
}

// Follows the links that path ends in, into path; status is then what path names
// (mode 0 for a name that does not exist yet). False, with errno set, when a
// link cannot be followed.
bool followLinks(char (&path)[kPathSize], mode_t& mode) {
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status;
    if (lstat(path, &status) != 0) {
      mode = 0;
      return errno == ENOENT;  // a new name
    }
    mode = status.st_mode;
    if (!S_ISLNK(status.st_mode)) return true;
    if (!followLink(path)) return false;
  }
  errno = ELOOP;
  return false;
}

bool copyPath(const char* path, char (&copy)[kPathSize]) {
  if (std::snprintf(copy, sizeof copy, "%s", path) < static_cast<int>(sizeof copy)) return true;
  errno = ENAMETOOLONG;
  return false;
}

// The status of the folder that holds the last name of path.
bool folderStatus(const char* path, struct stat& status) {
  char folder[kPathSize];
  const char* slash = std::strrchr(path, '/');
  std::snprintf(folder, sizeof folder, "%.*s",
                slash == nullptr ? 1 : static_cast<int>(slash - path + 1),
                slash == nullptr ? "." : path);
  return stat(folder, &status) == 0;
}

const char* lastName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

}  // namespace

bool findOutputTarget(const char* path, OutputTarget& target) {
  target.direct = false;
  target.descriptor = -1;
  mode_t mode;
  if (!copyPath(path, target.path) || !followLinks(target.path, mode)) return false;
  if (!isDirect(mode)) return true;
  target.direct = true;
  ignoreBrokenPipe();
  target.descriptor = open(target.path, O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (target.descriptor >= 0) return true;
  const int error = errno;
  restoreBrokenPipe();
  errno = error;
  return false;
}

bool isSameName(const char* target, const char* path) {
  char reached[kPathSize];
  mode_t mode;
  struct stat targetFolder;
  struct stat reachedFolder;
  return copyPath(path, reached) && followLinks(reached, mode) &&
         std::strcmp(lastName(target), lastName(reached)) == 0 &&
         folderStatus(target, targetFolder) && folderStatus(reached, reachedFolder) &&
         targetFolder.st_dev == reachedFolder.st_dev && targetFolder.st_ino == reachedFolder.st_ino;
}

bool closeDirectTarget(int descriptor) {
  const bool closed = close(descriptor) == 0;
  const int error = errno;
  restoreBrokenPipe();
  errno = error;
  return closed;
}
