// What to tell a user whose CAGE or GUEST names nothing the program has: the
// fix, where the words show it (a missing file, a formula, the two swapped).
#ifndef ENDOHEDRAL_REFUSAL_H
#define ENDOHEDRAL_REFUSAL_H

#include "report.h"

// Whether text is a chemical formula of more than one atom, not carbon alone:
// element symbols, each with an optional count ("Sc3N", "H2O", "La2").
bool isFormula(const char* text);

// Whether text looks like a file's path: it holds a folder separator, or ends
// in an extension ("La.xyz").
bool looksLikeFile(const char* text);

// Says in message why text, the CAGE or GUEST (role), names nothing; other is
// the other of the two (nullptr for none), for telling them swapped.
void explainUnknown(const char* role, const char* text, const char* other, Message& message);

#endif
