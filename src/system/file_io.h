// Reading and writing files through the C runtime's integer descriptors, on
// every system. A call that fails leaves the reason in errno, for
// failureReason (system_error.h). Paths are bytes on POSIX systems and UTF-8
// on Windows.
#ifndef ENDOHEDRAL_FILE_IO_H
#define ENDOHEDRAL_FILE_IO_H

#include <cstddef>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The name a command line gives standard input (as a CAGE or GUEST) and standard output
// (as -o's FILE).
constexpr char kStandardStream[] = "-";

// Opens an existing file for reading, as bytes. Returns false on failure.
bool openForReading(const char* path, int& file);

// Opens the file at path for reading if it is a regular file of at most `largest`
// bytes, without waiting on a FIFO or a device to open. Returns false for anything
// else (errno EINVAL for what is no regular file, EFBIG for one too large).
bool openRegularFile(const char* path, unsigned long long largest, int& file);

// Reads up to size bytes into buffer. Returns how many were read, 0 at the end
// of the file, or -1 on failure.
std::ptrdiff_t readBlock(int file, unsigned char* buffer, std::size_t size);

// Writes all size bytes. Returns false on failure.
bool writeBlock(int file, const unsigned char* bytes, std::size_t size);

void closeFile(int file);

// Appends the rest of the open file to bytes. Returns false on failure.
bool readRestOfFile(int file, Bytes& bytes);

#endif
