// Copies a cage file behind the guest line, converting its text block by block.
#include "menu_structure_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cage_file.h"
#include "file_io.h"
#include "output_file.h"
#include "text_conversion.h"

namespace {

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

// Converts the size bytes already in cageBlock from the byte at from on, then
// the blocks that follow them in cage, until the end of the file or a 0x1A, and
// writes their text after the pending bytes of text at the start of textBlock.
// Each step converts a little less cage than the room left in the write unit, as
// cage text grows by its CRs only, so a unit fills in a few steps and little
// text is left over.
CopyResult copyBlocks(int cage, std::ptrdiff_t size, std::size_t from, int structure,
                      std::size_t pending) {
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

}  // namespace

CopyResult copyCageText(int cage, int structure) {
  return copyBlocks(cage, readBlock(cage, cageBlock, kBlockSize), 0, structure, 0);
}

bool writeStructureFile(const char* cageFilePath, const char* structureFileName,
                        const char* guestSymbol, Message& message) {
  char path[kPathSize];
  int cage;
  if (!openCageFile(cageFilePath, cage, path, message)) return false;
  // The first block is read before anything is created, so that a cage path
  // naming a directory, an unreadable file or UTF-16 text creates no file.
  const std::ptrdiff_t firstSize = readBlock(cage, cageBlock, kBlockSize);
  const TextStart start =
      textStartOf(cageBlock, firstSize < 0 ? 0 : static_cast<std::size_t>(firstSize));
  if (start.isUtf16) {
    setMessage(message, "%s: %s", path, kUtf16Refusal);
    closeFile(cage);
    return false;
  }
  if (firstSize < 0) {
    setFileMessage(message, path, errno);
    closeFile(cage);
    return false;
  }
  OutputFile structure;
  if (!openOutputFile(structureFileName, structure, message)) {
    closeFile(cage);
    return false;
  }
  // A link from the structure file to the cage file would have the cage replaced
  // by the structure made from it.
  if (replacesFile(structure, path)) {
    setMessage(message, "%s: would replace the cage file it is made from", structure.shown);
    abandonOutputFile(structure);
    closeFile(cage);
    return false;
  }
  const CopyResult copied = copyBlocks(cage, firstSize, start.markLength, structure.descriptor,
                                       putGuestLine(guestSymbol));
  const int error = errno;
  closeFile(cage);
  if (copied != CopyResult::kCopied) {
    abandonOutputFile(structure);
    setFileMessage(message, copied == CopyResult::kReadFailed ? path : structure.shown, error);
    return false;
  }
  return closeOutputFile(structure, message);
}
