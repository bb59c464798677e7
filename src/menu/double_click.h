// The dialogue as a double-click starts it on Windows: on a console of its own,
// which closes when the program ends. There the program says what it wrote and
// waits for Enter, so that the outcome, good or bad, can be read.
#ifndef ENDOHEDRAL_DOUBLE_CLICK_H
#define ENDOHEDRAL_DOUBLE_CLICK_H

#include <cstddef>
#include <cstdio>

#include "path_size.h"

extern const char kPressEnterText[];

// Room for the written line: the guest symbol, the folder and the words.
constexpr std::size_t kWrittenLineSize = 3 * kPathSize;

// Writes into line, a buffer of size bytes, what a run wrote, for example
// "Wrote C60.xyz (Na@C60, 61 atoms) in C:\Users\zoe\Documents\cages." Returns
// false when it does not fit.
bool formatWrittenLine(char* line, std::size_t size, const char* structureFileName,
                       const char* guestSymbol, const char* cageLabel, long atoms,
                       const char* folder);

// The atoms of the structure file at path: its lines that hold text. -1 when it
// cannot be read.
long countAtoms(const char* path);

// Reads the rest of the line the last answer stood on, then one more line: the
// user's Enter. Ends early at the end of input.
void waitForEnter(std::FILE* input);

// The dialogue on the standard streams. Started alone on a console of its own,
// the program then says which file it wrote, where (or leaves the error line
// as it is), prints kPressEnterText and waits for Enter. Returns the dialogue's
// exit status.
int runDialogueAndWaitWhenAlone();

#endif
