// The reason for a failure on Windows: the system's message, in the user's
// language, for a Windows error that no errno names exactly.
#include <cstdio>
#include <cstring>

#include "system_error.h"
#include "win32_support.h"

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
