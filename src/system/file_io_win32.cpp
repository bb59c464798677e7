// Files on Windows: Win32 calls behind C runtime descriptors, with paths in UTF-8.
#include <windows.h>

#include "file_io.h"
#include "win32_support.h"

// Converts the UTF-8 path to a wide one and hands the CreateFileW handle to descriptorOf; a path
// that cannot be converted gives -1 without opening anything.
bool openForReading(const char* path, int& file) {
  WidePath wide;
  file = widePath(path, wide) ? descriptorOf(CreateFileW(wide, GENERIC_READ, kShareAll, nullptr,
                                                         OPEN_EXISTING, 0, nullptr),
                                             _O_RDONLY, wide)
                              : -1;
  return file >= 0;
}

bool openRegularFile(const char* path, unsigned long long largest, int& file) {
  if (!openForReading(path, file)) return false;
  // A disk file; a console, a pipe or a device is another type.
  LARGE_INTEGER size;
  int error = 0;
  // Anything but a disk file, or a size that cannot be read, counts as EINVAL.
  if (GetFileType(handleOf(file)) != FILE_TYPE_DISK || !GetFileSizeEx(handleOf(file), &size)) {
    error = EINVAL;
  } else if (static_cast<unsigned long long>(size.QuadPart) > largest) {
    error = EFBIG;
  }
  if (error == 0) return true;
  // Closing happens before errno is set, so the close cannot overwrite the reason reported.
  _close(file);
  errno = error;
  return false;
}

std::ptrdiff_t readBlock(int file, unsigned char* buffer, std::size_t size) {
  DWORD count = 0;
  // Success with a count of 0 is the end of the file.
  if (ReadFile(handleOf(file), buffer, windowsSize(size), &count, nullptr)) return count;
  failWith(GetLastError());
  return -1;
}

bool writeBlock(int file, const unsigned char* bytes, std::size_t size) {
  // WriteFile may write fewer bytes than asked, so the loop moves on by what was written: 100
  // bytes with 60 written leaves 40 for the next pass.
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

// The descriptor belongs to the C runtime, so _close releases it.
void closeFile(int file) { _close(file); }
