// Face spirals: a fullerene's faces listed in one unbroken strip that winds round the cage,
// each face touching the one before it and the oldest face still open (Manolopoulos, May and
// Down, Chem. Phys. Lett. 181, 105 (1991); Fowler and Manolopoulos, An Atlas of Fullerenes).
// The positions of the twelve pentagons in the strip name the cage; the lexicographically
// smallest sequence over every start is the canonical spiral, and the isomers of one size
// numbered in the order of their canonical spirals are the Atlas's numbers.
//
// This is the fast, exception-free core that enumerates isomers and names them: the dual of
// a cage (its faces and which touch which) and the strips through it.
#ifndef ENDOHEDRAL_CAGES_FACE_SPIRAL_H
#define ENDOHEDRAL_CAGES_FACE_SPIRAL_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cages {

using Pentagons = std::array<int, 12>;  // positions in the strip, from 1, ascending

struct FaceSpiral {
  int atoms = 0;
  Pentagons pentagons{};
};

bool operator==(const FaceSpiral& a, const FaceSpiral& b);
bool operator<(const FaceSpiral& a, const FaceSpiral& b);  // by atoms, then pentagons

inline int faceCount(int atoms) { return atoms / 2 + 2; }

// The spiral of a strip given as its face sizes (5 or 6) in strip order.
FaceSpiral spiralOfSizes(const std::uint8_t* sizes, int faces);

// The positions as text, `separator` between: "1,7,9,11,13,15,18,20,22,24,26,32".
std::string pentagonText(const Pentagons& pentagons, char separator = ',');

// Reads the text pentagonText writes with commas: twelve whole numbers, a comma between
// each two and nothing after; a number beyond a million is read as 1000001, past the last
// face of any cage. False for anything else.
bool readPentagons(const char* text, Pentagons& pentagons);

// A fullerene of `atoms` atoms exists for every even number from 20 on, except 22.
bool fullereneExists(int atoms);

// The faces of a cage and, round each, its neighbouring faces in one rotational sense
// throughout (the same for every face).
struct Dual {
  std::vector<std::array<int, 6>> neighbours;
  std::vector<std::uint8_t> sides;  // 5 or 6

  // The faces round one face, as a range.
  struct Ring {
    const int* first;
    int count;
    const int* begin() const { return first; }
    const int* end() const { return first + count; }
    std::size_t size() const { return static_cast<std::size_t>(count); }
    int operator[](int k) const { return first[k]; }
  };

  int faces() const { return static_cast<int>(sides.size()); }
  std::size_t size() const { return sides.size(); }
  Ring operator[](int f) const { return {neighbours[f].data(), sides[f]}; }
};

// Where winding a spiral up fails: the 1-based face at which the strip could not go on, or
// 0 when the positions themselves are wrong (not rising, or beyond the last face).
struct WindUpFailure {
  int face = 0;
};

// Winds the spiral up into its dual; false, with where it failed, if it does not close into
// a fullerene.
bool windUp(const FaceSpiral& spiral, Dual& dual, WindUpFailure& failure);

// The same for a strip given as its face sizes, keeping its memory from one strip to the
// next (the enumeration winds up every strip that closes). Without `checkRotations`, the
// last check (every face's rotation agrees with its neighbours') is left out, for a strip
// that the enumeration's windup has laid face by face already.
class Winder {
public:
  bool windUp(const std::uint8_t* sizes, int faces, Dual& dual, WindUpFailure& failure,
              bool checkRotations = true);

private:
  // A face's neighbours while the strip is being laid: an unbroken arc of its final
  // rotation that grows at both ends.
  struct Arc {
    std::array<int, 13> slot;
    int first = 6, end = 6;
    int count() const { return end - first; }
    void pushFront(int face) { slot[--first] = face; }
    void pushBack(int face) { slot[end++] = face; }
    bool has(int face) const {
      for (int k = first; k < end; ++k)
        if (slot[k] == face) return true;
      return false;
    }
  };
  std::vector<Arc> arc_;
  std::vector<int> boundary_;
};

// The strip that starts with faces `first` and `second` (neighbours) and turns in `sense`
// (+1 or -1 against the dual's rotation), as the faces in strip order; false if the strip
// runs into a face already laid before the surface is covered.
bool unwind(const Dual& dual, int first, int second, int sense, std::vector<int>& order);

// A permutation of the faces that keeps which faces touch, and whether it keeps or mirrors
// the sense of rotation.
struct Automorphism {
  std::vector<int> image;  // face -> face
  bool proper;
};

// What a dual's spirals say about it: its canonical spiral and the symmetries of its graph,
// each a start whose strip repeats the canonical one.
struct SpiralAnalysis {
  FaceSpiral canonical;
  std::vector<Automorphism> automorphisms;
};

// False if the dual has no face spiral at all (a few fullerenes from 380 atoms on).
bool analyse(const Dual& dual, SpiralAnalysis& analysis);

// Whether the strip order `sizes` (face sizes in strip order, of a spiral that winds up into
// `dual`) is the canonical one; if so, and `automorphisms` is given, the graph's symmetries.
bool isCanonical(const Dual& dual, const std::uint8_t* sizes,
                 std::vector<Automorphism>* automorphisms);

// The number of bonds shared by two pentagons.
int pentagonPairs(const Dual& dual);

// The atoms of a dual, one per triangle of faces, and each atom's three neighbours in one
// rotational sense throughout.
std::vector<std::array<int, 3>> cubicGraph(const Dual& dual);

}  // namespace cages

#endif
