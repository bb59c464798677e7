// The isomers of one size in spiral order, as the program keeps them: found once by
// enumeration (isomer_enumeration.h) and kept in the user's cache folder (folders.h), so
// that a screening loop over one size pays for the search once. A kept index is checked
// whole when it is read; one that is damaged, cut short or not the program's is made anew,
// never trusted, and a new one replaces the old in one step, so that two programs making
// the same index at once leave a good one.
#ifndef ENDOHEDRAL_ISOMER_INDEX_H
#define ENDOHEDRAL_ISOMER_INDEX_H

#include <cstddef>

#include "file_io.h"
#include "isomer_enumeration.h"
#include "progress.h"
#include "size_limits.h"

struct IsomerIndex {
  int atoms = 0;
  bool isolatedPentagons = false;  // only the isomers whose pentagons are isolated
  Bytes records;

  long count() const;
  cages::Isomer at(long k) const;  // from 0, in spiral order
};

// The index of C_atoms (its isomers with isolated pentagons only, or all), read from the
// cache or made and kept there, telling `progress` how far the search has come. A cache
// that cannot be written costs only the time.
void loadIsomerIndex(int atoms, bool isolatedPentagons, Progress& progress, IsomerIndex& index);

// Isomer `number` (from 1) of C_atoms in spiral order: from the kept index, or searched as
// loadIsomerIndex does (then kept) for a size of at most kLargestWholeSearch published
// isomers, or else by a search that stops there. False when the size has fewer; `count`
// is then how many it has.
bool findIsomer(int atoms, bool isolatedPentagons, long number, Progress& progress,
                cages::Isomer& isomer, long& count);

// Removes the kept indexes of C_atoms, both kinds: for an index that reads back whole but
// names an isomer whose spiral does not wind up.
void forgetIsomerIndexes(int atoms);

// The index file's bytes for the isomers, and the check of such bytes: false unless they
// are whole, unchanged and an index of C_atoms of that kind.
Bytes encodeIsomerIndex(const IsomerIndex& index);
bool decodeIsomerIndex(const unsigned char* bytes, std::size_t size, int atoms,
                       bool isolatedPentagons, IsomerIndex& index);

void appendIsomer(IsomerIndex& index, const cages::Isomer& isomer);

#endif
