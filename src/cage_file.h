// Finds and opens the cage file the program reads for a cage.
#ifndef ENDOHEDRAL_CAGE_FILE_H
#define ENDOHEDRAL_CAGE_FILE_H

#include <cstddef>

// Room for the longest path the program forms to a cage file.
constexpr std::size_t kCagePathSize = 4096;

// Opens the cage file stored as cageFilePath ("Input\C60.inp", relative to the
// working directory, with the Windows separator). Only when the working directory
// has no such file is the one installed with the program opened instead, so a
// local Input folder always wins. On success path names the file opened, for
// later messages; on failure one line on standard error says why and the result
// is false.
bool openCageFile(const char* cageFilePath, int& file, char (&path)[kCagePathSize]);

// Whether a path that openCageFile opened is the working directory's own cage
// file rather than one installed with the program.
bool isLocalCagePath(const char* path);

#endif
