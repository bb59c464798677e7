// Face spirals wound up into duals, and unwound from them.
#include "face_spiral.h"

#include <algorithm>

namespace cages {

FaceSpiral spiralOfSizes(const std::uint8_t* sizes, int faces) {
  FaceSpiral spiral{2 * faces - 4, {}};
  int pentagon = 0;
  for (int f = 0; f < faces && pentagon < 12; ++f)
    if (sizes[f] == 5) spiral.pentagons[pentagon++] = f + 1;
  return spiral;
}

std::string pentagonText(const Pentagons& pentagons, char separator) {
  std::string text;
  for (int p : pentagons) {
    if (!text.empty()) text += separator;
    text += std::to_string(p);
  }
  return text;
}

bool readPentagons(const char* text, Pentagons& pentagons) {
  for (int k = 0; k < 12; ++k) {
    if (k > 0 && *text++ != ',') return false;
    if (*text < '0' || *text > '9') return false;
    long position = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
      if (position <= 1000000) position = position * 10 + (*text - '0');
    pentagons[k] = static_cast<int>(position > 1000000 ? 1000001 : position);
  }
  return *text == '\0';
}

bool operator==(const FaceSpiral& a, const FaceSpiral& b) {
  return a.atoms == b.atoms && a.pentagons == b.pentagons;
}

bool operator<(const FaceSpiral& a, const FaceSpiral& b) {
  return a.atoms != b.atoms ? a.atoms < b.atoms : a.pentagons < b.pentagons;
}

bool fullereneExists(int atoms) { return atoms >= 20 && atoms % 2 == 0 && atoms != 22; }

namespace {

bool sizesOf(const FaceSpiral& spiral, std::vector<std::uint8_t>& size) {
  if (!fullereneExists(spiral.atoms)) return false;
  size.assign(faceCount(spiral.atoms), 6);
  int previous = 0;
  for (int p : spiral.pentagons) {
    if (p <= previous || p > static_cast<int>(size.size())) return false;
    size[p - 1] = 5;
    previous = p;
  }
  return true;
}

int indexIn(const std::array<int, 6>& around, int count, int face) {
  for (int k = 0; k < count; ++k)
    if (around[k] == face) return k;
  return -1;
}

}  // namespace

bool windUp(const FaceSpiral& spiral, Dual& dual, WindUpFailure& failure) {
  failure.face = 0;
  std::vector<std::uint8_t> sizes;
  if (!sizesOf(spiral, sizes)) return false;
  Winder winder;
  return winder.windUp(sizes.data(), static_cast<int>(sizes.size()), dual, failure);
}

bool Winder::windUp(const std::uint8_t* sizes, int faces, Dual& dual, WindUpFailure& failure,
                    bool checkRotations) {
  dual.sides.assign(sizes, sizes + faces);
  arc_.assign(faces, Arc{});
  boundary_.resize(faces);
  // The faces still open, oldest first: boundary_[head, tail).
  int head = 0, tail = 2;
  boundary_[0] = 0, boundary_[1] = 1;
  arc_[0].pushBack(1);
  arc_[1].pushBack(0);
  auto full = [&](int f) { return arc_[f].count() >= sizes[f]; };
  for (int face = 2; face < faces; ++face) {
    failure.face = face + 1;
    const int front = boundary_[head], back = boundary_[tail - 1];
    if (tail - head < 2 || full(front) || full(back)) return false;
    arc_[back].pushBack(face);
    arc_[front].pushFront(face);
    arc_[face].pushBack(back);
    arc_[face].pushBack(front);
    boundary_[tail++] = face;
    // A face with all its neighbours leaves the boundary, and the faces on either side of it
    // meet: at the front the oldest face and the new one, at the back the one before.
    while (tail - head > 2) {
      int other;
      bool atFront;
      if (full(boundary_[head])) {
        other = boundary_[++head];
        atFront = true;
      } else if (full(boundary_[tail - 2])) {
        boundary_[tail - 2] = face;
        --tail;
        other = boundary_[tail - 2];
        atFront = false;
      } else {
        break;
      }
      if (arc_[face].has(other)) {
        if (tail - head > 2) return false;  // two faces would meet twice
        break;
      }
      if (atFront) {
        arc_[face].pushBack(other);
        arc_[other].pushFront(face);
      } else {
        arc_[face].pushFront(other);
        arc_[other].pushBack(face);
      }
      if (arc_[face].count() > sizes[face] || arc_[other].count() > sizes[other]) return false;
    }
    if (arc_[front].count() > sizes[front] || arc_[back].count() > sizes[back] ||
        arc_[face].count() > sizes[face])
      return false;
  }
  failure.face = faces;
  dual.neighbours.resize(faces);
  for (int f = 0; f < faces; ++f) {
    if (arc_[f].count() != sizes[f]) return false;
    std::copy(&arc_[f].slot[arc_[f].first], &arc_[f].slot[arc_[f].end], dual.neighbours[f].begin());
  }
  // Every face's rotation must agree with its neighbours': f, g, h a triangle round f is one
  // round g and h too.
  for (int f = 0; f < faces && checkRotations; ++f)
    for (int k = 0; k < sizes[f]; ++k) {
      const int g = dual.neighbours[f][k], h = dual.neighbours[f][(k + 1) % sizes[f]];
      const int at = indexIn(dual.neighbours[g], sizes[g], h);
      if (at < 0 || dual.neighbours[g][(at + 1) % sizes[g]] != f) return false;
    }
  failure.face = 0;
  return true;
}

namespace {

// The strip through a dual, one face at a time; compares itself, as it goes, with a strip
// order it may beat.
class Unwinding {
public:
  explicit Unwinding(const Dual& dual)
      : dual_(dual), laid_(dual.faces()), open_(dual.faces()), boundary_(dual.faces()) {}

  // Lays the strip from (first, second, sense) into `order`; false if it runs into a face
  // already laid. With `reference` (face sizes in strip order), stops as soon as the strip
  // is known to be larger, and sets `smaller` if it is smaller.
  bool run(int first, int second, int sense, std::vector<int>& order, const std::uint8_t* reference,
           int& comparison) {
    const int faces = dual_.faces();
    std::fill(laid_.begin(), laid_.end(), 0);
    for (int f = 0; f < faces; ++f) open_[f] = dual_.sides[f];
    order.clear();
    head_ = tail_ = 0;
    comparison = 0;
    if (!lay(first, order, reference, comparison) || !lay(second, order, reference, comparison))
      return false;
    while (static_cast<int>(order.size()) < faces) {
      const int front = boundary_[head_], back = boundary_[tail_ - 1];
      const int size = dual_.sides[front];
      const int at = indexIn(dual_.neighbours[front], size, back);
      if (at < 0) return false;  // the strip has torn
      const int next = dual_.neighbours[front][(at - sense + size) % size];
      if (laid_[next] || !lay(next, order, reference, comparison)) return false;
      while (tail_ - head_ > 1 && open_[boundary_[head_]] == 0) ++head_;
    }
    return true;
  }

private:
  bool lay(int face, std::vector<int>& order, const std::uint8_t* reference, int& comparison) {
    if (reference && comparison == 0) {
      const int k = static_cast<int>(order.size());
      if (dual_.sides[face] != reference[k]) {
        comparison = dual_.sides[face] < reference[k] ? -1 : 1;
        if (comparison > 0) return false;  // larger: no need to go on
      }
    }
    laid_[face] = 1;
    for (int k = 0; k < dual_.sides[face]; ++k) --open_[dual_.neighbours[face][k]];
    order.push_back(face);
    boundary_[tail_++] = face;
    return true;
  }

  const Dual& dual_;
  std::vector<std::uint8_t> laid_;
  std::vector<int> open_;
  std::vector<int> boundary_;
  int head_ = 0, tail_ = 0;
};

}  // namespace

bool unwind(const Dual& dual, int first, int second, int sense, std::vector<int>& order) {
  Unwinding unwinding(dual);
  int comparison;
  return unwinding.run(first, second, sense, order, nullptr, comparison);
}

bool isCanonical(const Dual& dual, const std::uint8_t* sizes,
                 std::vector<Automorphism>* automorphisms) {
  const int faces = dual.faces();
  Unwinding unwinding(dual);
  std::vector<int> order, reference;
  bool referenceFound = false;
  if (automorphisms) automorphisms->clear();
  std::vector<std::pair<std::vector<int>, bool>> repeats;  // strips equal to the reference
  for (int first = 0; first < faces; ++first) {
    // A strip from a hexagon never beats one from a pentagon.
    if (dual.sides[first] > sizes[0]) continue;
    for (int k = 0; k < dual.sides[first]; ++k)
      for (int sense : {1, -1}) {
        int comparison;
        if (!unwinding.run(first, dual.neighbours[first][k], sense, order, sizes, comparison))
          continue;
        if (comparison < 0) return false;
        if (automorphisms) repeats.emplace_back(order, sense == 1);
        referenceFound = true;
      }
  }
  if (!referenceFound) return false;
  if (automorphisms) {
    // The first repeat in the list is as good a reference as any: each maps onto each.
    const std::vector<int>& base = repeats.front().first;
    const bool baseSense = repeats.front().second;
    for (const auto& [strip, sense] : repeats) {
      Automorphism a{std::vector<int>(faces), sense == baseSense};
      for (int k = 0; k < faces; ++k) a.image[base[k]] = strip[k];
      automorphisms->push_back(std::move(a));
    }
  }
  return true;
}

bool analyse(const Dual& dual, SpiralAnalysis& analysis) {
  const int faces = dual.faces();
  Unwinding unwinding(dual);
  std::vector<int> order;
  std::vector<std::uint8_t> best, sizes(faces);
  for (int first = 0; first < faces; ++first)
    for (int k = 0; k < dual.sides[first]; ++k)
      for (int sense : {1, -1}) {
        int comparison;
        if (!unwinding.run(first, dual.neighbours[first][k], sense, order,
                           best.empty() ? nullptr : best.data(), comparison))
          continue;
        if (!best.empty() && comparison >= 0) continue;
        for (int i = 0; i < faces; ++i) sizes[i] = dual.sides[order[i]];
        best = sizes;
      }
  if (best.empty()) return false;
  analysis.canonical = spiralOfSizes(best.data(), faces);
  return isCanonical(dual, best.data(), &analysis.automorphisms);
}

int pentagonPairs(const Dual& dual) {
  int pairs = 0;
  for (int f = 0; f < dual.faces(); ++f)
    if (dual.sides[f] == 5)
      for (int k = 0; k < 5; ++k)
        pairs += dual.sides[dual.neighbours[f][k]] == 5 && dual.neighbours[f][k] > f;
  return pairs;
}

std::vector<std::array<int, 3>> cubicGraph(const Dual& dual) {
  // Atom id[f][k] is the triangle of face f and its k-th and next neighbours; the same
  // triangle is seen from those two neighbours too.
  const int faces = dual.faces();
  std::vector<std::array<int, 6>> id(faces);
  for (auto& slots : id) slots.fill(-1);
  auto at = [&](int f, int g) { return indexIn(dual.neighbours[f], dual.sides[f], g); };
  auto next = [&](int f, int k) { return dual.neighbours[f][(k + 1) % dual.sides[f]]; };
  std::vector<std::array<int, 3>> corners;
  for (int f = 0; f < faces; ++f)
    for (int k = 0; k < dual.sides[f]; ++k) {
      if (id[f][k] >= 0) continue;
      const int g = dual.neighbours[f][k], h = next(f, k);
      const int atom = static_cast<int>(corners.size());
      id[f][k] = id[g][at(g, h)] = id[h][at(h, f)] = atom;
      corners.push_back({f, g, h});
    }
  std::vector<std::array<int, 3>> neighbours;
  neighbours.reserve(corners.size());
  for (const auto& [f, g, h] : corners)
    neighbours.push_back({id[g][at(g, f)], id[h][at(h, g)], id[f][at(f, h)]});
  return neighbours;
}

}  // namespace cages
