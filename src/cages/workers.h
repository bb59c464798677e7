// The threads of a parallel part of the work: one for each core, up to a cap, so that a
// machine of many cores is not taken whole by one program.
#ifndef ENDOHEDRAL_CAGES_WORKERS_H
#define ENDOHEDRAL_CAGES_WORKERS_H

#include <functional>

namespace cages {

// Beyond eight threads the searches and the Hückel levels gain little: they share the
// memory bus, and the caller's own thread visits what they find.
inline constexpr unsigned kMostWorkers = 8;

// The threads a parallel part starts: the cores, at least one and at most kMostWorkers.
unsigned workerCount();

// Runs `work` in workerCount() threads at once, the caller's among them, and returns when
// every one has returned. What one of them throws is thrown here once all have ended (the
// first of several); a thread that cannot be started leaves its share to the others.
void runOnWorkers(const std::function<void()>& work);

}  // namespace cages

#endif
