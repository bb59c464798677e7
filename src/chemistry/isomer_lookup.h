// The isomer a label names (isomer_label.h), found in the index of its size
// (isomer_index.h) or wound up from its spiral: its canonical spiral, its point group and
// the name papers give it.
#ifndef ENDOHEDRAL_ISOMER_LOOKUP_H
#define ENDOHEDRAL_ISOMER_LOOKUP_H

#include <string>

#include "face_spiral.h"
#include "isomer_label.h"
#include "point_groups.h"
#include "progress.h"
#include "report.h"

struct FoundIsomer {
  cages::FaceSpiral spiral;  // canonical
  cages::PointGroup group;
  // "D3(6140)-C68" as papers print a numbered isomer (in the IPR numbering for a cage
  // with isolated pentagons, the general one otherwise); "C60:1,7,...,32", the canonical
  // spiral, for a cage given by a spiral, whose group is not in its name.
  std::string name;
  bool numbered;
};

// Finds the isomer, telling `progress` of a search for it. False when the label names no
// isomer, with message saying why ("C60 has 1812 isomers, ...") for the caller to say of
// which argument.
bool lookUpIsomer(const IsomerLabel& label, Progress& progress, FoundIsomer& isomer,
                  Message& message);

#endif
