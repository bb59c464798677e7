// The structure file the menu writes: the guest atom at the cage centre, then
// the cage file's text.
#ifndef ENDOHEDRAL_MENU_STRUCTURE_FILE_H
#define ENDOHEDRAL_MENU_STRUCTURE_FILE_H

#include <cstddef>

#include "report.h"

constexpr int kSymbolBufferSize = 256;  // a guest symbol of up to 255 characters and its NUL
// The cage file is read in blocks of this size, each converted once into the
// block of text that is written: few system calls, and the same memory for any cage.
constexpr std::size_t kBlockSize = std::size_t{1} << 17;

// Writes structureFileName: the guest line, then the text of the cage file at
// cageFilePath (stored with a backslash separator). Both files follow the Windows
// text convention on every platform, so the result is the same wherever it is made.
// A UTF-8 byte-order mark at the start of the cage file is dropped; a cage file
// in UTF-16 is refused (textStartOf).
// The file is written as output_file.h says: a regular file whole under a name
// of its own and then renamed over structureFileName, so an earlier file of that
// name stays as it was until the new one is complete; a link's target likewise;
// a pipe or a device directly. On failure message says why and the result is false;
// structureFileName is then untouched.
bool writeStructureFile(const char* cageFilePath, const char* structureFileName,
                        const char* guestSymbol, Message& message);

enum class CopyResult { kCopied, kReadFailed, kWriteFailed };

// Copies the text of the open file cage, from where it stands, to the open file
// structure, in blocks of kBlockSize. On failure errno says why.
CopyResult copyCageText(int cage, int structure);

#endif
