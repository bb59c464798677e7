// The rule of the coordinate text that cage files and structure files share:
// six decimals, as "%f" prints them.
#ifndef ENDOHEDRAL_SIX_DECIMALS_H
#define ENDOHEDRAL_SIX_DECIMALS_H

#include <cmath>

// The value to print for value: 0 where "%f" would print "-0.000000", so that no
// coordinate reads as negative zero. 5e-7 itself is the double just below half a
// millionth, which "%f" rounds to zero.
inline double withoutNegativeZero(double value) { return std::fabs(value) <= 5e-7 ? 0.0 : value; }

#endif
