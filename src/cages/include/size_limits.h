// How large a cage the program numbers, searches and builds: each limit with the reason
// for it, in one place.
#ifndef ENDOHEDRAL_CAGES_SIZE_LIMITS_H
#define ENDOHEDRAL_CAGES_SIZE_LIMITS_H

namespace cages {

// The largest size whose isomers all have a face spiral: from 380 atoms on, some have none
// (Manolopoulos and Fowler, Chem. Phys. Lett. 204, 1 (1993)) and numbering by spiral fails.
inline constexpr int kLargestNumbered = 378;

// A size's isomers are searched whole, and their index kept, when there are at most this
// many (C90 has 99918 and takes about a minute); of a larger size, a number is found by a
// search that stops at it, unless an index is kept already.
inline constexpr long kLargestWholeSearch = 100000;

// The most isomers an index of a size without a published count holds: more than any
// search the program makes (IPR C200, the largest published, has 15655672).
inline constexpr long kMostIndexedIsomers = 20000000;

// The largest cage built from a spiral: its relaxation takes seconds, and time and
// memory grow with the cube and the square of the atoms.
inline constexpr int kLargestSpiralCage = 2000;

}  // namespace cages

#endif
