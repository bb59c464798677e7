// The index file: a header naming the size and kind, a record for each isomer in spiral
// order (its twelve pentagon positions, its point group and its pentagon pairs), and a
// trailer with the count and a checksum of all that comes before it.
#include "isomer_index.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

cages::Isomer isomerAt(const unsigned char* records, int atoms, long k) {
  const unsigned char* record = records + static_cast<std::size_t>(k) * kRecordSize;
  cages::Isomer isomer{
      {atoms, {}},
      static_cast<cages::PointGroup>(record[24]), record[25]
  };
  for (int i = 0; i < 12; ++i)
    isomer.spiral.pentagons[i] = static_cast<int>(numberAt(record + 2 * i, 2));
  return isomer;
}

// Whether the record is one a search could have found: positions rising within the
// faces, a group that exists, at most 30 pentagon pairs (all twelve fused, C20).
bool plausible(const cages::Isomer& isomer) {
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

// The largest index file of the size: its exact size where the count is published.
unsigned long long largestIndexFile(int atoms, bool isolatedPentagons) {
  const long published = cages::publishedCount(atoms, isolatedPentagons);
  const unsigned long long records =
      published >= 0 ? static_cast<unsigned long long>(published) : cages::kMostIndexedIsomers;
  return kHeaderSize + records * kRecordSize + kTrailerSize;
}

// Reads the kept index; a FIFO, a device, a folder or a file larger than any index of the
// size is passed over unread, to be replaced.
bool readIndexFile(const char* path, int atoms, bool isolatedPentagons, IsomerIndex& index) {
  int file;
  if (!openRegularFile(path, largestIndexFile(atoms, isolatedPentagons), file)) return false;
  Bytes bytes;
  const bool read = readRestOfFile(file, bytes);
  closeFile(file);
  return read && decodeIsomerIndex(bytes.data(), bytes.size(), atoms, isolatedPentagons, index);
}

// Replaces the file at path with the index, whole or not at all; a failure is only lost time.
void keepIndexFile(const char* path, const IsomerIndex& index) {
  const Bytes bytes = encodeIsomerIndex(index);
  removeLeftoverNewFiles(path);
  NewFile file;
  if (!createNewFile(path, file)) return;
  if (!writeBlock(file.descriptor, bytes.data(), bytes.size())) {
    discardNewFile(file);
    return;
  }
  replaceWithNewFile(file, path);
}

// Collects the isomers the search finds, up to `last` when it is not 0, and tells
// `progress` how far it has come.
class Collector final : public cages::IsomerVisitor {
public:
  Collector(IsomerIndex& index, Progress& progress, long last)
      : index_(index), progress_(progress), last_(last) {}

  bool visit(const cages::Isomer& isomer) override {
    appendIsomer(index_, isomer);
    return index_.count() != last_;
  }

  void progress(double done) override {
    char task[64], detail[32];
    std::snprintf(task, sizeof task, "finding the %sisomers of C%d",
                  index_.isolatedPentagons ? "IPR " : "", index_.atoms);
    std::snprintf(detail, sizeof detail, "%ld so far", index_.count());
    progress_.step(task, done, detail);
  }

private:
  IsomerIndex& index_;
  Progress& progress_;
  const long last_;
};

}  // namespace

long IsomerIndex::count() const { return static_cast<long>(records.size() / kRecordSize); }

cages::Isomer IsomerIndex::at(long k) const { return isomerAt(records.data(), atoms, k); }

void appendIsomer(IsomerIndex& index, const cages::Isomer& isomer) {
  unsigned char record[kRecordSize];
  for (int i = 0; i < 12; ++i)
    putNumber(record + 2 * i, static_cast<unsigned long long>(isomer.spiral.pentagons[i]), 2);
  record[24] = static_cast<unsigned char>(isomer.group);
  record[25] = static_cast<unsigned char>(isomer.pentagonPairs);
  index.records.insert(index.records.end(), record, record + kRecordSize);
}

Bytes encodeIsomerIndex(const IsomerIndex& index) {
  Bytes file(kHeaderSize + index.records.size() + kTrailerSize);
  putHeader(index.atoms, index.isolatedPentagons, file.data());
  std::copy(index.records.begin(), index.records.end(), file.begin() + kHeaderSize);
  const std::size_t body = file.size() - kTrailerSize;
  putNumber(file.data() + body, static_cast<unsigned long long>(index.count()), 8);
  putNumber(file.data() + body + 8, checksum(file.data(), body), 8);
  return file;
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
    const cages::Isomer isomer = isomerAt(records, atoms, k);
    if (!plausible(isomer) || static_cast<int>(isomer.group) >= cages::kPointGroupCount ||
        (k > 0 && !(isomerAt(records, atoms, k - 1).spiral < isomer.spiral)) ||
        (isolatedPentagons && isomer.pentagonPairs != 0))
      return false;
  }
  index.atoms = atoms;
  index.isolatedPentagons = isolatedPentagons;
  index.records.assign(records, records + (body - kHeaderSize));
  return true;
}

namespace {

// Searches the isomers into the index, up to `last` (0: all of them).
void search(int atoms, bool isolatedPentagons, long last, Progress& progress, IsomerIndex& index) {
  index.atoms = atoms;
  index.isolatedPentagons = isolatedPentagons;
  index.records.clear();
  Collector collector(index, progress, last);
  struct Finish {
    Progress& progress;
    ~Finish() { progress.finish(); }
  } finish{progress};
  cages::enumerateIsomers(atoms, isolatedPentagons, collector);
}

}  // namespace

void loadIsomerIndex(int atoms, bool isolatedPentagons, Progress& progress, IsomerIndex& index) {
  char path[kPathSize];
  const bool cached = indexPath(atoms, isolatedPentagons, path);
  if (cached && readIndexFile(path, atoms, isolatedPentagons, index)) return;
  search(atoms, isolatedPentagons, 0, progress, index);
  if (cached) keepIndexFile(path, index);
}

void forgetIsomerIndexes(int atoms) {
  for (const bool isolatedPentagons : {false, true}) {
    char path[kPathSize];
    if (indexPath(atoms, isolatedPentagons, path)) std::remove(path);
  }
}

bool findIsomer(int atoms, bool isolatedPentagons, long number, Progress& progress,
                cages::Isomer& isomer, long& count) {
  const long published = cages::publishedCount(atoms, isolatedPentagons);
  if (published >= 0 && number > published) {
    count = published;
    return false;
  }
  IsomerIndex index;
  char path[kPathSize];
  const bool cached = indexPath(atoms, isolatedPentagons, path);
  if (!(cached && readIndexFile(path, atoms, isolatedPentagons, index))) {
    if (published >= 0 && published <= cages::kLargestWholeSearch) {
      search(atoms, isolatedPentagons, 0, progress, index);
      if (cached) keepIndexFile(path, index);
    } else {
      search(atoms, isolatedPentagons, number, progress, index);
    }
  }
  count = index.count();
  if (number > count) return false;
  isomer = index.at(number - 1);
  return true;
}
