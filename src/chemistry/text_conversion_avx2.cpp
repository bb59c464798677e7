// The conversion's steps in the 32-byte registers of AVX2, twice the width of
// SSE2's: the copy of a large cage then takes hardly longer than a plain copy.
// Built with AVX2 enabled for this file alone; taken only where the processor
// has it.
#include <immintrin.h>

#include "text_conversion.h"
#include "text_steps.h"

namespace {

struct Avx2Lanes {
  using Block = __m256i;
  static constexpr std::size_t kSize = 32;

  static Block load(const unsigned char* bytes) {
    return _mm256_loadu_si256(reinterpret_cast<const Block*>(bytes));
  }
  static void store(unsigned char* out, Block block) {
    _mm256_storeu_si256(reinterpret_cast<Block*>(out), block);
  }
  static Block all(unsigned char byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
  static std::uint64_t bitsOf(Block lanes) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(lanes));
  }
  static std::uint64_t positionsOf(Block block, unsigned char byte) {
    return bitsOf(_mm256_cmpeq_epi8(block, all(byte)));
  }
  static std::uint64_t positionsAtMost(Block block, unsigned char byte) {
    return bitsOf(_mm256_cmpeq_epi8(_mm256_min_epu8(block, all(byte)), block));
  }
  static Block raiseTo(Block block, unsigned char byte) {
    return _mm256_max_epu8(block, all(byte));
  }
};

}  // namespace

std::size_t convertAvx2Steps(const unsigned char* cage, std::size_t size, unsigned char*& out,
                             bool& ended) {
  return text_steps::convertSteps<Avx2Lanes>(cage, size, out, ended);
}
