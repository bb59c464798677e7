// What the Windows halves share: paths handed to Windows in UTF-16, Windows
// errors carried in errno, and Windows files given C runtime descriptors.
#ifndef ENDOHEDRAL_WIN32_SUPPORT_H
#define ENDOHEDRAL_WIN32_SUPPORT_H

#include <cstddef>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "path_size.h"

// The program holds its paths in UTF-8 and hands them to Windows through the
// wide-character calls, never through the ANSI code page, which cannot spell
// most folder names (a program unpacked under "Zoë 研究", say).
constexpr int kWidePathSize = static_cast<int>(kPathSize);
using WidePath = wchar_t[kWidePathSize];

// Converts path; on failure sets errno (ENAMETOOLONG or EILSEQ) and returns false.
bool widePath(const char* path, WidePath& wide);

// A Windows error that no errno names exactly travels in errno above this
// base, so that the error line can give the system's own words for it.
constexpr int kWindowsErrorBase = 1 << 20;

// Sets errno for a call on path (or nullptr) that failed with error: the exact
// errno where the program's logic or its documents need it (a missing file, a
// name taken, a folder in the way), else the Windows error itself, with a file
// held open told apart from other denials.
void failWith(DWORD error, const wchar_t* path = nullptr);

// Gives an open Windows file a C runtime descriptor with flags (and _O_BINARY);
// -1, with errno set, when the file did not open.
int descriptorOf(HANDLE file, int flags, const wchar_t* path);

inline HANDLE handleOf(int file) { return reinterpret_cast<HANDLE>(_get_osfhandle(file)); }

// One call reads or writes at most this much.
inline DWORD windowsSize(std::size_t size) {
  return static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
}

// Others may read, write, rename and delete a file while the program has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

#endif
