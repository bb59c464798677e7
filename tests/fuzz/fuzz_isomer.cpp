// libFuzzer target: arbitrary bytes as an isomer's label, or as a kept index file.
#include "fuzz_harness.h"
#include "oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzOneInput(checkIsomer, data, size);
}
