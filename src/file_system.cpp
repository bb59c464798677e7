#include "file_system.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#include <process.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace {

// Room for a path, a dot, the process number and the attempt.
constexpr std::size_t kNewFileNameSize = 4200;
// Names stay unique while this process lives; a name taken by a file that a
// killed process left behind is passed over.
constexpr int kNameAttempts = 100;

// The new file as the signal handler finds it: its name while it exists, and
// its descriptor while it is open.
char newFileName[kNewFileNameSize];
volatile std::sig_atomic_t newFileExists = 0;
volatile std::sig_atomic_t newFileDescriptor = -1;

// Writes tail after the folder path in folder, a buffer of size bytes, with a
// separator between them unless the folder (a root) ends in one; false when
// they do not fit.
bool appendToFolder(char* folder, std::size_t size, char separator, const char* tail) {
  const std::size_t length = std::strlen(folder);
  const char between[] = {separator, '\0'};
  const char* joint = length > 0 && folder[length - 1] == separator ? "" : between;
  const int added = std::snprintf(folder + length, size - length, "%s%s", joint, tail);
  return added >= 0 && static_cast<std::size_t>(added) < size - length;
}

// Writes line and a line end to one of the C runtime's standard streams.
void putLine(const char* line, std::FILE* stream) {
  std::fputs(line, stream);
  std::fputc('\n', stream);  // CR LF on Windows: the standard streams are text streams
}

}  // namespace

#if defined(_WIN32)
// The Windows half: the C runtime's descriptors, and Win32 where it has no call.

namespace {

// The console's Ctrl-C and Ctrl-Break, and SIGTERM as the C runtime raises it.
constexpr int kEndingSignals[] = {SIGINT, SIGBREAK, SIGTERM};
void (*earlierHandlers[std::size(kEndingSignals)])(int);

int processId() { return _getpid(); }

// Windows keeps no permission bits beyond read-only, which a new file lacks.
bool keepPermissions(const char*, int) { return true; }

// The program holds its paths in UTF-8 and hands them to Windows through the
// wide-character calls, never through the ANSI code page, which cannot spell
// most folder names (a program unpacked under "Zoë 研究", say).
constexpr int kWidePathSize = 4096;
using WidePath = wchar_t[kWidePathSize];

bool widePath(const char* path, WidePath& wide) {
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide, kWidePathSize) != 0) {
    return true;
  }
  errno = GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EILSEQ;
  return false;
}

// A Windows error that no errno names exactly travels in errno above this
// base, so that the error line can give the system's own words for it.
constexpr int kWindowsErrorBase = 1 << 20;

bool isFolder(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows denies the replacement of a file that another program holds open,
// as it denies it for a read-only file; asking for the right to delete it
// tells the two apart.
bool isHeldOpen(const wchar_t* path) {
  const HANDLE file =
      CreateFileW(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
}

// The errno for a call on path (or nullptr) that failed with error: the exact
// one where the program's logic or its documents need it (a missing file, a
// name taken, a folder in the way), else the Windows error itself, with a file
// held open told apart from other denials.
int errnoOf(DWORD error, const wchar_t* path) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
      if (path != nullptr && isFolder(path)) return EISDIR;
      if (path != nullptr && isHeldOpen(path)) error = ERROR_SHARING_VIOLATION;
      break;
    default:
      break;
  }
  return error < kWindowsErrorBase ? kWindowsErrorBase + static_cast<int>(error) : EIO;
}

void failWith(DWORD error, const wchar_t* path = nullptr) { errno = errnoOf(error, path); }

// Gives an open Windows file a C runtime descriptor.
int descriptorOf(HANDLE file, int flags, const wchar_t* path) {
  if (file == INVALID_HANDLE_VALUE) {
    failWith(GetLastError(), path);
    return -1;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), flags | _O_BINARY);
  if (descriptor < 0) CloseHandle(file);
  return descriptor;
}

HANDLE handleOf(int file) { return reinterpret_cast<HANDLE>(_get_osfhandle(file)); }

// One call reads or writes at most this much.
DWORD windowsSize(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30));
}

// Others may read, write, rename and delete a file while the program has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int createExclusively(const char* name) {
  WidePath wide;
  if (!widePath(name, wide)) return -1;
  return descriptorOf(CreateFileW(wide, GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr),
                      _O_WRONLY, wide);
}

bool renameOver(const char* from, const char* to) {
  WidePath wideFrom;
  WidePath wideTo;
  if (!widePath(from, wideFrom) || !widePath(to, wideTo)) return false;
  if (MoveFileExW(wideFrom, wideTo, MOVEFILE_REPLACE_EXISTING)) return true;
  failWith(GetLastError(), wideTo);
  return false;
}

int removeFile(const char* name) {
  WidePath wide;
  return widePath(name, wide) ? _wunlink(wide) : -1;
}

bool closeDescriptor(int file) { return _close(file) == 0; }

// The C runtime runs a console handler on a thread of its own, so the file is
// closed there first: Windows removes no file that is open.
void removeNewFileAndEnd(int signal) {
  const int file = newFileDescriptor;
  if (file >= 0) _close(file);
  if (newFileExists) _unlink(newFileName);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void catchEndingSignals() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    earlierHandlers[i] = std::signal(kEndingSignals[i], removeNewFileAndEnd);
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

}  // namespace

bool openForReading(const char* path, int& file) {
  WidePath wide;
  file = widePath(path, wide) ? descriptorOf(CreateFileW(wide, GENERIC_READ, kShareAll, nullptr,
                                                         OPEN_EXISTING, 0, nullptr),
                                             _O_RDONLY, wide)
                              : -1;
  return file >= 0;
}

std::ptrdiff_t readBlock(int file, unsigned char* buffer, std::size_t size) {
  DWORD count = 0;
  if (ReadFile(handleOf(file), buffer, windowsSize(size), &count, nullptr)) return count;
  failWith(GetLastError());
  return -1;
}

bool writeBlock(int file, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(handleOf(file), bytes, windowsSize(size), &written, nullptr)) {
      failWith(GetLastError());
      return false;
    }
    bytes += written;
    size -= written;
  }
  return true;
}

void closeFile(int file) { _close(file); }

bool executableFolder(char* folder, std::size_t size) {
  constexpr DWORD kLongestPath = 32768;
  static wchar_t path[kLongestPath];
  const DWORD length = GetModuleFileNameW(nullptr, path, kLongestPath);
  if (length == 0 || length == kLongestPath) return false;
  wchar_t* separator = std::wcsrchr(path, L'\\');
  if (separator == nullptr) return false;
  // A drive's root keeps its separator: "C:\".
  separator[separator == path + 2 ? 1 : 0] = L'\0';
  return WideCharToMultiByte(CP_UTF8, 0, path, -1, folder, static_cast<int>(size), nullptr,
                             nullptr) != 0;
}

namespace {

// A console is given the line as UTF-16, so that a path outside its code page
// shows as it is; a file or a pipe gets UTF-8 through the C runtime's stream.
void writeLine(DWORD standardHandle, std::FILE* stream, const char* line) {
  constexpr int kWideLineSize = 3 * kWidePathSize;  // two paths and the words around them
  static wchar_t wide[kWideLineSize];
  const HANDLE console = GetStdHandle(standardHandle);
  DWORD mode = 0;
  const int length = GetConsoleMode(console, &mode)
                         ? MultiByteToWideChar(CP_UTF8, 0, line, -1, wide, kWideLineSize)
                         : 0;
  if (length > 0) {
    std::fflush(stream);  // what the stream holds shows first
    DWORD written = 0;
    WriteConsoleW(console, wide, static_cast<DWORD>(length - 1), &written, nullptr);
    WriteConsoleW(console, L"\r\n", 2, &written, nullptr);
    return;
  }
  putLine(line, stream);
}

}  // namespace

void writeErrorLine(const char* line) { writeLine(STD_ERROR_HANDLE, stderr, line); }

void writeOutputLine(const char* line) { writeLine(STD_OUTPUT_HANDLE, stdout, line); }

// Explorer gives a double-clicked console program a console of its own, which
// closes with it; a console shared with cmd or PowerShell lists them too.
bool startedAloneOnConsole() {
  DWORD processes[2];
  DWORD mode = 0;
  return GetConsoleProcessList(processes, 2) == 1 &&
         GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool workingFolder(char* folder, std::size_t size) {
  WidePath wide;
  const DWORD length = GetCurrentDirectoryW(kWidePathSize, wide);
  return length > 0 && length < kWidePathSize &&
         WideCharToMultiByte(CP_UTF8, 0, wide, -1, folder, static_cast<int>(size), nullptr,
                             nullptr) != 0;
}

bool installedCageFolder(char* folder, std::size_t size) {
  return executableFolder(folder, size) && appendToFolder(folder, size, '\\', "Input\\");
}

char** programArguments(int& argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return argv;
  char** arguments =
      static_cast<char**>(std::calloc(static_cast<std::size_t>(count) + 1, sizeof(char*)));
  for (int i = 0; arguments != nullptr && i < count; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    arguments[i] = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
    if (size <= 0 || arguments[i] == nullptr) return argv;
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arguments[i], size, nullptr, nullptr);
  }
  LocalFree(wide);
  if (arguments == nullptr) return argv;
  argc = count;
  return arguments;
}

int binaryStandardOutput() {
  _setmode(1, _O_BINARY);
  return 1;
}

// The system's message, in the user's language, without its line end.
const char* failureReason(int error) {
  if (error < kWindowsErrorBase) return std::strerror(error);
  constexpr DWORD kReasonSize = 512;
  static wchar_t wide[kReasonSize];
  static char reason[3 * kReasonSize];
  const DWORD windowsError = static_cast<DWORD>(error - kWindowsErrorBase);
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                windowsError, 0, wide, kReasonSize, nullptr);
  while (length > 0 &&
         (wide[length - 1] == L'\r' || wide[length - 1] == L'\n' || wide[length - 1] == L' ')) {
    --length;
  }
  wide[length] = L'\0';
  if (length == 0 ||
      WideCharToMultiByte(CP_UTF8, 0, wide, -1, reason, sizeof reason, nullptr, nullptr) == 0) {
    std::snprintf(reason, sizeof reason, "Windows error %lu", windowsError);
  }
  return reason;
}

#else
// The POSIX half.

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction earlierActions[std::size(kEndingSignals)];
struct sigaction earlierFileSizeAction;

int processId() { return static_cast<int>(getpid()); }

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

int removeFile(const char* name) { return unlink(name); }

// close is not retried: Linux has released the descriptor even when it fails.
bool closeDescriptor(int file) { return close(file) == 0; }

void removeNewFileAndEnd(int signal) {
  if (newFileExists) unlink(newFileName);
  std::signal(signal, SIG_DFL);
  std::raise(signal);  // delivered once the handler returns
}

bool isIgnored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

// A signal that was ignored when the program started (nohup, a background job)
// stays ignored.
void catchEndingSignals() {
  struct sigaction removing = {};
  removing.sa_handler = removeNewFileAndEnd;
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

sigset_t earlierSignalMask;

// Holds the ending signals back while the new file comes into being or goes, so
// that the handler never sees a file that exists without its name recorded.
void holdEndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kEndingSignals) sigaddset(&signals, signal);
  sigprocmask(SIG_BLOCK, &signals, &earlierSignalMask);
}

void releaseEndingSignals() { sigprocmask(SIG_SETMASK, &earlierSignalMask, nullptr); }

// Cuts the last name off an absolute path; the root keeps its separator.
bool cutLastName(char* path) {
  char* separator = std::strrchr(path, '/');
  if (separator == nullptr) return false;
  separator[separator == path ? 1 : 0] = '\0';
  return true;
}

}  // namespace

bool openForReading(const char* path, int& file) {
  file = open(path, O_RDONLY | O_CLOEXEC);
  return file >= 0;
}

std::ptrdiff_t readBlock(int file, unsigned char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = read(file, buffer, size);
    if (count >= 0 || errno != EINTR) return count;
  }
}

bool writeBlock(int file, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(file, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void closeFile(int file) { close(file); }

// Linux names the executable in /proc; other systems do not tell.
bool executableFolder(char* folder, std::size_t size) {
  const ssize_t length = readlink("/proc/self/exe", folder, size);
  if (length <= 0 || static_cast<std::size_t>(length) >= size) return false;
  folder[length] = '\0';
  return cutLastName(folder);
}

void writeErrorLine(const char* line) { putLine(line, stderr); }

void writeOutputLine(const char* line) { putLine(line, stdout); }

// Only a Windows console closes with the program it was made for.
bool startedAloneOnConsole() { return false; }

bool workingFolder(char* folder, std::size_t size) { return getcwd(folder, size) != nullptr; }

const char* failureReason(int error) { return std::strerror(error); }

char** programArguments(int&, char** argv) { return argv; }

int binaryStandardOutput() { return STDOUT_FILENO; }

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

#endif

// The shared part: the new file's life, on top of either half.

namespace {

bool isSeparator(char c) {
#if defined(_WIN32)
  if (c == '\\') return true;
#endif
  return c == '/';
}

// The new file lies in finalName's folder: ".C60.xyz.<process>.<attempt>".
bool nameNewFile(const char* finalName, int attempt) {
  int folder = 0;
  for (int i = 0; finalName[i] != '\0'; ++i) {
    if (isSeparator(finalName[i])) folder = i + 1;
  }
  const int length = std::snprintf(newFileName, sizeof newFileName, "%.*s.%s.%d.%d", folder,
                                   finalName, finalName + folder, processId(), attempt);
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof newFileName) return true;
  errno = ENAMETOOLONG;
  return false;
}

// Removes the new file, already closed, and gives the signals back their
// earlier handling; keeps errno. Called with the signals held.
void removeNewFile() {
  const int error = errno;
  removeFile(newFileName);
  newFileExists = 0;
  restoreEndingSignals();
  errno = error;
}

// createNewFile with the signals held.
bool createNewFileHeld(const char* finalName, int& file) {
  catchEndingSignals();
  for (int attempt = 0; attempt < kNameAttempts && nameNewFile(finalName, attempt); ++attempt) {
    file = createExclusively(newFileName);
    if (file >= 0) {
      newFileExists = 1;
      newFileDescriptor = file;
      if (keepPermissions(finalName, file)) return true;
      newFileDescriptor = -1;
      const int error = errno;
      closeDescriptor(file);
      errno = error;
      removeNewFile();
      return false;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  restoreEndingSignals();
  errno = error;
  return false;
}

// Renames the closed new file over finalName, with the signals held.
bool renameNewFileHeld(bool closed, const char* finalName) {
  if (closed && renameOver(newFileName, finalName)) {
    newFileExists = 0;
    restoreEndingSignals();
    return true;
  }
  removeNewFile();
  return false;
}

}  // namespace

// Signals go back to their earlier mask only after the calls above, which keep
// errno; sigprocmask leaves it alone.
bool createNewFile(const char* finalName, int& file) {
  holdEndingSignals();
  const bool created = createNewFileHeld(finalName, file);
  releaseEndingSignals();
  return created;
}

bool replaceWithNewFile(int file, const char* finalName) {
  newFileDescriptor = -1;
  const bool closed = closeDescriptor(file);
  holdEndingSignals();
  const bool replaced = renameNewFileHeld(closed, finalName);
  releaseEndingSignals();
  return replaced;
}

void discardNewFile(int file) {
  const int error = errno;
  newFileDescriptor = -1;
  closeDescriptor(file);
  holdEndingSignals();
  errno = error;
  removeNewFile();
  releaseEndingSignals();
}
