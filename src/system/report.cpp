// Messages, and the error line that reports one.
#include "report.h"

#include <cstdarg>
#include <cstdio>

#include "console.h"
#include "system_error.h"

// The text is cut to fit message.text, so a message longer than kMessageSize loses its end rather
// than overrunning.
void setMessage(Message& message, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message.text, sizeof message.text, format, arguments);
  va_end(arguments);
}

void setFileMessage(Message& message, const char* path, int error) {
  setMessage(message, "%s: %s", path, failureReason(error));
}

std::string shown(const char* argument) {
  std::string text(argument);
  if (text.size() <= kLongestShown) return text;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to a lead byte:
  // if byte 200 is the second byte of "é", bytes 0 to 198 are kept.
  std::size_t cut = kLongestShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "\xE2\x80\xA6";  // U+2026, the ellipsis
}

void report(const Message& message) {
  // Sized for the prefix and a whole message, so the prefix never cuts the message short.
  static char line[sizeof "endohedral: " + kMessageSize];
  std::snprintf(line, sizeof line, "endohedral: %s", message.text);
  writeErrorLine(line);
}
