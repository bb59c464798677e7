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
  char name[kNameSize] = "";           // "C60", "Na", "H2O" (of H2O.xyz), "D3(6140)-C68"
  const CageEntry* shipped = nullptr;  // for a cage's label
  char source[kPathSize] = "";         // the file read, for a cage
  bool built = false;                  // a cage built from its spiral, for an isomer's label
  char group[8] = "";                  // its point group, where the name does not give it
};

enum class Found {
  kYes,
  kNo,       // no such cage or file: the caller says what text should be
  kFailed,   // found, but not read: message says why
  kSeveral,  // a size that several shipped cages have ("C82")
  kRefused,  // an isomer's label that names no fullerene: message says why
};

// The cage text names: a shipped cage by its label, in any case; any fullerene isomer
// by a label of isomer_label.h, built from its spiral; or an XYZ file. Role ("CAGE",
// "GUEST") begins the messages of a refused label.
Found loadCage(const char* text, const char* role, Atoms& atoms, Origin& origin, Message& message);

// A shipped cage, from the file openCageFile finds.
Found loadShippedCage(const CageEntry& cage, Atoms& atoms, Origin& origin, Message& message);

// The guest text names, with its centroid at point: an element symbol (one
// atom), a cage as loadCage reads it, or guests nested in one word, each inside
// the next ("Sc3N.xyz@C80@C240" where no file has that name).
Found loadGuest(const char* text, const Position& point, Atoms& atoms, Origin& origin,
                Message& message);

// The name a title gives to text: its bytes, with those that would break the
// line or be read as a key=value pair made '_'.
void setName(const char* text, std::size_t length, char (&name)[kNameSize]);

#endif
