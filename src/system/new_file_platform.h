// The part of a new file's life that each system does its own way, for
// new_file.cpp: new_file_posix.cpp and new_file_win32.cpp.
#ifndef ENDOHEDRAL_NEW_FILE_PLATFORM_H
#define ENDOHEDRAL_NEW_FILE_PLATFORM_H

#include "new_file.h"

int processId();

// Whether a process of that number runs (or cannot be told not to).
bool processRuns(int id);

// Whether c separates folders in a path.
bool isSeparator(char c);

// Creates name exclusively for writing; its descriptor, or -1 with errno set.
int createExclusively(const char* name);

// Gives the new file the permission bits of the file named finalName, if any.
bool keepPermissions(const char* finalName, int file);

bool renameOver(const char* from, const char* to);
void removeFile(const char* name);

// Closes a descriptor; false (with errno) when the close failed.
bool closeDescriptor(int file);

// From catch to restore, the ending signals call removeNewFilesAtSignal and then
// end the program as they would have. Hold and release keep them back while the
// list of new files changes.
void catchEndingSignals();
void restoreEndingSignals();
void holdEndingSignals();
void releaseEndingSignals();

// Removes one new file from within a signal handler.
void removeAtSignal(const NewFile& file);

// Removes every new file that exists; called from the signal handler.
void removeNewFilesAtSignal();

#endif
