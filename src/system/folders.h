// The folders the program finds its way by: its own, the installed cages' and
// the working folder.
#ifndef ENDOHEDRAL_FOLDERS_H
#define ENDOHEDRAL_FOLDERS_H

#include <cstddef>

// Writes the folder holding the running program's executable into folder, a
// buffer of size bytes, as a NUL-terminated path without a separator at its end
// (unless it is the root). Returns false when the system does not tell or the
// path does not fit.
bool executableFolder(char* folder, std::size_t size);

// Writes the folder of the cage files installed with the program into folder,
// a buffer of size bytes, ending in a separator: on Windows the folder Input
// beside the executable; elsewhere the install layout's data folder, found from
// the executable's folder (<prefix>/bin/../share/endohedral/Input/ is written as
// <prefix>/share/endohedral/Input/). Returns false when the system does not tell
// where the executable is or the path does not fit.
bool installedCageFolder(char* folder, std::size_t size);

// Writes the working directory into folder, a buffer of size bytes, as a
// NUL-terminated path. Returns false when it does not fit.
bool workingFolder(char* folder, std::size_t size);

// When no file is at path but one whose name differs only in case is, in the
// same folder, writes its path into found, a buffer of size bytes. Windows'
// names ignore case, so there it finds none.
bool fileInOtherCase(const char* path, char* found, std::size_t size);

// Writes the program's folder in the user's cache into folder, a buffer of size
// bytes, ending in a separator, creating it if need be: endohedral in
// $XDG_CACHE_HOME, else in ~/.cache; in %LOCALAPPDATA% on Windows. Returns
// false when there is no such place, it cannot be made or the path does not fit.
bool cacheFolder(char* folder, std::size_t size);

// Writes tail after the folder path in folder, a buffer of size bytes, with
// separator between them unless the folder (a root) ends in one; false when
// they do not fit.
bool appendToFolder(char* folder, std::size_t size, char separator, const char* tail);

#endif
