// libFuzzer target: arbitrary bytes as a cage file, as a guest file, or as the
// arguments of a command line.
#include "fuzz_harness.h"
#include "oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzOneInput(checkCommand, data, size);
}
