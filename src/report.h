// The program's one way of telling the user that something failed.
#ifndef ENDOHEDRAL_REPORT_H
#define ENDOHEDRAL_REPORT_H

#include <cstddef>

// Writes "endohedral: ", the formatted message and a line end to standard error.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
void reportError(const char* format, ...);

// Reports that the file at path failed, and the system's reason for error.
void reportFileError(const char* path, int error);

// A count as the printf of every C runtime takes it, with %lu: Windows' msvcrt
// knows no %zu.
inline unsigned long printedCount(std::size_t count) { return static_cast<unsigned long>(count); }

// What went wrong, said by a part of the program that does not print, for the
// part that reports it.
constexpr std::size_t kMessageSize = 1024;
struct Message {
  char text[kMessageSize] = "";
};

// Writes the formatted text into message, cut to its size.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void setMessage(Message& message, const char* format, ...);

#endif
