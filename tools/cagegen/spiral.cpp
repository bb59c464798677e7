// Face spirals wound up into cages, and a cage's canonical spiral.
#include "spiral.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace cagegen {

namespace {

[[noreturn]] void doesNotClose(const std::string& why) {
  throw std::invalid_argument("the spiral does not close: " + why);
}

int positionIn(const std::vector<int>& around, int face) {
  const auto at = std::find(around.begin(), around.end(), face);
  if (at == around.end()) throw std::invalid_argument("faces are not neighbours");
  return static_cast<int>(at - around.begin());
}

// The face that follows `face` round `centre`, in the dual's rotational sense.
int after(const Dual& dual, int centre, int face) {
  const auto& around = dual[centre];
  return around[(positionIn(around, face) + 1) % around.size()];
}

std::vector<int> faceSizes(const Spiral& spiral) {
  if (spiral.atoms < 20 || spiral.atoms % 2 != 0)
    doesNotClose("a fullerene has an even number of atoms, at least 20");
  const int faceCount = spiral.atoms / 2 + 2;
  std::vector<int> size(faceCount, 6);
  int previous = 0;
  for (int p : spiral.pentagons) {
    if (p <= previous || p > faceCount)
      doesNotClose("pentagon positions must rise from 1 to at most " + std::to_string(faceCount));
    size[p - 1] = 5;
    previous = p;
  }
  return size;
}

// The faces in the order of the strip that spiralFrom describes.
std::optional<std::vector<int>> unwind(const Dual& dual, int first, int second, int sense) {
  const int faceCount = static_cast<int>(dual.size());
  std::vector<int> order{first, second};
  std::vector<bool> laid(faceCount, false);
  std::vector<int> openNeighbours(faceCount);
  for (int f = 0; f < faceCount; ++f) openNeighbours[f] = static_cast<int>(dual[f].size());
  auto lay = [&](int face) {
    laid[face] = true;
    for (int g : dual[face]) --openNeighbours[g];
  };
  lay(first);
  lay(second);
  std::deque<int> boundary{first, second};
  while (static_cast<int>(order.size()) < faceCount) {
    const auto& around = dual[boundary.front()];
    const auto at = std::find(around.begin(), around.end(), boundary.back());
    if (at == around.end()) return std::nullopt;  // the strip has torn
    const int size = static_cast<int>(around.size());
    const int next = around[(at - around.begin() - sense + size) % size];
    if (laid[next]) return std::nullopt;
    lay(next);
    order.push_back(next);
    boundary.push_back(next);
    while (boundary.size() > 1 && openNeighbours[boundary.front()] == 0) boundary.pop_front();
  }
  return order;
}

}  // namespace

bool operator==(const Spiral& a, const Spiral& b) {
  return a.atoms == b.atoms && a.pentagons == b.pentagons;
}

std::string text(const Spiral& spiral) {
  std::string result;
  for (int p : spiral.pentagons) result += (result.empty() ? "" : " ") + std::to_string(p);
  return result;
}

std::array<int, 12> parsePentagons(const std::string& text) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::array<int, 12> pentagons{};
  for (int& p : pentagons)
    if (!(in >> p)) throw std::invalid_argument("a spiral needs twelve pentagon positions");
  std::string rest;
  if (in >> rest) throw std::invalid_argument("a spiral has twelve pentagon positions, no more");
  return pentagons;
}

Dual windUp(const Spiral& spiral) {
  const std::vector<int> size = faceSizes(spiral);
  const int faceCount = static_cast<int>(size.size());
  // Each face's neighbours so far, an unbroken arc of its final rotation; the boundary
  // holds the faces still open, oldest first, each touching the next and the last the first.
  std::vector<std::deque<int>> arc(faceCount);
  std::deque<int> boundary{0, 1};
  arc[0] = {1};
  arc[1] = {0};
  auto full = [&](int f) { return static_cast<int>(arc[f].size()) >= size[f]; };
  auto meet = [&](int a, int b) {
    return std::find(arc[a].begin(), arc[a].end(), b) != arc[a].end();
  };
  for (int face = 2; face < faceCount; ++face) {
    if (boundary.size() < 2 || full(boundary.front()) || full(boundary.back()))
      doesNotClose("the surface closed before its last face");
    arc[boundary.back()].push_back(face);
    arc[boundary.front()].push_front(face);
    arc[face] = {boundary.back(), boundary.front()};
    boundary.push_back(face);
    // A face with all its neighbours leaves the boundary, and the faces on either side of
    // it meet: at the front the oldest face and the new one, at the back the one before.
    auto join = [&](int other, bool atFront) {
      if (meet(face, other)) {
        if (boundary.size() > 2) doesNotClose("two faces would meet twice");
        return;  // the last two faces, already neighbours
      }
      if (atFront) {
        arc[face].push_back(other);
        arc[other].push_front(face);
      } else {
        arc[face].push_front(other);
        arc[other].push_back(face);
      }
    };
    while (boundary.size() > 2) {
      const std::size_t beforeNew = boundary.size() - 2;
      if (full(boundary.front())) {
        boundary.pop_front();
        join(boundary.front(), true);
      } else if (full(boundary[beforeNew])) {
        boundary.erase(boundary.begin() + beforeNew);
        join(boundary[beforeNew - 1], false);
      } else {
        break;
      }
    }
    for (int f : boundary)
      if (static_cast<int>(arc[f].size()) > size[f])
        doesNotClose("face " + std::to_string(f + 1) + " gets more sides than it has");
  }
  Dual dual(faceCount);
  for (int f = 0; f < faceCount; ++f) {
    if (static_cast<int>(arc[f].size()) != size[f])
      doesNotClose("face " + std::to_string(f + 1) + " is left open");
    dual[f].assign(arc[f].begin(), arc[f].end());
  }
  cubicGraph(dual);  // refuses a dual that is not a closed triangulation
  return dual;
}

Dual dualOf(const Cage& cage) {
  const std::vector<Face> rings = faces(cage);
  std::map<std::array<int, 2>, int> faceOnLeft;
  for (int f = 0; f < static_cast<int>(rings.size()); ++f)
    for (std::size_t k = 0; k < rings[f].size(); ++k)
      faceOnLeft[{rings[f][k], rings[f][(k + 1) % rings[f].size()]}] = f;
  Dual dual(rings.size());
  for (int f = 0; f < static_cast<int>(rings.size()); ++f)
    for (std::size_t k = 0; k < rings[f].size(); ++k)
      dual[f].push_back(faceOnLeft.at({rings[f][(k + 1) % rings[f].size()], rings[f][k]}));
  return dual;
}

std::vector<std::array<int, 3>> cubicGraph(const Dual& dual) {
  // A triangle (f, g, h) has g and h next to each other round f, and likewise round g and
  // h in the same sense; each of its three sides names it.
  std::map<std::array<int, 2>, int> triangleOf;
  std::vector<std::array<int, 3>> corners;
  for (int f = 0; f < static_cast<int>(dual.size()); ++f)
    for (int g : dual[f]) {
      if (triangleOf.count({f, g})) continue;
      const int h = after(dual, f, g);
      if (after(dual, g, h) != f || after(dual, h, f) != g)
        throw std::invalid_argument("the faces do not close into a surface");
      const int atom = static_cast<int>(corners.size());
      for (const auto& side : {
               std::array<int, 2>{f, g},
                {g, h},
                {h, f}
      })
        if (!triangleOf.emplace(side, atom).second)
          throw std::invalid_argument("the faces do not close into a surface");
      corners.push_back({f, g, h});
    }
  std::vector<std::array<int, 3>> neighbours;
  for (const auto& [f, g, h] : corners)
    neighbours.push_back({triangleOf.at({g, f}), triangleOf.at({h, g}), triangleOf.at({f, h})});
  return neighbours;
}

std::optional<Spiral> spiralFrom(const Dual& dual, int first, int second, int sense) {
  const auto order = unwind(dual, first, second, sense);
  if (!order) return std::nullopt;
  const int faceCount = static_cast<int>(dual.size());
  Spiral spiral{2 * faceCount - 4, {}};
  int pentagon = 0;
  for (int k = 0; k < faceCount && pentagon < 12; ++k)
    if (dual[(*order)[k]].size() == 5) spiral.pentagons[pentagon++] = k + 1;
  return spiral;
}

Spiral canonicalSpiral(const Dual& dual) {
  std::optional<Spiral> best;
  for (int first = 0; first < static_cast<int>(dual.size()); ++first)
    for (int second : dual[first])
      for (int sense : {1, -1}) {
        const auto spiral = spiralFrom(dual, first, second, sense);
        if (spiral && (!best || spiral->pentagons < best->pentagons)) best = spiral;
      }
  if (!best) throw std::invalid_argument("the cage has no face spiral");
  return *best;
}

}  // namespace cagegen
