// The console dialogue: the menu, the two questions, and the run's exit status.
#ifndef ENDOHEDRAL_DIALOGUE_H
#define ENDOHEDRAL_DIALOGUE_H

#include <cstdio>

#include "cage_catalogue.h"
#include "menu_structure_file.h"

// The texts the dialogue prints, in order: the menu, then one prompt per answer.
extern const char kMenuText[];
extern const char kNumberPrompt[];
extern const char kSymbolPrompt[];

// One run on the standard streams; returns the process exit status.
int runDialogue();

// The same run, reading the answers from input and printing the menu and the
// prompts to output. Errors go to standard error.
int runDialogue(std::FILE* input, std::FILE* output);

// What one run did: its exit status and, when it wrote a structure file, the
// cage and the guest.
struct DialogueOutcome {
  int exitStatus;
  const CageEntry* writtenCage;  // nullptr when the run failed
  char guestSymbol[kSymbolBufferSize];
};

// runDialogue, telling what the run did.
DialogueOutcome runDialogueForOutcome(std::FILE* input, std::FILE* output);

#endif
