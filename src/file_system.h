// Every call the program makes into the operating system's file interface, with
// a POSIX half and a Windows half. Files are the C runtime's integer descriptors
// on both; a call that fails leaves the reason in errno, for failureReason (on
// Windows a value of its own where no errno names the Windows error exactly).
// Paths are bytes on POSIX systems and UTF-8 on Windows.
#ifndef ENDOHEDRAL_FILE_SYSTEM_H
#define ENDOHEDRAL_FILE_SYSTEM_H

#include <cstddef>

// Opens an existing file for reading, as bytes. Returns false on failure.
bool openForReading(const char* path, int& file);

// Reads up to size bytes into buffer. Returns how many were read, 0 at the end
// of the file, or -1 on failure.
std::ptrdiff_t readBlock(int file, unsigned char* buffer, std::size_t size);

// Writes all size bytes. Returns false on failure.
bool writeBlock(int file, const unsigned char* bytes, std::size_t size);

void closeFile(int file);

// The one file the program writes is built under a name of its own and renamed
// over its final name when whole, so that no failure leaves a cut file behind or
// loses the earlier one. There is no fsync: a structure file is remade in a
// moment, so the cost of forcing it to the disk buys nothing.
//
// Creates a new, empty file for writing in finalName's folder, exclusively,
// under a unique name that starts with a dot and finalName's own name.
// It gets the permission bits of the file now named finalName, if there is one.
// From now until it is replaced or discarded, SIGINT, SIGTERM and SIGHUP remove
// it before they end the program, and a file-size limit makes writes fail
// instead of ending the program. Returns false on failure.
bool createNewFile(const char* finalName, int& file);

// Closes the new file and renames it over finalName in one step. On failure the
// new file is removed and finalName is left as it was. Returns false on failure.
bool replaceWithNewFile(int file, const char* finalName);

// Closes and removes the new file, keeping errno.
void discardNewFile(int file);

// Writes the folder holding the running program's executable into folder, a
// buffer of size bytes, as a NUL-terminated path without a separator at its end
// (unless it is the root). Returns false when the system does not tell or the
// path does not fit.
bool executableFolder(char* folder, std::size_t size);

// Writes the folder of the cage files installed with the program into folder,
// a buffer of size bytes, ending in a separator: on Windows the folder Input
// beside the executable; elsewhere the install layout's data folder, found from
// the executable's folder (<prefix>/bin/../share/endohedral/Input/ is written as
// <prefix>/share/endohedral/Input/). Returns false when the system does not tell
// where the executable is or the path does not fit.
bool installedCageFolder(char* folder, std::size_t size);

// Writes line and a line end to standard error, or to standard output.
void writeErrorLine(const char* line);
void writeOutputLine(const char* line);

// Whether the program was started alone on a console of its own, which closes
// when it ends (a double-click in Windows' Explorer), with standard input
// reading that console. Never so elsewhere.
bool startedAloneOnConsole();

// Writes the working directory into folder, a buffer of size bytes, as a
// NUL-terminated path. Returns false when it does not fit.
bool workingFolder(char* folder, std::size_t size);

// The system's reason for a failure that left error in errno, for an error
// line: strerror's text, or on Windows the system's own message for an error
// that no errno names exactly (a file in use, say). Valid until the next call.
const char* failureReason(int error);

// The program's arguments in UTF-8: on Windows read anew from the wide-character
// command line, so that a path in any script arrives as it was given (argc is
// set to their count); elsewhere argv as it is. Lives as long as the program.
char** programArguments(int& argc, char** argv);

// Standard output as a file whose bytes are written as they are, without the
// Windows text convention.
int binaryStandardOutput();

#endif
