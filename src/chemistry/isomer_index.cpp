// The index file: a header naming the size and kind, a record for each isomer in spiral
// order (its twelve pentagon positions, its point group and its pentagon pairs), and a
// trailer with the count and a checksum of all that comes before it.
#include "isomer_index.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "file_io.h"
#include "folders.h"
#include "isomer_counts.h"
#include "isomer_enumeration.h"
#include "new_file.h"
#include "path_size.h"

namespace {

constexpr char kMagic[] = "endohedral isomer index 1\n";  // the format's name and version
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
constexpr std::size_t kHeaderSize = kMagicSize + 4;  // then the size, the kind, two zeros
constexpr std::size_t kRecordSize = 12 * 2 + 2;
constexpr std::size_t kTrailerSize = 16;

void putNumber(unsigned char* at, unsigned long long value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned long long numberAt(const unsigned char* at, int bytes) {
  unsigned long long value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// FNV-1a, 64 bits: enough to tell a damaged file from a whole one.
unsigned long long checksum(const unsigned char* bytes, std::size_t size) {
  unsigned long long hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

void putHeader(int atoms, bool isolatedPentagons, unsigned char* header) {
  std::memcpy(header, kMagic, kMagicSize);
  putNumber(header + kMagicSize, static_cast<unsigned long long>(atoms), 2);
  header[kMagicSize + 2] = isolatedPentagons ? 1 : 0;
  header[kMagicSize + 3] = 0;
}

IndexedIsomer isomerAt(const unsigned char* records, int atoms, long k) {
  const unsigned char* record = records + static_cast<std::size_t>(k) * kRecordSize;
  IndexedIsomer isomer{
      {atoms, {}},
      static_cast<cages::PointGroup>(record[24]), record[25]
  };
  for (int i = 0; i < 12; ++i)
    isomer.spiral.pentagons[i] = static_cast<int>(numberAt(record + 2 * i, 2));
  return isomer;
}

// Whether the record is one a search could have found: positions rising within the
// faces, a group that exists, at most 30 pentagon pairs (all twelve fused, C20).
bool plausible(const IndexedIsomer& isomer) {
  int previous = 0;
  for (int p : isomer.spiral.pentagons) {
    if (p <= previous || p > cages::faceCount(isomer.spiral.atoms)) return false;
    previous = p;
  }
  return isomer.pentagonPairs <= 30;
}

// The file of the index in the cache folder: "C84-all.isomers", "C84-ipr.isomers".
bool indexPath(int atoms, bool isolatedPentagons, char (&path)[kPathSize]) {
  if (!cacheFolder(path, sizeof path)) return false;
  const std::size_t length = std::strlen(path);
  const int added = std::snprintf(path + length, sizeof path - length, "C%d-%s.isomers", atoms,
                                  isolatedPentagons ? "ipr" : "all");
  return added > 0 && static_cast<std::size_t>(added) < sizeof path - length;
}

bool readIndexFile(const char* path, int atoms, bool isolatedPentagons, IsomerIndex& index) {
  int file;
  if (!openForReading(path, file)) return false;
  Bytes bytes;
  const bool read = readRestOfFile(file, bytes);
  closeFile(file);
  return read && decodeIsomerIndex(bytes.data(), bytes.size(), atoms, isolatedPentagons, index);
}

// Replaces the file at path with the index, whole or not at all; a failure is only lost time.
void keepIndexFile(const char* path, const IsomerIndex& index) {
  Bytes bytes;
  NewFile file;
  if (!encodeIsomerIndex(index, bytes) || !createNewFile(path, file)) return;
  if (!writeBlock(file.descriptor, bytes.data(), bytes.size())) {
    discardNewFile(file);
    return;
  }
  replaceWithNewFile(file, path);
}

// Collects the isomers the search finds (up to `last`, when it is not 0), showing how far
// it has come on a terminal.
class Collector final : public cages::IsomerVisitor {
public:
  Collector(IsomerIndex& index, bool showProgress, long last)
      : index_(index), showProgress_(showProgress), last_(last) {}

  bool visit(const cages::Isomer& isomer) override {
    outOfMemory_ = !appendIsomer(index_, {isomer.spiral, isomer.group, isomer.pentagonPairs});
    return !outOfMemory_ && index_.count() != last_;
  }

  void progress(double done) override {
    if (!showProgress_) return;
    std::fprintf(stderr, "\rendohedral: finding the %sisomers of C%d: %3d%%, %ld so far",
                 index_.isolatedPentagons ? "IPR " : "", index_.atoms, static_cast<int>(done * 100),
                 index_.count());
    std::fflush(stderr);
    shown_ = true;
  }

  void finish() const {
    if (shown_) std::fputs("\r\033[K", stderr);  // the progress line, wiped
  }

  bool outOfMemory() const { return outOfMemory_; }

private:
  IsomerIndex& index_;
  const bool showProgress_;
  const long last_;
  bool shown_ = false;
  bool outOfMemory_ = false;
};

}  // namespace

long IsomerIndex::count() const { return static_cast<long>(records.size() / kRecordSize); }

IndexedIsomer IsomerIndex::at(long k) const { return isomerAt(records.data(), atoms, k); }

bool appendIsomer(IsomerIndex& index, const IndexedIsomer& isomer) {
  unsigned char record[kRecordSize];
  for (int i = 0; i < 12; ++i)
    putNumber(record + 2 * i, static_cast<unsigned long long>(isomer.spiral.pentagons[i]), 2);
  record[24] = static_cast<unsigned char>(isomer.group);
  record[25] = static_cast<unsigned char>(isomer.pentagonPairs);
  return index.records.append(record, kRecordSize);
}

bool encodeIsomerIndex(const IsomerIndex& index, Bytes& file) {
  unsigned char header[kHeaderSize];
  putHeader(index.atoms, index.isolatedPentagons, header);
  if (!file.append(header, kHeaderSize) || !file.append(index.records.data(), index.records.size()))
    return false;
  unsigned char trailer[kTrailerSize];
  putNumber(trailer, static_cast<unsigned long long>(index.count()), 8);
  putNumber(trailer + 8, checksum(file.data(), file.size()), 8);
  return file.append(trailer, kTrailerSize);
}

bool decodeIsomerIndex(const unsigned char* bytes, std::size_t size, int atoms,
                       bool isolatedPentagons, IsomerIndex& index) {
  if (size < kHeaderSize + kTrailerSize || (size - kHeaderSize - kTrailerSize) % kRecordSize != 0)
    return false;
  unsigned char header[kHeaderSize];
  putHeader(atoms, isolatedPentagons, header);
  const std::size_t body = size - kTrailerSize;
  const long count = static_cast<long>((body - kHeaderSize) / kRecordSize);
  const long published = cages::publishedCount(atoms, isolatedPentagons);
  if (std::memcmp(bytes, header, kHeaderSize) != 0 ||
      numberAt(bytes + body, 8) != static_cast<unsigned long long>(count) ||
      numberAt(bytes + body + 8, 8) != checksum(bytes, body) ||
      (published >= 0 && published != count))
    return false;
  // The records must be isomers, in spiral order, each once.
  const unsigned char* records = bytes + kHeaderSize;
  for (long k = 0; k < count; ++k) {
    const IndexedIsomer isomer = isomerAt(records, atoms, k);
    if (!plausible(isomer) || static_cast<int>(isomer.group) >= cages::kPointGroupCount ||
        (k > 0 && !(isomerAt(records, atoms, k - 1).spiral < isomer.spiral)) ||
        (isolatedPentagons && isomer.pentagonPairs != 0))
      return false;
  }
  index.atoms = atoms;
  index.isolatedPentagons = isolatedPentagons;
  index.records.clear();
  return index.records.append(records, body - kHeaderSize);
}

// Searches the isomers into the index, up to `last` (0: all of them).
bool search(int atoms, bool isolatedPentagons, long last, IsomerIndex& index, Message& message) {
  index.atoms = atoms;
  index.isolatedPentagons = isolatedPentagons;
  index.records.clear();
  Collector collector(index, standardErrorIsTerminal(), last);
  cages::enumerateIsomers(atoms, isolatedPentagons, collector);
  collector.finish();
  if (!collector.outOfMemory()) return true;
  setMessage(message, "out of memory");
  return false;
}

bool loadIsomerIndex(int atoms, bool isolatedPentagons, IsomerIndex& index, Message& message) {
  char path[kPathSize];
  const bool cached = indexPath(atoms, isolatedPentagons, path);
  if (cached && readIndexFile(path, atoms, isolatedPentagons, index)) return true;
  if (!search(atoms, isolatedPentagons, 0, index, message)) return false;
  if (cached) keepIndexFile(path, index);
  return true;
}

bool findIsomer(int atoms, bool isolatedPentagons, long number, IndexedIsomer& isomer,
                Message& message) {
  IsomerIndex index;
  char path[kPathSize];
  const long published = cages::publishedCount(atoms, isolatedPentagons);
  const bool whole = published < 0 || published <= kLargestWholeSearch;
  if (whole || (indexPath(atoms, isolatedPentagons, path) &&
                readIndexFile(path, atoms, isolatedPentagons, index))) {
    if (index.count() == 0 && !loadIsomerIndex(atoms, isolatedPentagons, index, message))
      return false;
  } else if (!search(atoms, isolatedPentagons, number, index, message)) {
    return false;
  }
  isomer = index.at(number - 1);
  return true;
}
