#include "structure_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cage_file.h"
#include "file_system.h"
#include "report.h"

namespace {

constexpr unsigned char kEndOfText = 0x1A;  // Ctrl-Z ends a text file on Windows
// The guest symbol and the three coordinates with their separators.
constexpr int kGuestLineSize = kSymbolBufferSize + 64;

// Text is written in pieces of this size, so that every write ends on a
// multiple of it in the file: the page cache takes such writes far faster than
// writes that end anywhere.
constexpr std::size_t kWriteUnit = 1 << 17;

// One block of the cage file, and the text waiting to be written: less than a
// write unit, then the text of at most the room left in the unit's worth of cage
// bytes, where every byte may be a LF. Static, so that the program's memory is
// the same for any cage.
unsigned char cageBlock[kBlockSize];
unsigned char textBlock[2 * kWriteUnit];

// Puts the guest line at the start of textBlock; returns its length.
std::size_t putGuestLine(const char* guestSymbol) {
  const double origin = 0.0;
  char line[kGuestLineSize];
  const int length =
      std::snprintf(line, sizeof line, "%s  %f  %f  %f\r\n", guestSymbol, origin, origin, origin);
  std::memcpy(textBlock, line, static_cast<std::size_t>(length));
  return static_cast<std::size_t>(length);
}

// Converts the size bytes already in cageBlock, then the blocks that follow them
// in cage, until the end of the file or a 0x1A, and writes their text after the
// pending bytes of text at the start of textBlock. Each step converts a little
// less cage than the room left in the write unit, as cage text grows by its
// CRs only, so a unit fills in a few steps and little text is left over.
CopyResult copyBlocks(int cage, std::ptrdiff_t size, int structure, std::size_t pending) {
  std::size_t from = 0;
  bool ended = false;
  while (size > 0 && !ended) {
    if (from == static_cast<std::size_t>(size)) {
      size = readBlock(cage, cageBlock, kBlockSize);
      from = 0;
      continue;
    }
    const std::size_t room = kWriteUnit - pending;
    const std::size_t take = std::min(static_cast<std::size_t>(size) - from, room - room / 16);
    pending += convertBlock(cageBlock + from, take, textBlock + pending, ended);
    from += take;
    if (pending >= kWriteUnit) {
      if (!writeBlock(structure, textBlock, kWriteUnit)) return CopyResult::kWriteFailed;
      pending -= kWriteUnit;
      std::memmove(textBlock, textBlock + kWriteUnit, pending);
    }
  }
  if (size < 0) return CopyResult::kReadFailed;
  return writeBlock(structure, textBlock, pending) ? CopyResult::kCopied : CopyResult::kWriteFailed;
}

// Writes one cage byte other than 0x1A as text at out; returns the end of what
// it wrote.
unsigned char* putTextByte(unsigned char byte, unsigned char* out) {
  if (byte == '\r') return out;
  if (byte == '\n') *out++ = '\r';
  *out++ = byte;
  return out;
}

#if defined(__SSE2__)
// Cage text is almost all plain bytes, so where the processor allows it the copy
// takes sixteen bytes in one step and handles only the CR, LF and 0x1A in them.
constexpr std::size_t kStepSize = 16;

__m128i loadBlock(const unsigned char* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

void storeBlock(unsigned char* out, __m128i block) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
}

// One bit for each byte of the block that equals byte.
unsigned positionsOf(__m128i block, unsigned char byte) {
  const __m128i pattern = _mm_set1_epi8(static_cast<char>(byte));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, pattern)));
}

// A step reads up to a step past its own, and writes up to three steps past
// where its text starts; so steps are taken only where two steps of cage bytes
// are left, and a text of twice the cage's size has room for every store.
constexpr std::size_t kStepReach = 2 * kStepSize;

// The usual block of a cage file: no CR or 0x1A and at most one LF, whose place
// in the block varies from line to line; written without a branch on it.
unsigned char* putLineBlock(const unsigned char* bytes, __m128i block, unsigned lineFeed,
                            unsigned char* out) {
  const std::size_t at = static_cast<std::size_t>(__builtin_ctz(lineFeed | (1u << kStepSize)));
  storeBlock(out, block);
  out[at] = '\r';
  storeBlock(out + at + 1, loadBlock(bytes + at));
  return out + kStepSize + (lineFeed != 0 ? 1 : 0);
}

// Any other block: each CR or LF in it (up to a 0x1A, then ended is set) moves
// the rest of the block, which is stored again after the CR dropped or inserted.
unsigned char* putMixedBlock(const unsigned char* bytes, __m128i block, unsigned changed,
                             unsigned endOfText, unsigned char* out, bool& ended) {
  std::size_t size = kStepSize;
  if (endOfText != 0) {
    size = static_cast<std::size_t>(__builtin_ctz(endOfText));
    changed &= (1u << size) - 1;
    ended = true;
  }
  storeBlock(out, block);
  std::size_t placed = 0;  // bytes [0, placed) are in place; out is where byte placed goes
  for (; changed != 0; changed &= changed - 1) {
    const std::size_t at = static_cast<std::size_t>(__builtin_ctz(changed));
    out += at - placed;
    if (bytes[at] == '\n') {
      *out++ = '\r';
      placed = at;
    } else {
      placed = at + 1;
    }
    storeBlock(out, loadBlock(bytes + placed));
  }
  return out + (size - placed);
}

// Writes the text of the sixteen bytes at bytes to out, up to a 0x1A (then sets
// ended); returns the end of the text.
unsigned char* putTextStep(const unsigned char* bytes, unsigned char* out, bool& ended) {
  const __m128i block = loadBlock(bytes);
  const unsigned lineFeeds = positionsOf(block, '\n');
  const unsigned carriageReturns = positionsOf(block, '\r');
  const unsigned endOfText = positionsOf(block, kEndOfText);
  if ((carriageReturns | endOfText | (lineFeeds & (lineFeeds - 1))) == 0) {
    return putLineBlock(bytes, block, lineFeeds, out);
  }
  return putMixedBlock(bytes, block, lineFeeds | carriageReturns, endOfText, out, ended);
}
#endif

}  // namespace

std::size_t convertBlock(const unsigned char* cage, std::size_t size, unsigned char* text,
                         bool& ended) {
  unsigned char* out = text;
  std::size_t from = 0;
#if defined(__SSE2__)
  for (; from + kStepReach <= size && !ended; from += kStepSize) {
    out = putTextStep(cage + from, out, ended);
  }
#endif
  for (; from < size && !ended; ++from) {
    if (cage[from] == kEndOfText) {
      ended = true;
    } else {
      out = putTextByte(cage[from], out);
    }
  }
  return static_cast<std::size_t>(out - text);
}

CopyResult copyCageText(int cage, int structure) {
  return copyBlocks(cage, readBlock(cage, cageBlock, kBlockSize), structure, 0);
}

bool writeStructureFile(const char* cageFilePath, const char* structureFileName,
                        const char* guestSymbol) {
  char path[kCagePathSize];
  int cage;
  if (!openCageFile(cageFilePath, cage, path)) return false;
  // The first block is read before anything is created, so that a cage path
  // naming a directory or an unreadable file creates no file.
  const std::ptrdiff_t firstSize = readBlock(cage, cageBlock, kBlockSize);
  int structure;
  if (firstSize < 0 || !createNewFile(structureFileName, structure)) {
    reportFileError(firstSize < 0 ? path : structureFileName, errno);
    closeFile(cage);
    return false;
  }
  const CopyResult copied = copyBlocks(cage, firstSize, structure, putGuestLine(guestSymbol));
  const int error = errno;
  closeFile(cage);
  if (copied != CopyResult::kCopied) {
    discardNewFile(structure);
    reportFileError(copied == CopyResult::kReadFailed ? path : structureFileName, error);
    return false;
  }
  if (!replaceWithNewFile(structure, structureFileName)) {
    reportFileError(structureFileName, errno);
    return false;
  }
  return true;
}
