// The standard streams on POSIX systems, where no console closes with the program.
#include <cstdio>

#include <unistd.h>

#include "console.h"

void writeErrorLine(const char* line) {
  std::fputs(line, stderr);
  std::fputc('\n', stderr);
}

void writeOutputLine(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
}

bool startedAloneOnConsole() { return false; }

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

int binaryStandardOutput() { return STDOUT_FILENO; }

int binaryStandardInput() { return STDIN_FILENO; }
