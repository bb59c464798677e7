/*
 * Formats error lines and messages by printf rules into fixed buffers, so over-long text is cut.
 * reportError prefixes the program name and hands the line to writeErrorLine; setMessage only
 * stores text for a later report.
 */
#include "report.h"

#include <cstdarg>
#include <cstdio>

#include "cage_file.h"
#include "file_system.h"

void reportError(const char* format, ...) {
  // Room for the longest line: two cage paths and the words around them.
  char line[3 * kCagePathSize];
  // The message is formatted after the prefix, into the room that is left.
  const int prefix = std::snprintf(line, sizeof line, "endohedral: ");
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line + prefix, sizeof line - static_cast<std::size_t>(prefix), format, arguments);
  va_end(arguments);
  writeErrorLine(line);
}

void reportFileError(const char* path, int error) {
  reportError("%s: %s", path, failureReason(error));
}

void setMessage(Message& message, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message.text, sizeof message.text, format, arguments);
  va_end(arguments);
}
