// The menu as the program starts it, and what a double-click shows at its end.
#include "double_click.h"

#include <cstdio>

#include "console.h"
#include "dialogue.h"
#include "file_io.h"
#include "folders.h"

const char kPressEnterText[] = "Press Enter to close.";

namespace {

// Shows the written file, when the system tells where it is.
void showWrittenFile(const DialogueOutcome& outcome) {
  // Both buffers are static, so they sit outside the stack and are reused by each call.
  static char folder[kPathSize];
  static char line[kWrittenLineSize];
  const char* fileName = outcome.writtenCage->structureFileName;
  // A structure file that cannot be read back gives -1, and then no line is shown at all.
  const long atoms = countAtoms(fileName);
  if (atoms >= 0 && workingFolder(folder, sizeof folder) &&
      formatWrittenLine(line, sizeof line, fileName, outcome.guestSymbol,
                        outcome.writtenCage->cageLabel, atoms, folder)) {
    writeOutputLine(line);
  }
}

}  // namespace

bool formatWrittenLine(char* line, std::size_t size, const char* structureFileName,
                       const char* guestSymbol, const char* cageLabel, long atoms,
                       const char* folder) {
  const int length = std::snprintf(line, size, "Wrote %s (%s@%s, %ld atoms) in %s.",
                                   structureFileName, guestSymbol, cageLabel, atoms, folder);
  // snprintf returns the length the whole text needs, so any length of size or more means the line
  // was cut. With size 10 and a 12-byte text it returns 12, giving false.
  return length >= 0 && static_cast<std::size_t>(length) < size;
}

long countAtoms(const char* path) {
  int file;
  if (!openForReading(path, file)) return -1;
  Bytes text;
  const bool read = readRestOfFile(file, text);
  closeFile(file);
  if (!read) return -1;
  long atoms = 0;
  bool atLineStart = true;
  for (const unsigned char c : text) {
    // Only a line's first byte is checked, so "Na 0 0 0\r\n\r\nC 1 2 3\n" counts 2: the blank
    // "\r\n" line is skipped.
    if (atLineStart && c != '\r' && c != '\n') ++atoms;
    atLineStart = c == '\n';
  }
  return atoms;
}

void waitForEnter(std::FILE* input) {
  // The first line end closes the line the guest symbol was typed on, and the second is the Enter
  // itself.
  for (int lineEnds = 0; lineEnds < 2;) {
    const int c = std::getc(input);
    if (c == EOF) return;
    if (c == '\n') ++lineEnds;
  }
}

int runDialogueAndWaitWhenAlone() {
  // Asked first: a program that attaches to the console later changes nothing.
  const bool alone = startedAloneOnConsole();
  const DialogueOutcome outcome = runDialogueForOutcome(stdin, stdout);
  if (!alone) return outcome.exitStatus;
  // A failed run has already reported its error, so only the prompt follows.
  if (outcome.writtenCage != nullptr) showWrittenFile(outcome);
  writeOutputLine(kPressEnterText);
  waitForEnter(stdin);
  return outcome.exitStatus;
}
