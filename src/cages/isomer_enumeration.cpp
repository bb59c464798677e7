// The depth-first windup. Each level of the search keeps the boundary of the strip laid so
// far: the faces still open, oldest first, and how many sides each has still open. Laying
// a face touches the newest and the oldest open face; a face with no side left leaves the
// boundary, and the faces on either side of it touch the new one. A strip that overfills
// a face, or makes two faces touch twice, cannot close, and nothing beyond it is searched.
#include "isomer_enumeration.h"

#include "isomer_counts.h"
#include "workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cages {

namespace {

// Boundaries from which no strip closes, by the faces and pentagons still to lay and each
// open face's open sides (and, when pentagons must be isolated, whether it is one). A
// fixed-size table that forgets on collision: a boundary forgotten is only searched again.
class DeadEnds {
public:
  using Key = std::array<std::uint64_t, 3>;

  DeadEnds() : table_(kSize, Key{}) {}

  // `sizes` only when pentagons must be isolated. False for a boundary too long to fit a
  // key, or so near the end that searching again costs less than looking it up.
  static bool keyOf(int facesLeft, int pentagonsLeft, const int* boundary, const int* open,
                    int length, const std::uint8_t* sizes, Key& key) {
    if (length > kLongest || facesLeft < 4) return false;
    key = {static_cast<std::uint64_t>(facesLeft) << 8 |
               static_cast<std::uint64_t>(pentagonsLeft) << 4 | 1,
           0, 0};
    int bit = 20;
    for (int i = 0; i < length; ++i, bit += 4) {
      const std::uint64_t pentagon = sizes && sizes[boundary[i]] == 5;
      const std::uint64_t nibble = static_cast<std::uint64_t>(open[i]) << 1 | pentagon;
      key[bit / 64] |= nibble << (bit % 64);
    }
    return true;
  }
  bool contains(const Key& key) const {
    const Key& held = table_[slot(key)];
    return held[0] == key[0] && held[1] == key[1] && held[2] == key[2];
  }
  void insert(const Key& key) { table_[slot(key)] = key; }

private:
  static constexpr std::size_t kSize = std::size_t{1} << 18;
  static constexpr int kLongest = (192 - 20) / 4;
  static std::size_t slot(const Key& key) {
    const std::uint64_t h = (key[0] * 0x9E3779B97F4A7C15ull ^ key[1]) * 0xC2B2AE3D27D4EB4Full ^
                            key[2] * 0x165667B19E3779F9ull;
    return static_cast<std::size_t>(h >> 40) & (kSize - 1);
  }
  std::vector<Key> table_;
};

// The first faces of strips, where the search is split between threads: their sizes, and
// the pentagons still to lay after them.
struct Prefix {
  std::vector<std::uint8_t> sizes;
  int pentagonsLeft;
};

// One thread's search: the strips that start with its prefixes, wound up face by face.
class Search {
public:
  Search(int atoms, bool isolatedPentagons, const std::atomic<bool>& cancelled)
      : faces_(faceCount(atoms)),
        isolated_(isolatedPentagons),
        cancelled_(cancelled),
        sizes_(faces_),
        boundary_(static_cast<std::size_t>(faces_) * (faces_ + 1)),
        open_(boundary_.size()),
        length_(faces_) {}

  // Every strip of `depth` faces that starts with a face of size `first` and may go on.
  void collectPrefixes(int first, int depth, std::vector<Prefix>& prefixes) {
    prefixDepth_ = depth;
    prefixes_ = &prefixes;
    for (int second : {5, 6}) {
      if (!start(first, second)) continue;
      extend(2, 12 - (first == 5) - (second == 5));
    }
    prefixes_ = nullptr;
  }

  // Every isomer whose canonical spiral starts with the prefix, in spiral order.
  // Searches the strips that start with the prefix, handing each isomer to `found` in
  // spiral order.
  void searchFrom(const Prefix& prefix, const std::function<void(const Isomer&)>& found) {
    found_ = &found;
    prefixDepth_ = 0;
    int pentagons = 12;
    if (!start(prefix.sizes[0], prefix.sizes[1])) return;
    pentagons -= (prefix.sizes[0] == 5) + (prefix.sizes[1] == 5);
    for (int face = 2; face < static_cast<int>(prefix.sizes.size()); ++face) {
      sizes_[face] = prefix.sizes[face];
      pentagons -= prefix.sizes[face] == 5;
      if (!lay(face, prefix.sizes[face], pentagons)) return;
    }
    if (static_cast<int>(prefix.sizes.size()) == faces_) {
      closed();
    } else {
      extend(static_cast<int>(prefix.sizes.size()), prefix.pentagonsLeft);
    }
    found_ = nullptr;
  }

private:
  // Lays the first two faces; false where the search leaves them out.
  bool start(int first, int second) {
    if (isolated_ && first == 5 && second == 5) return false;
    sizes_[0] = static_cast<std::uint8_t>(first);
    sizes_[1] = static_cast<std::uint8_t>(second);
    int* b = level(1);
    int* o = openAt(1);
    b[0] = 0, b[1] = 1;
    o[0] = first - 1, o[1] = second - 1;
    length_[1] = 2;
    return true;
  }

  int* level(int depth) { return &boundary_[static_cast<std::size_t>(depth) * (faces_ + 1)]; }
  int* openAt(int depth) { return &open_[static_cast<std::size_t>(depth) * (faces_ + 1)]; }

  // Lays face `face` of size `size` onto the boundary of level face - 1, making level face;
  // false if the strip cannot close from there. `pentagonsLeft` counts those still to lay
  // after this face.
  bool lay(int face, int size, int pentagonsLeft) {
    const int* pb = level(face - 1);
    const int* po = openAt(face - 1);
    int m = length_[face - 1];
    if (m < 2 || po[0] == 0 || po[m - 1] == 0) return false;
    int* b = level(face);
    int* o = openAt(face);
    for (int i = 0; i < m; ++i) b[i] = pb[i], o[i] = po[i];
    const bool pentagon = size == 5;
    if (isolated_ && pentagon && (sizes_[b[0]] == 5 || sizes_[b[m - 1]] == 5)) return false;
    --o[0];
    --o[m - 1];
    int touched[6] = {b[m - 1], b[0]};
    int touches = 2;
    b[m] = face;
    o[m] = size - 2;
    ++m;
    int head = 0;
    while (m - head > 2) {
      int at;  // where the face that now touches the new one stands
      if (o[head] == 0) {
        at = ++head;
      } else if (o[m - 2] == 0) {
        b[m - 2] = b[m - 1];
        o[m - 2] = o[m - 1];
        --m;
        at = m - 2;
      } else {
        break;
      }
      const int other = b[at];
      bool met = false;
      for (int t = 0; t < touches; ++t) met |= touched[t] == other;
      if (met) {
        if (m - head > 2) return false;  // two faces would meet twice
        break;
      }
      if (touches == size || (isolated_ && pentagon && sizes_[other] == 5)) return false;
      touched[touches++] = other;
      if (--o[m - 1] < 0 || --o[at] < 0) return false;
    }
    if (o[m - 1] < 0) return false;
    // Keep the level compact, its oldest face first.
    if (head > 0)
      for (int i = head; i < m; ++i) b[i - head] = b[i], o[i - head] = o[i];
    length_[face] = m - head;
    return canClose(face, pentagonsLeft);
  }

  // The faces still to lay make a disc whose rim is the boundary's open sides, every one an
  // edge of the rim. A disc of R faces, r of them pentagons, with a rim of E edges has
  // 2R + 1 - (E + r)/2 vertices inside it (Euler's formula, every inner vertex joining
  // three faces), which cannot be fewer than none.
  bool canClose(int face, int pentagonsLeft) {
    const int* o = openAt(face);
    int rim = 0;
    for (int i = 0; i < length_[face]; ++i) rim += o[i];
    const int facesLeft = faces_ - 1 - face;
    return rim <= 4 * facesLeft + 2 - pentagonsLeft;
  }

  // Searches on from level face - 1; true if some strip from here closes (whether or not
  // it was canonical). A boundary from which nothing closes is remembered, so that the
  // same boundary reached along another strip is not searched again.
  bool extend(int face, int pentagonsLeft) {
    if (face == prefixDepth_) {
      prefixes_->push_back(
          {std::vector<std::uint8_t>(sizes_.begin(), sizes_.begin() + face), pentagonsLeft});
      return true;
    }
    if (face == faces_) return closed();
    if (cancelled_.load(std::memory_order_relaxed)) return true;
    DeadEnds::Key key;
    const bool remembered =
        DeadEnds::keyOf(faces_ - face, pentagonsLeft, level(face - 1), openAt(face - 1),
                        length_[face - 1], isolated_ ? sizes_.data() : nullptr, key);
    if (remembered && deadEnds_.contains(key)) return false;
    const int facesLeft = faces_ - face;
    bool closes = false;
    if (pentagonsLeft > 0) {
      sizes_[face] = 5;
      if (lay(face, 5, pentagonsLeft - 1)) closes |= extend(face + 1, pentagonsLeft - 1);
    }
    if (facesLeft > pentagonsLeft) {
      sizes_[face] = 6;
      if (lay(face, 6, pentagonsLeft)) closes |= extend(face + 1, pentagonsLeft);
    }
    if (!closes && remembered && !cancelled_.load(std::memory_order_relaxed)) deadEnds_.insert(key);
    return closes;
  }

  // The strip is laid to its last face: an isomer if every face is full and no other strip
  // through the same cage is smaller.
  bool closed() {
    const int m = length_[faces_ - 1];
    const int* o = openAt(faces_ - 1);
    for (int i = 0; i < m; ++i)
      if (o[i] != 0) return false;
    WindUpFailure failure;
    if (!winder_.windUp(sizes_.data(), faces_, dual_, failure, false)) return false;
    if (!isCanonical(dual_, sizes_.data(), &automorphisms_)) return true;
    (*found_)({spiralOfSizes(sizes_.data(), faces_), pointGroupOf(dual_, automorphisms_),
               pentagonPairs(dual_)});
    return true;
  }

  const int faces_;
  const bool isolated_;
  const std::atomic<bool>& cancelled_;
  std::vector<std::uint8_t> sizes_;
  std::vector<int> boundary_, open_, length_;
  Winder winder_;
  Dual dual_;
  std::vector<Automorphism> automorphisms_;
  DeadEnds deadEnds_;
  int prefixDepth_ = 0;
  std::vector<Prefix>* prefixes_ = nullptr;
  const std::function<void(const Isomer&)>* found_ = nullptr;
};

// The searches from the prefixes, in threads, each prefix's isomers visited in order as
// soon as those of every prefix before it have been.
class ParallelSearch {
public:
  ParallelSearch(int atoms, bool isolatedPentagons, IsomerVisitor& visitor)
      : atoms_(atoms), isolated_(isolatedPentagons), visitor_(visitor) {}

  // Visits the isomers whose spirals start with a face of size `first`; false when the
  // visitor stopped, or the published count was reached.
  bool pass(int first, double progressFrom, double progressTo) {
    std::vector<Prefix> prefixes;
    {
      const std::atomic<bool> never{false};
      Search(atoms_, isolated_, never)
          .collectPrefixes(first, std::min(kPrefixFaces, faceCount(atoms_)), prefixes);
    }
    std::vector<Slot> slots(prefixes.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancelled{false};
    // A worker that fails (its memory ran out) stops the others and the visits; what it
    // threw is thrown again here, once every thread has ended.
    std::exception_ptr failure;
    auto cancel = [&] {
      std::lock_guard<std::mutex> lock(mutex_);
      cancelled = true;
      changed_.notify_all();
    };
    auto work = [&] {
      try {
        Search search(atoms_, isolated_, cancelled);
        for (std::size_t k; !cancelled && (k = next++) < prefixes.size();) {
          {
            // Runs no further ahead of the visits than the window, so that memory stays flat.
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return cancelled || k < visited_ + kWindow; });
          }
          // Each isomer is handed over as it is found: the visits of the first prefix need
          // not wait for the whole of its search, which for a large size is long.
          search.searchFrom(prefixes[k], [&](const Isomer& isomer) {
            std::lock_guard<std::mutex> lock(mutex_);
            slots[k].found.push_back(isomer);
            if (k == visited_) changed_.notify_all();  // only the visits of this slot wait
          });
          std::lock_guard<std::mutex> lock(mutex_);
          slots[k].done = true;
          changed_.notify_all();
        }
      } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failure) failure = std::current_exception();
        cancelled = true;
        changed_.notify_all();
      }
    };
    visited_ = 0;
    std::vector<std::thread> workers;
    bool goOn = true;
    try {
      for (unsigned t = 0; t < workerCount(); ++t) workers.emplace_back(work);
      auto share = [&](std::size_t visitedSlots) {
        return progressFrom + (progressTo - progressFrom) * static_cast<double>(visitedSlots) /
                                  static_cast<double>(slots.size());
      };
      for (std::size_t k = 0; k < slots.size() && goOn; ++k) {
        // The slot's isomers are visited as they come, a batch at a time; while none
        // comes, the progress is told every quarter of a second.
        std::vector<Isomer> batch;
        for (std::size_t taken = 0; goOn;) {
          bool done;
          {
            std::unique_lock<std::mutex> lock(mutex_);
            const bool ready = changed_.wait_for(lock, std::chrono::milliseconds(250), [&] {
              return slots[k].found.size() > taken || slots[k].done || cancelled;
            });
            if (!ready) {
              lock.unlock();
              visitor_.progress(share(k));
              continue;
            }
            if (cancelled && !slots[k].done) {
              goOn = false;
              break;
            }
            batch.assign(slots[k].found.begin() + static_cast<std::ptrdiff_t>(taken),
                         slots[k].found.end());
            taken = slots[k].found.size();
            done = slots[k].done;
          }
          for (const Isomer& f : batch) {
            ++count_;
            if (!visitor_.visit(f) || allFound()) {
              goOn = false;
              break;
            }
          }
          if (done) break;
        }
        {
          std::lock_guard<std::mutex> lock(mutex_);
          std::vector<Isomer>().swap(slots[k].found);
        }
        visitor_.progress(share(k + 1));
        std::lock_guard<std::mutex> lock(mutex_);
        visited_ = k + 1;
        changed_.notify_all();
      }
    } catch (...) {
      cancel();
      for (std::thread& worker : workers) worker.join();
      throw;
    }
    cancel();
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
    return goOn;
  }

  // Whether the isomers found are as many as are published: none is left to find.
  bool allFound() const {
    const long published = publishedCount(atoms_, isolated_);
    return published >= 0 && count_ == published;
  }

private:
  struct Slot {
    std::vector<Isomer> found;
    bool done = false;
  };

  // Strips split after this many faces: a few hundred prefixes for the sizes worth it.
  static constexpr int kPrefixFaces = 12;
  static constexpr std::size_t kWindow = 256;

  const int atoms_;
  const bool isolated_;
  IsomerVisitor& visitor_;
  long count_ = 0;
  std::size_t visited_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
};

}  // namespace

bool enumerateIsomers(int atoms, bool isolatedPentagons, IsomerVisitor& visitor) {
  if (!fullereneExists(atoms)) return true;
  ParallelSearch search(atoms, isolatedPentagons, visitor);
  const bool fromHexagons = atoms >= kFirstHexagonStart;
  if (!search.pass(5, 0.0, fromHexagons ? 0.5 : 1.0)) return search.allFound();
  if (!fromHexagons || search.allFound()) return true;
  return search.pass(6, 0.5, 1.0) || search.allFound();
}

}  // namespace cages
