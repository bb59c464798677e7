// Progress shown as one line on standard error, redrawn in place, when that is a terminal;
// nothing is shown in a file or a pipe.
#ifndef ENDOHEDRAL_PROGRESS_LINE_H
#define ENDOHEDRAL_PROGRESS_LINE_H

#include <cstddef>

#include "progress.h"

class ProgressLine final : public Progress {
public:
  ProgressLine();
  void step(const char* task, double share, const char* detail) override;
  void finish() override;

private:
  const bool shown_;       // standard error is a terminal
  std::size_t drawn_ = 0;  // the length of the line on the terminal
};

#endif
