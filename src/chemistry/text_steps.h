// The conversion of cage bytes into text many bytes in one step, written once
// for vector registers of any width. A Lanes type gives the width's operations:
//   Block                        a vector of kSize bytes
//   load(bytes), store(out, block)
//   positionsOf(block, byte)     one bit for each byte of block that equals byte
//   positionsAtMost(block, byte) one bit for each byte of block that is at most byte
//   raiseTo(block, byte)         each byte of block below byte made byte
// Each file that builds one width includes this header. Everything here has
// internal linkage, so that code built for a wider processor is never taken by
// the linker in place of the code the other files call.
#ifndef ENDOHEDRAL_TEXT_STEPS_H
#define ENDOHEDRAL_TEXT_STEPS_H

#include <cstddef>
#include <cstdint>

namespace {
namespace text_steps {

constexpr unsigned char kEndOfText = 0x1A;  // Ctrl-Z ends a text file on Windows

// Inline, so that a file that takes no step has no unused function.
inline std::size_t lowestBit(std::uint64_t bits) {
  return static_cast<std::size_t>(__builtin_ctzll(bits));
}

// The usual block of a cage file: no byte up to 0x1A but for at most one LF, whose
// place in the block varies from line to line; written without a branch on it.
// The block is stored with its LF raised to a CR (nothing else in it is so low),
// then stored again from the LF on, one byte further.
template <typename Lanes>
unsigned char* putLineBlock(const unsigned char* bytes, typename Lanes::Block block,
                            std::uint64_t lineFeed, unsigned char* out) {
  const std::size_t at = lowestBit(lineFeed | (std::uint64_t{1} << Lanes::kSize));
  Lanes::store(out, Lanes::raiseTo(block, '\r'));
  Lanes::store(out + at + 1, Lanes::load(bytes + at));
  return out + Lanes::kSize + (lineFeed != 0 ? 1 : 0);
}

// Any other block: each CR or LF in it (up to a 0x1A, then ended is set) moves
// the rest of the block, which is stored again after the CR dropped or inserted.
template <typename Lanes>
unsigned char* putMixedBlock(const unsigned char* bytes, typename Lanes::Block block,
                             unsigned char* out, bool& ended) {
  std::uint64_t changed = Lanes::positionsOf(block, '\n') | Lanes::positionsOf(block, '\r');
  const std::uint64_t endOfText = Lanes::positionsOf(block, kEndOfText);
  std::size_t size = Lanes::kSize;
  if (endOfText != 0) {
    size = lowestBit(endOfText);
    changed &= (std::uint64_t{1} << size) - 1;
    ended = true;
  }
  Lanes::store(out, block);
  std::size_t placed = 0;  // bytes [0, placed) are in place; out is where byte placed goes
  for (; changed != 0; changed &= changed - 1) {
    const std::size_t at = lowestBit(changed);
    out += at - placed;
    if (bytes[at] == '\n') {
      *out++ = '\r';
      placed = at;
    } else {
      placed = at + 1;
    }
    Lanes::store(out, Lanes::load(bytes + placed));
  }
  return out + (size - placed);
}

// Writes the text of the kSize bytes at bytes to out, up to a 0x1A (then sets
// ended); returns the end of the text. One test on the bytes up to 0x1A finds
// the usual block.
template <typename Lanes>
unsigned char* putTextStep(const unsigned char* bytes, unsigned char* out, bool& ended) {
  const typename Lanes::Block block = Lanes::load(bytes);
  const std::uint64_t lineFeeds = Lanes::positionsOf(block, '\n');
  const std::uint64_t lowBytes = Lanes::positionsAtMost(block, kEndOfText);
  if (((lowBytes ^ lineFeeds) | (lineFeeds & (lineFeeds - 1))) == 0) {
    return putLineBlock<Lanes>(bytes, block, lineFeeds, out);
  }
  return putMixedBlock<Lanes>(bytes, block, out, ended);
}

// A step reads up to a step past its own, and writes up to three steps past
// where its text starts; so steps are taken only where two steps of cage bytes
// are left, and a text of twice the cage's size has room for every store.
template <typename Lanes>
std::size_t convertSteps(const unsigned char* cage, std::size_t size, unsigned char*& out,
                         bool& ended) {
  // Kept in locals, which the stores through out cannot change.
  unsigned char* text = out;
  bool stop = ended;
  std::size_t from = 0;
  for (; from + 2 * Lanes::kSize <= size && !stop; from += Lanes::kSize) {
    text = putTextStep<Lanes>(cage + from, text, stop);
  }
  out = text;
  ended = stop;
  return from;
}

}  // namespace text_steps
}  // namespace

#endif
