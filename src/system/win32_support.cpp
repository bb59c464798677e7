// Paths, errors and descriptors as the Windows halves need them.
#include "win32_support.h"

#include <cerrno>

bool widePath(const char* path, WidePath& wide) {
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide, kWidePathSize) != 0) {
    return true;
  }
  errno = GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EILSEQ;
  return false;
}

namespace {

bool isFolder(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows denies the replacement of a file that another program holds open,
// as it denies it for a read-only file; asking for the right to delete it
// tells the two apart.
bool isHeldOpen(const wchar_t* path) {
  const HANDLE file = CreateFileW(path, DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
}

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

}  // namespace

void failWith(DWORD error, const wchar_t* path) { errno = errnoOf(error, path); }

int descriptorOf(HANDLE file, int flags, const wchar_t* path) {
  if (file == INVALID_HANDLE_VALUE) {
    failWith(GetLastError(), path);
    return -1;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), flags | _O_BINARY);
  if (descriptor < 0) CloseHandle(file);
  return descriptor;
}
