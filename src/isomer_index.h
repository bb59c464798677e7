// The isomers of one size in spiral order, as the program keeps them: found once by
// enumeration (isomer_enumeration.h) and kept in the user's cache folder (folders.h), so
// that a screening loop over one size pays for the search once. A kept index is checked
// whole when it is read; one that is damaged, cut short or not the program's is made anew,
// never trusted, and a new one replaces the old in one step, so that two programs making
// the same index at once leave a good one.
#ifndef ENDOHEDRAL_ISOMER_INDEX_H
#define ENDOHEDRAL_ISOMER_INDEX_H

#include <cstddef>

#include "face_spiral.h"
#include "growing_array.h"
#include "point_groups.h"
#include "report.h"

struct IndexedIsomer {
  cages::FaceSpiral spiral;  // canonical
  cages::PointGroup group;
  int pentagonPairs;
};

struct IsomerIndex {
  int atoms = 0;
  bool isolatedPentagons = false;  // only the isomers whose pentagons are isolated
  Bytes records;

  long count() const;
  IndexedIsomer at(long k) const;  // from 0, in spiral order
};

// The index of C_atoms (its isomers with isolated pentagons only, or all), read from the
// cache or made and kept there. Making it shows its progress on standard error when that
// is a terminal. A cache that cannot be written costs only the time. False when memory
// runs out, with message set.
bool loadIsomerIndex(int atoms, bool isolatedPentagons, IsomerIndex& index, Message& message);

// The index file's bytes for the isomers, and the check of such bytes: false unless they
// are whole, unchanged and an index of C_atoms of that kind.
bool encodeIsomerIndex(const IsomerIndex& index, Bytes& file);
bool decodeIsomerIndex(const unsigned char* bytes, std::size_t size, int atoms,
                       bool isolatedPentagons, IsomerIndex& index);

// Appends one isomer; false when memory runs out.
bool appendIsomer(IsomerIndex& index, const IndexedIsomer& isomer);

#endif
