// What went wrong, and the program's one way of telling the user: the lower
// layers fill a Message and return false; only the top (the dialogue, the
// command) reports it.
#ifndef ENDOHEDRAL_REPORT_H
#define ENDOHEDRAL_REPORT_H

#include <cstddef>
#include <string>

#include "path_size.h"

// Room for the longest message: two paths and the words around them.
constexpr std::size_t kMessageSize = 3 * kPathSize;
struct Message {
  char text[kMessageSize] = "";
};

// Writes the formatted text into message, cut to its size.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void setMessage(Message& message, const char* format, ...);

// Says that the file at path failed, and the system's reason for error.
void setFileMessage(Message& message, const char* path, int error);

// An argument as a message quotes it: whole up to kLongestShown bytes, else its start
// (whole characters of UTF-8) and "…", so that a message stays one readable line.
constexpr std::size_t kLongestShown = 200;
std::string shown(const char* argument);

// Writes "endohedral: ", the message and a line end to standard error.
void report(const Message& message);

// A count as the printf of every C runtime takes it, with %lu: Windows' msvcrt
// knows no %zu.
inline unsigned long printedCount(std::size_t count) { return static_cast<unsigned long>(count); }

#endif
