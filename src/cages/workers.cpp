// Threads started, joined, and their exceptions carried back to the caller.
#include "workers.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace cages {

unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); }

void runOnWorkers(const std::function<void()>& work) {
  std::mutex mutex;
  std::exception_ptr failure;
  auto guarded = [&] {
    try {
      work();
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex);
      if (!failure) failure = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  try {
    for (unsigned t = 1; t < workerCount(); ++t) threads.emplace_back(guarded);
  } catch (const std::system_error&) {
    // Fewer threads than cores: the ones started, and the caller's, share the work.
  }
  guarded();
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace cages
