// The program's folders on Windows, where a zip is unpacked anywhere: the cages
// lie in Input beside the program.
#include <cstdlib>
#include <cwchar>

#include "folders.h"
#include "win32_support.h"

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

bool installedCageFolder(char* folder, std::size_t size) {
  return executableFolder(folder, size) && appendToFolder(folder, size, '\\', "Input\\");
}

bool fileInOtherCase(const char*, char*, std::size_t) { return false; }

bool workingFolder(char* folder, std::size_t size) {
  WidePath wide;
  const DWORD length = GetCurrentDirectoryW(kWidePathSize, wide);
  return length > 0 && length < kWidePathSize &&
         WideCharToMultiByte(CP_UTF8, 0, wide, -1, folder, static_cast<int>(size), nullptr,
                             nullptr) != 0;
}

bool cacheFolder(char* folder, std::size_t size) {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || local[0] == L'\0') return false;
  if (WideCharToMultiByte(CP_UTF8, 0, local, -1, folder, static_cast<int>(size), nullptr,
                          nullptr) == 0)
    return false;
  // The folder, and the one it is in, unless they are there already.
  auto made = [&] {
    WidePath wide;
    return widePath(folder, wide) &&
           (CreateDirectoryW(wide, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  };
  return made() && appendToFolder(folder, size, '\\', "endohedral") && made() &&
         appendToFolder(folder, size, '\\', "");
}
