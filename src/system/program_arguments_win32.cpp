// On Windows the arguments are read from the wide-character command line, as
// the shell splits it, and turned into UTF-8.
#include <cstdlib>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "program_arguments.h"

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
