// The life of a new file, on top of either system's half.
#include "new_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "new_file_platform.h"

namespace {

// Names stay unique while this process lives; a name taken by a file that a
// killed process left behind is passed over.
constexpr int kNameAttempts = 100;

// The new files that exist, for the signal handler. Changed with the ending
// signals held only.
NewFile* volatile existingNewFiles = nullptr;

// The new file lies in finalName's folder: ".C60.xyz.<process>.<attempt>".
bool nameNewFile(const char* finalName, int attempt, NewFile& file) {
  int folder = 0;
  for (int i = 0; finalName[i] != '\0'; ++i) {
    if (isSeparator(finalName[i])) folder = i + 1;
  }
  const int length = std::snprintf(file.name, sizeof file.name, "%.*s.%s.%d.%d", folder, finalName,
                                   finalName + folder, processId(), attempt);
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof file.name) return true;
  errno = ENAMETOOLONG;
  return false;
}

// Called with the signals held: the first new file catches them.
void addExisting(NewFile& file) {
  if (existingNewFiles == nullptr) catchEndingSignals();
  file.next = existingNewFiles;
  existingNewFiles = &file;
}

// Called with the signals held: the last new file gives them back their
// earlier handling.
void removeExisting(NewFile& file) {
  NewFile* volatile* link = &existingNewFiles;
  while (*link != nullptr && *link != &file) link = &(*link)->next;
  if (*link == &file) *link = file.next;
  file.next = nullptr;
  if (existingNewFiles == nullptr) restoreEndingSignals();
}

// Removes the new file, already closed; keeps errno. Called with the signals held.
void removeNewFile(NewFile& file) {
  const int error = errno;
  removeFile(file.name);
  removeExisting(file);
  errno = error;
}

// createNewFile with the signals held.
bool createNewFileHeld(const char* finalName, NewFile& file) {
  for (int attempt = 0; attempt < kNameAttempts && nameNewFile(finalName, attempt, file);
       ++attempt) {
    file.descriptor = createExclusively(file.name);
    if (file.descriptor >= 0) {
      file.openForSignal = file.descriptor;
      addExisting(file);
      if (keepPermissions(finalName, file.descriptor)) return true;
      file.openForSignal = -1;
      const int error = errno;
      closeDescriptor(file.descriptor);
      errno = error;
      removeNewFile(file);
      return false;
    }
    if (errno != EEXIST) break;
  }
  return false;
}

}  // namespace

void removeNewFilesAtSignal() {
  for (const NewFile* file = existingNewFiles; file != nullptr; file = file->next) {
    removeAtSignal(*file);
  }
}

// Signals go back to their earlier mask only after the calls above, which keep
// errno; sigprocmask leaves it alone.
bool createNewFile(const char* finalName, NewFile& file) {
  holdEndingSignals();
  const bool created = createNewFileHeld(finalName, file);
  releaseEndingSignals();
  return created;
}

bool replaceWithNewFile(NewFile& file, const char* finalName) {
  file.openForSignal = -1;
  const bool closed = closeDescriptor(file.descriptor);
  holdEndingSignals();
  const bool replaced = closed && renameOver(file.name, finalName);
  if (replaced) {
    removeExisting(file);
  } else {
    removeNewFile(file);
  }
  releaseEndingSignals();
  return replaced;
}

void discardNewFile(NewFile& file) {
  const int error = errno;
  file.openForSignal = -1;
  closeDescriptor(file.descriptor);
  holdEndingSignals();
  errno = error;
  removeNewFile(file);
  releaseEndingSignals();
}

namespace {

// Whether name is ".<base>.<process>.<attempt>", as nameNewFile names a new file for
// base; the process's number in process.
bool isNewFileFor(const std::string& name, const std::string& base, int& process) {
  const std::string start = "." + base + ".";
  if (name.compare(0, start.size(), start) != 0) return false;
  const std::string numbers = name.substr(start.size());
  const std::size_t dot = numbers.find('.');
  auto allDigits = [](const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           text.find_first_not_of("0123456789") == std::string::npos;
  };
  if (dot == std::string::npos || !allDigits(numbers.substr(0, dot)) ||
      !allDigits(numbers.substr(dot + 1)))
    return false;
  process = std::stoi(numbers.substr(0, dot));
  return true;
}

}  // namespace

void removeLeftoverNewFiles(const char* finalName) {
  namespace fs = std::filesystem;
  const fs::path path = fs::u8path(finalName);
  const std::string base = path.filename().u8string();
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    int process = 0;
    if (!isNewFileFor(entry->path().filename().u8string(), base, process) ||
        process == processId() || !entry->is_regular_file(error))
      continue;
    const auto written = entry->last_write_time(error);
    const bool old = !error && now - written > std::chrono::hours(24);
    if (!processRuns(process) || old) fs::remove(entry->path(), error);
    error.clear();
  }
}
