// Files written whole or not at all: each is built under a name of its own and
// renamed over its final name when whole, so that no failure leaves a cut file
// behind or loses the earlier one. There is no fsync: a structure file is
// remade in a moment, so the cost of forcing it to the disk buys nothing.
// A call that fails leaves the reason in errno.
#ifndef ENDOHEDRAL_NEW_FILE_H
#define ENDOHEDRAL_NEW_FILE_H

#include <csignal>
#include <cstddef>

#include "path_size.h"

// Room for a final name's path, a dot, the process number and the attempt.
constexpr std::size_t kNewFileNameSize = kPathSize + 32;

// One new file while it is being written. It must stay where it is from
// createNewFile until replaceWithNewFile or discardNewFile: the handler of the
// ending signals finds it there, to remove it.
struct NewFile {
  int descriptor = -1;  // where the caller writes
  char name[kNewFileNameSize] = "";
  volatile std::sig_atomic_t openForSignal = -1;  // the descriptor, while the handler may close it
  NewFile* next = nullptr;                        // the other new files that exist
};

// Creates a new, empty file for writing in finalName's folder, exclusively,
// under a unique name that starts with a dot and finalName's own name.
// It gets the permission bits of the file now named finalName, if there is one.
// From now until it is replaced or discarded, SIGINT, SIGTERM and SIGHUP remove
// it before they end the program, and a file-size limit makes writes fail
// instead of ending the program. Returns false on failure.
bool createNewFile(const char* finalName, NewFile& file);

// Closes the new file and renames it over finalName in one step. On failure the
// new file is removed and finalName is left as it was. Returns false on failure.
bool replaceWithNewFile(NewFile& file, const char* finalName);

// Closes and removes the new file, keeping errno.
void discardNewFile(NewFile& file);

// Removes the new files for finalName that processes killed before they could remove
// them left in its folder: the names createNewFile gives, of a process that no longer
// runs, or more than a day old. Nothing else is touched; a file that cannot be removed
// is left.
void removeLeftoverNewFiles(const char* finalName);

#endif
