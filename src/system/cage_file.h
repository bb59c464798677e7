// Finds and opens the cage file the program reads for a shipped cage.
#ifndef ENDOHEDRAL_CAGE_FILE_H
#define ENDOHEDRAL_CAGE_FILE_H

#include "path_size.h"
#include "report.h"

// Opens the cage file stored as cageFilePath ("Input\C60.inp", relative to the
// working directory, with the Windows separator). Only when the working directory
// has no such file is the one installed with the program opened instead, so a
// local Input folder always wins. On success path names the file opened, for
// later messages; on failure message says why and the result is false.
bool openCageFile(const char* cageFilePath, int& file, char (&path)[kPathSize], Message& message);

// Whether a path that openCageFile opened is the working directory's own cage
// file rather than one installed with the program.
bool isLocalCagePath(const char* path);

#endif
