// The standard streams on Windows: a console is written in UTF-16, a file or a
// pipe in UTF-8; a double-click gives the program a console of its own.
#include <cstdio>

#include "console.h"
#include "win32_support.h"

namespace {

void writeLine(DWORD standardHandle, std::FILE* stream, const char* line) {
  constexpr int kWideLineSize = 3 * kWidePathSize;  // two paths and the words around them
  static wchar_t wide[kWideLineSize];
  const HANDLE console = GetStdHandle(standardHandle);
  DWORD mode = 0;
  const int length = GetConsoleMode(console, &mode)
                         ? MultiByteToWideChar(CP_UTF8, 0, line, -1, wide, kWideLineSize)
                         : 0;
  if (length > 0) {
    std::fflush(stream);  // what the stream holds shows first
    DWORD written = 0;
    WriteConsoleW(console, wide, static_cast<DWORD>(length - 1), &written, nullptr);
    WriteConsoleW(console, L"\r\n", 2, &written, nullptr);
    return;
  }
  std::fputs(line, stream);
  std::fputc('\n', stream);  // CR LF: the standard streams are text streams
}

}  // namespace

void writeErrorLine(const char* line) { writeLine(STD_ERROR_HANDLE, stderr, line); }

void writeOutputLine(const char* line) { writeLine(STD_OUTPUT_HANDLE, stdout, line); }

// Explorer gives a double-clicked console program a console of its own, which
// closes with it; a console shared with cmd or PowerShell lists them too.
bool startedAloneOnConsole() {
  DWORD processes[2];
  DWORD mode = 0;
  return GetConsoleProcessList(processes, 2) == 1 &&
         GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool standardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

int binaryStandardOutput() {
  _setmode(1, _O_BINARY);
  return 1;
}

int binaryStandardInput() {
  _setmode(0, _O_BINARY);
  return 0;
}
