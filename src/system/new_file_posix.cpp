// New files on POSIX systems: created with O_EXCL, renamed with rename(2), and
// removed by SIGINT, SIGTERM and SIGHUP before they end the program.
#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "new_file_platform.h"

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction earlierActions[std::size(kEndingSignals)];
struct sigaction earlierFileSizeAction;
sigset_t earlierSignalMask;

void removeNewFilesAndEnd(int signal) {
  removeNewFilesAtSignal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);  // delivered once the handler returns
}

bool isIgnored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

int processId() { return static_cast<int>(getpid()); }

bool processRuns(int id) { return kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH; }

bool isSeparator(char c) { return c == '/'; }

// 0666, which the umask narrows as for any new file.
int createExclusively(const char* name) {
  return open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
}

// The earlier file's owner, group and others bits; a link is followed to its file.
bool keepPermissions(const char* finalName, int file) {
  struct stat earlier;
  if (stat(finalName, &earlier) != 0) return true;  // no earlier file to follow
  return fchmod(file, earlier.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
}

bool renameOver(const char* from, const char* to) { return rename(from, to) == 0; }

void removeFile(const char* name) { unlink(name); }

// close is not retried: Linux has released the descriptor even when it fails.
bool closeDescriptor(int file) { return close(file) == 0; }

void removeAtSignal(const NewFile& file) { unlink(file.name); }

// A signal that was ignored when the program started (nohup, a background job)
// stays ignored.
void catchEndingSignals() {
  struct sigaction removing = {};
  removing.sa_handler = removeNewFilesAndEnd;
  sigemptyset(&removing.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &earlierActions[i]);
    if (!isIgnored(earlierActions[i])) sigaction(kEndingSignals[i], &removing, nullptr);
  }
  struct sigaction ignoring = {};
  ignoring.sa_handler = SIG_IGN;
  sigemptyset(&ignoring.sa_mask);
  sigaction(SIGXFSZ, &ignoring, &earlierFileSizeAction);
}

void restoreEndingSignals() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &earlierActions[i], nullptr);
  }
  sigaction(SIGXFSZ, &earlierFileSizeAction, nullptr);
}

// Held while the list of new files changes, so that the handler never sees a
// file that exists without its name recorded.
void holdEndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kEndingSignals) sigaddset(&signals, signal);
  sigprocmask(SIG_BLOCK, &signals, &earlierSignalMask);
}

void releaseEndingSignals() { sigprocmask(SIG_SETMASK, &earlierSignalMask, nullptr); }
