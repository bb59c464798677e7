// How far a long task has come: told by the layer that does the work, shown (or not) by
// the top, so that no layer below it writes to the terminal.
#ifndef ENDOHEDRAL_PROGRESS_H
#define ENDOHEDRAL_PROGRESS_H

class Progress {
public:
  // The task ("finding the isomers of C84") has come `share` of the way, from 0 to 1;
  // `detail` says more ("1200 so far") or is empty.
  virtual void step(const char* task, double share, const char* detail) = 0;
  // The task has ended, well or not: what step showed is taken away.
  virtual void finish() = 0;

protected:
  ~Progress() = default;
};

// For work that nobody watches.
class NoProgress final : public Progress {
public:
  void step(const char*, double, const char*) override {}
  void finish() override {}
};

#endif
