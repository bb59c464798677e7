// The progress line: "endohedral: finding the isomers of C84:  40%, 1200 so far".
#include "progress_line.h"

#include <algorithm>
#include <cstdio>

#include "console.h"

ProgressLine::ProgressLine() : shown_(standardErrorIsTerminal()) {}

void ProgressLine::step(const char* task, double share, const char* detail) {
  if (!shown_) return;
  char line[160];
  const int length =
      std::snprintf(line, sizeof line, "endohedral: %s: %3d%%%s%s", task,
                    static_cast<int>(share * 100), detail[0] != '\0' ? ", " : "", detail);
  const std::size_t now =
      length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof line - 1);
  // A shorter line than the last is padded with spaces over what the last left.
  std::fprintf(stderr, "\r%s%*s", line, static_cast<int>(drawn_ > now ? drawn_ - now : 0), "");
  std::fflush(stderr);
  drawn_ = now;
}

void ProgressLine::finish() {
  if (drawn_ == 0) return;
  std::fprintf(stderr, "\r%*s\r", static_cast<int>(drawn_), "");
  std::fflush(stderr);
  drawn_ = 0;
}
