// The file the program writes where the user names it, kept as what it is: a
// regular file, or a name that does not exist yet, is replaced whole or not at
// all (new_file.h); a symbolic link is followed and the file it names replaced
// in that file's own folder, so that the link stays a link; a named pipe, a
// device or a socket is written into directly, as the shell's > would.
#ifndef ENDOHEDRAL_OUTPUT_FILE_H
#define ENDOHEDRAL_OUTPUT_FILE_H

#include <cstddef>

#include "new_file.h"
#include "path_size.h"
#include "report.h"

// How messages name an output: its path, or "link -> target" for a link.
constexpr std::size_t kShownOutputSize = 2 * kPathSize + 8;

// One output while it is being written. It must stay where it is from
// openOutputFile until closeOutputFile or abandonOutputFile (it holds a NewFile).
struct OutputFile {
  int descriptor = -1;  // where the caller writes
  bool direct = false;  // written into directly, not replaced
  char target[kPathSize] = "";
  char shown[kShownOutputSize] = "";
  NewFile newFile;
};

// Opens the output for the file that path names. Returns false on failure,
// message naming the path (and the target of a link) and the reason.
bool openOutputFile(const char* path, OutputFile& file, Message& message);

// Puts what was written in place: renames a new file over its target, or
// closes a file written directly. Returns false on failure, with message set.
bool closeOutputFile(OutputFile& file, Message& message);

// Whether the output would replace the file at path (through a link to it, say).
bool replacesFile(const OutputFile& output, const char* path);

// Gives up the output: a new file is removed and its target left as it was.
// Keeps errno.
void abandonOutputFile(OutputFile& file);

// Writes size bytes to the file that path names, as above. Returns false on
// failure, with message set.
bool writeOutputFile(const char* path, const unsigned char* bytes, std::size_t size,
                     Message& message);

#endif
