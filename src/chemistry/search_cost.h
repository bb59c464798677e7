// What a search for isomers costs, told before it starts, so that a search that could not
// end in reasonable time is refused at once with what to do instead. The model follows
// how the program searches (isomer_index.h): a size of few enough isomers is searched
// whole; a larger one up to the number asked for, a share of the whole search, and for
// IPR isomers after the lead that clears the dead ends before the first of them. Its
// constants are measured on this project's two-core machine (bench/isomers).
#ifndef ENDOHEDRAL_SEARCH_COST_H
#define ENDOHEDRAL_SEARCH_COST_H

#include <string>

// The longest search the program starts, in seconds.
constexpr double kLongestSearch = 300.0;

struct SearchCost {
  double isomers;  // that the search visits
  double seconds;
};

// The isomers of C_atoms of the kind: the published count (isomer_counts.h), or, beyond
// the counts, the last of them grown as the counts grow (about the ninth power of the
// atoms for all isomers, the thirteenth for IPR ones).
double isomerCount(int atoms, bool isolatedPentagons);

// The search through the isomers of C_atoms of the kind, up to isomer `number` (from 1),
// or through all of them for 0.
SearchCost searchCost(int atoms, bool isolatedPentagons, long number);

// A time as a person says it: "40 seconds", "3 minutes", "5 hours", "2 days", "9 years".
std::string spokenDuration(double seconds);

#endif
