// What a path the program writes to names, its links followed: the part that
// each system finds its own way (output_target_posix.cpp, output_target_win32.cpp).
#ifndef ENDOHEDRAL_OUTPUT_TARGET_H
#define ENDOHEDRAL_OUTPUT_TARGET_H

#include "path_size.h"

struct OutputTarget {
  char path[kPathSize];  // the file to write: the path given, or its link's final target
  bool direct;           // a pipe, a device or a socket, written into directly
  int descriptor;        // when direct: open for writing
};

// Finds the target of path. Returns false, with errno set, when a link cannot
// be followed (a loop of links: ELOOP) or a direct target cannot be opened.
bool findOutputTarget(const char* path, OutputTarget& target);

// Closes a target written into directly; false, with errno set, on failure.
bool closeDirectTarget(int descriptor);

// Whether target (a path findOutputTarget found) is the name that path reaches,
// its links followed: the same name in the same folder, so that replacing
// target replaces what path names.
bool isSameName(const char* target, const char* path);

#endif
