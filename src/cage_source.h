// Where the atoms of a cage or a guest come from: a shipped cage by its label,
// an XYZ file, or, for a guest, one atom. The command line and --list read
// every cage through here.
#ifndef ENDOHEDRAL_CAGE_SOURCE_H
#define ENDOHEDRAL_CAGE_SOURCE_H

#include <cstddef>

#include "cage_catalogue.h"
#include "path_size.h"
#include "report.h"
#include "xyz.h"

// Room for a name in the title line: a label, a symbol or a file's name.
constexpr std::size_t kNameSize = 256;

// What the atoms of a cage or guest are, for the title line.
struct Origin {
  char name[kNameSize] = "";           // "C60", "Na", "H2O" (of H2O.xyz)
  const CageEntry* shipped = nullptr;  // for a cage's label
  char source[kPathSize] = "";         // the file read, for a cage
};

enum class Found {
  kYes,
  kNo,       // no such cage or file: the caller says what text should be
  kFailed,   // found, but not read: message says why
  kSeveral,  // a size that several shipped cages have ("C82")
};

// The cage text names: a shipped cage by its label, in any case, or an XYZ file.
Found loadCage(const char* text, Atoms& atoms, Origin& origin, Message& message);

// A shipped cage, from the file openCageFile finds.
Found loadShippedCage(const CageEntry& cage, Atoms& atoms, Origin& origin, Message& message);

// The guest text names, with its centroid at point: an element symbol (one
// atom), or a cage as loadCage reads it.
Found loadGuest(const char* text, const Position& point, Atoms& atoms, Origin& origin,
                Message& message);

// The name a title gives to text: its bytes, with those that would break the
// line or be read as a key=value pair made '_'.
void setName(const char* text, std::size_t length, char (&name)[kNameSize]);

#endif
