// The output file's life: replaced through a new file, or written into directly.
#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_io.h"
#include "output_target.h"

namespace {

// shown names the file in messages: the path alone, or "path -> target" when the output goes to
// another path; snprintf cuts it to fit.
void setShown(const char* path, const char* target, OutputFile& file) {
  if (std::strcmp(path, target) == 0) {
    std::snprintf(file.shown, sizeof file.shown, "%s", path);
  } else {
    std::snprintf(file.shown, sizeof file.shown, "%s -> %s", path, target);
  }
}

}  // namespace

bool openOutputFile(const char* path, OutputFile& file, Message& message) {
  OutputTarget target;
  // The target is not known on this failure, so the message names path.
  if (!findOutputTarget(path, target)) {
    setFileMessage(message, path, errno);
    return false;
  }
  std::snprintf(file.target, sizeof file.target, "%s", target.path);
  setShown(path, file.target, file);
  file.direct = target.direct;
  // A direct target is written in place, with no new file.
  if (file.direct) {
    file.descriptor = target.descriptor;
    return true;
  }
  // The new file is built beside the target, so closeOutputFile renames it over the target, not
  // over path.
  if (!createNewFile(file.target, file.newFile)) {
    setFileMessage(message, file.shown, errno);
    return false;
  }
  file.descriptor = file.newFile.descriptor;
  return true;
}

bool closeOutputFile(OutputFile& file, Message& message) {
  const bool closed = file.direct ? closeDirectTarget(file.descriptor)
                                  : replaceWithNewFile(file.newFile, file.target);
  // errno here comes from the close or the rename and is reported under the shown name.
  if (!closed) setFileMessage(message, file.shown, errno);
  return closed;
}

// Only an output written through a new file replaces a file, so a direct one never matches.
bool replacesFile(const OutputFile& output, const char* path) {
  return !output.direct && isSameName(output.target, path);
}

void abandonOutputFile(OutputFile& file) {
  // errno is kept, so a message made after abandoning still gives the first failure.
  const int error = errno;
  if (file.direct) {
    closeDirectTarget(file.descriptor);
  } else {
    discardNewFile(file.newFile);
  }
  errno = error;
}

bool writeOutputFile(const char* path, const unsigned char* bytes, std::size_t size,
                     Message& message) {
  OutputFile file;
  if (!openOutputFile(path, file, message)) return false;
  if (!writeBlock(file.descriptor, bytes, size)) {
    setFileMessage(message, file.shown, errno);
    abandonOutputFile(file);
    return false;
  }
  // The target changes only here, when the new file is renamed over it.
  return closeOutputFile(file, message);
}
