// Files on POSIX systems: open, read and write, retried when a signal breaks in.
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"

bool openForReading(const char* path, int& file) {
  file = open(path, O_RDONLY | O_CLOEXEC);
  return file >= 0;
}

bool openRegularFile(const char* path, unsigned long long largest, int& file) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer, perhaps for ever.
  file = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return false;
  struct stat status;
  int error = 0;
  if (fstat(file, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = EINVAL;
  } else if (static_cast<unsigned long long>(status.st_size) > largest) {
    error = EFBIG;
  }
  if (error == 0) return true;
  close(file);
  errno = error;
  return false;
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
