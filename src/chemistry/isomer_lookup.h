// The isomer a label names (isomer_label.h), found in the index of its size
// (isomer_index.h) or wound up from its spiral: its canonical spiral, its point group and
// the name papers give it.
#ifndef ENDOHEDRAL_ISOMER_LOOKUP_H
#define ENDOHEDRAL_ISOMER_LOOKUP_H

#include "face_spiral.h"
#include "isomer_label.h"
#include "point_groups.h"
#include "report.h"

// Room for an isomer's name: "D3(6140)-C68", or "C3000:" and twelve positions.
constexpr int kIsomerNameSize = 96;

struct FoundIsomer {
  cages::FaceSpiral spiral;  // canonical
  cages::PointGroup group;
  // "D3(6140)-C68" as papers print a numbered isomer (in the IPR numbering for a cage
  // with isolated pentagons, the general one otherwise); "C60:1,7,...,32", the canonical
  // spiral, for a cage given by a spiral, whose group is not in its name.
  char name[kIsomerNameSize];
  bool numbered;
};

enum class Lookup {
  kFound,
  kRefused,  // the label names no isomer: message says why
  kFailed,   // memory ran out
};

// Finds the isomer; role and text begin a refusal's message ("CAGE 'C60-2000': ...").
Lookup lookUpIsomer(const IsomerLabel& label, const char* role, const char* text,
                    FoundIsomer& isomer, Message& message);

#endif
