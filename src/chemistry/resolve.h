// The atoms a request (request.h) names: a shipped cage's file read, an isomer built from
// its spiral, an XYZ file or standard input read, one atom, or guests nested inside each
// other. The command line and --list find every cage through here.
#ifndef ENDOHEDRAL_RESOLVE_H
#define ENDOHEDRAL_RESOLVE_H

#include <cstddef>
#include <string>

#include "cage_catalogue.h"
#include "progress.h"
#include "report.h"
#include "request.h"
#include "xyz.h"

// A name in the title line, a label, a symbol or a file's name, holds fewer bytes than this.
constexpr std::size_t kNameSize = 256;

// What the atoms of a cage or guest are, for the title line.
struct Origin {
  std::string name;                    // "C60", "Na", "H2O" (of H2O.xyz), "D3(6140)-C68"
  const CageEntry* shipped = nullptr;  // for a cage's label
  std::string source;                  // the file read, for a cage
  bool built = false;                  // a cage built from its spiral, for an isomer's label
  std::string group;                   // its point group, where the name does not give it
};

enum class Found {
  kYes,
  kNo,       // no such file: the caller says what the text should be
  kFailed,   // found, but not read or not built: message says why
  kRefused,  // a label that names no isomer, or guests that do not nest: message says why
};

// The atoms of a cage, as the request names them. Progress hears of a search for an isomer.
Found resolveCage(const Request& request, Progress& progress, Atoms& atoms, Origin& origin,
                  Message& message);

// The atoms of a guest, as the request names them, with their centroid at point.
Found resolveGuest(const Request& request, const Position& point, Progress& progress, Atoms& atoms,
                   Origin& origin, Message& message);

// A shipped cage, from the file openCageFile finds.
Found loadShippedCage(const CageEntry& cage, Atoms& atoms, Origin& origin, Message& message);

// The name a title gives to text: its bytes, fewer than kNameSize of them, with those that
// would break the line or be read as a key=value pair made '_'.
std::string titleName(const char* text, std::size_t length);

#endif
