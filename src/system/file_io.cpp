// What reading a file takes on either system, on top of its half.
#include "file_io.h"

namespace {

constexpr std::size_t kReadSize = std::size_t{1} << 16;

}  // namespace

bool readRestOfFile(int file, Bytes& bytes) {
  unsigned char block[kReadSize];
  for (;;) {
    const std::ptrdiff_t count = readBlock(file, block, sizeof block);
    if (count < 0) return false;
    if (count == 0) return true;
    bytes.insert(bytes.end(), block, block + count);
  }
}
