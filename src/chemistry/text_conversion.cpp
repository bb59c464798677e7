// Cage file bytes turned into structure file text, a block at a time.
#include "text_conversion.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text_steps.h"

const char kUtf16Refusal[] =
    "saved as UTF-16 (Unicode) text, which cannot be read; save it as ANSI or UTF-8";

namespace {

// Writes the text of the size bytes at cage to out, one byte at a time, up to a
// 0x1A (then sets ended); returns the end of the text.
unsigned char* convertBytes(const unsigned char* cage, std::size_t size, unsigned char* out,
                            bool& ended) {
  for (std::size_t from = 0; from < size && !ended; ++from) {
    const unsigned char byte = cage[from];
    if (byte == text_steps::kEndOfText) {
      ended = true;
    } else if (byte != '\r') {
      if (byte == '\n') *out++ = '\r';
      *out++ = byte;
    }
  }
  return out;
}

#if defined(__SSE2__)
// Every x86-64 processor has the sixteen-byte registers of SSE2.
struct Sse2Lanes {
  using Block = __m128i;
  static constexpr std::size_t kSize = 16;

  static Block load(const unsigned char* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const Block*>(bytes));
  }
  static void store(unsigned char* out, Block block) {
    _mm_storeu_si128(reinterpret_cast<Block*>(out), block);
  }
  static Block all(unsigned char byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
  static std::uint64_t bitsOf(Block lanes) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(lanes));
  }
  static std::uint64_t positionsOf(Block block, unsigned char byte) {
    return bitsOf(_mm_cmpeq_epi8(block, all(byte)));
  }
  static std::uint64_t positionsAtMost(Block block, unsigned char byte) {
    return bitsOf(_mm_cmpeq_epi8(_mm_min_epu8(block, all(byte)), block));
  }
  static Block raiseTo(Block block, unsigned char byte) { return _mm_max_epu8(block, all(byte)); }
};
#endif

bool startsWith(const unsigned char* bytes, std::size_t size, const unsigned char* mark,
                std::size_t markSize) {
  return size >= markSize && std::memcmp(bytes, mark, markSize) == 0;
}

ConversionPath widestPath() {
  if (canConvertWith(ConversionPath::kAvx2)) return ConversionPath::kAvx2;
  if (canConvertWith(ConversionPath::kSse2)) return ConversionPath::kSse2;
  return ConversionPath::kByteByByte;
}

}  // namespace

TextStart textStartOf(const unsigned char* bytes, std::size_t size) {
  constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
  constexpr unsigned char kUtf16LittleEndianMark[] = {0xFF, 0xFE};
  constexpr unsigned char kUtf16BigEndianMark[] = {0xFE, 0xFF};
  const bool isUtf16 = startsWith(bytes, size, kUtf16LittleEndianMark, 2) ||
                       startsWith(bytes, size, kUtf16BigEndianMark, 2);
  const bool hasUtf8Mark = startsWith(bytes, size, kUtf8Mark, sizeof kUtf8Mark);
  return {isUtf16, hasUtf8Mark ? sizeof kUtf8Mark : 0};
}

bool canConvertWith(ConversionPath path) {
  switch (path) {
    case ConversionPath::kAvx2:
#if defined(ENDOHEDRAL_AVX2_PATH)
      // The code built for AVX2 runs only where the processor has it.
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
    case ConversionPath::kSse2:
#if defined(__SSE2__)
      return true;
#else
      return false;
#endif
    case ConversionPath::kByteByByte:
      break;
  }
  return true;
}

std::size_t convertBlockWith([[maybe_unused]] ConversionPath path, const unsigned char* cage,
                             std::size_t size, unsigned char* text, bool& ended) {
  unsigned char* out = text;
  std::size_t from = 0;
#if defined(ENDOHEDRAL_AVX2_PATH)
  if (path == ConversionPath::kAvx2) from = convertAvx2Steps(cage, size, out, ended);
#endif
#if defined(__SSE2__)
  if (path == ConversionPath::kSse2) {
    from = text_steps::convertSteps<Sse2Lanes>(cage, size, out, ended);
  }
#endif
  return static_cast<std::size_t>(convertBytes(cage + from, size - from, out, ended) - text);
}

std::size_t convertBlock(const unsigned char* cage, std::size_t size, unsigned char* text,
                         bool& ended) {
  // Asked at each block: the answer is a bit in memory, and a static kept for
  // it would take the C++ runtime library's locks, and so its loading, into the
  // program.
  return convertBlockWith(widestPath(), cage, size, text, ended);
}
