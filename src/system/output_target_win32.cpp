// Output targets on Windows: a console, NUL, a serial port or a pipe (what
// GetFileType does not call a disk file) is written into directly; a symbolic
// link or another reparse point is followed to its final file, which is
// replaced. A link whose target does not exist is refused: Windows does not
// tell the path it names without reading the reparse data.
#include <cerrno>
#include <cstdio>
#include <cwchar>

#include "output_target.h"
#include "win32_support.h"

namespace {

// The final path of an open file, in UTF-8, without the "\\?\" prefix that
// GetFinalPathNameByHandleW puts before it ("\\?\UNC\" becomes "\\").
bool finalPath(HANDLE file, char (&path)[kPathSize]) {
  WidePath wide;
  const DWORD length = GetFinalPathNameByHandleW(file, wide, kWidePathSize, FILE_NAME_NORMALIZED);
  if (length == 0 || length >= static_cast<DWORD>(kWidePathSize)) {
    errno = ENAMETOOLONG;
    return false;
  }
  const wchar_t* start = wide;
  if (std::wcsncmp(start, L"\\\\?\\UNC\\", 8) == 0) {
    start += 6;
    wide[6] = L'\\';
  } else if (std::wcsncmp(start, L"\\\\?\\", 4) == 0) {
    start += 4;
  }
  if (WideCharToMultiByte(CP_UTF8, 0, start, -1, path, static_cast<int>(kPathSize), nullptr,
                          nullptr) == 0) {
    errno = ENAMETOOLONG;
    return false;
  }
  return true;
}

bool isReparsePoint(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace

bool findOutputTarget(const char* path, OutputTarget& target) {
  target.direct = false;
  target.descriptor = -1;
  std::snprintf(target.path, sizeof target.path, "%s", path);
  WidePath wide;
  if (!widePath(path, wide)) return false;
  const HANDLE file = CreateFileW(wide, GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (isReparsePoint(wide)) {
      failWith(error, wide);  // a link that cannot be followed
      return false;
    }
    return true;  // a new name, or a file the replacement reports on
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    target.direct = true;
    target.descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (target.descriptor >= 0) return true;
    CloseHandle(file);
    return false;
  }
  const bool followed = !isReparsePoint(wide) || finalPath(file, target.path);
  CloseHandle(file);
  return followed;
}

bool closeDirectTarget(int descriptor) { return _close(descriptor) == 0; }

// Names in Windows' file systems are compared without case.
bool isSameName(const char* target, const char* path) {
  OutputTarget reached;
  WidePath wideTarget;
  WidePath wideReached;
  WidePath fullTarget;
  WidePath fullReached;
  if (!findOutputTarget(path, reached)) return false;
  if (reached.direct) {
    _close(reached.descriptor);
    return false;
  }
  return widePath(target, wideTarget) && widePath(reached.path, wideReached) &&
         GetFullPathNameW(wideTarget, kWidePathSize, fullTarget, nullptr) != 0 &&
         GetFullPathNameW(wideReached, kWidePathSize, fullReached, nullptr) != 0 &&
         CompareStringOrdinal(fullTarget, -1, fullReached, -1, TRUE) == CSTR_EQUAL;
}
