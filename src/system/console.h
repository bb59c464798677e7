// The program's standard streams and the console they may belong to.
#ifndef ENDOHEDRAL_CONSOLE_H
#define ENDOHEDRAL_CONSOLE_H

// Writes line and a line end to standard error, or to standard output: to a
// Windows console as UTF-16, so that a path outside its code page shows as it
// is; elsewhere through the C runtime's text stream.
void writeErrorLine(const char* line);
void writeOutputLine(const char* line);

// Whether the program was started alone on a console of its own, which closes
// when it ends (a double-click in Windows' Explorer), with standard input
// reading that console. Never so elsewhere.
bool startedAloneOnConsole();

// Whether standard error is a terminal (a console), where a long task may show
// its progress; never so for a file or a pipe.
bool standardErrorIsTerminal();

// Standard output as a file whose bytes are written as they are, without the
// Windows text convention; standard input likewise, read as it is.
int binaryStandardOutput();
int binaryStandardInput();

#endif
