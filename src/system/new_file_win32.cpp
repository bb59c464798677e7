// New files on Windows: created with CREATE_NEW, renamed with MoveFileExW, and
// removed by Ctrl-C, Ctrl-Break and SIGTERM before they end the program.
#include <csignal>
#include <iterator>

#include <process.h>

#include "new_file_platform.h"
#include "win32_support.h"

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGBREAK, SIGTERM};
void (*earlierHandlers[std::size(kEndingSignals)])(int);

void removeNewFilesAndEnd(int signal) {
  removeNewFilesAtSignal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

int processId() { return _getpid(); }

bool processRuns(int id) {
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

int createExclusively(const char* name) {
  WidePath wide;
  if (!widePath(name, wide)) return -1;
  return descriptorOf(CreateFileW(wide, GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr),
                      _O_WRONLY, wide);
}

// Windows keeps no permission bits beyond read-only, which a new file lacks.
bool keepPermissions(const char*, int) { return true; }

bool renameOver(const char* from, const char* to) {
  WidePath wideFrom;
  WidePath wideTo;
  if (!widePath(from, wideFrom) || !widePath(to, wideTo)) return false;
  if (MoveFileExW(wideFrom, wideTo, MOVEFILE_REPLACE_EXISTING)) return true;
  failWith(GetLastError(), wideTo);
  return false;
}

void removeFile(const char* name) {
  WidePath wide;
  if (widePath(name, wide)) _wunlink(wide);
}

bool closeDescriptor(int file) { return _close(file) == 0; }

// The C runtime runs a console handler on a thread of its own, so the file is
// closed there first: Windows removes no file that is open.
void removeAtSignal(const NewFile& file) {
  const int descriptor = file.openForSignal;
  if (descriptor >= 0) _close(descriptor);
  _unlink(file.name);
}

void catchEndingSignals() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    earlierHandlers[i] = std::signal(kEndingSignals[i], removeNewFilesAndEnd);
    if (earlierHandlers[i] == SIG_IGN) std::signal(kEndingSignals[i], SIG_IGN);
  }
}

void restoreEndingSignals() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    std::signal(kEndingSignals[i], earlierHandlers[i]);
  }
}

// Windows cannot hold a signal back.
void holdEndingSignals() {}
void releaseEndingSignals() {}
