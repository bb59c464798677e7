// The names a fullerene isomer goes by, read from a CAGE or GUEST: C<N>-<k> (isomer k of
// C_N in spiral order), <group>(<k>)-C<N> and <group>-C<N> as papers print them, and
// C<N>:<p1>,...,<p12>, a face spiral. No I/O: what the names point to is looked up
// elsewhere (isomer_lookup.h).
#ifndef ENDOHEDRAL_ISOMER_LABEL_H
#define ENDOHEDRAL_ISOMER_LABEL_H

#include "face_spiral.h"
#include "point_groups.h"
#include "report.h"

enum class LabelForm {
  kNumber,       // C68-6140
  kGroupNumber,  // D3(6140)-C68
  kGroup,        // Ih-C80
  kSpiral,       // C60:1,7,9,11,13,15,18,20,22,24,26,32
};

struct IsomerLabel {
  LabelForm form = LabelForm::kNumber;
  int atoms = 0;
  long number = 0;                                  // kNumber, kGroupNumber
  cages::PointGroup group = cages::PointGroup::C1;  // kGroupNumber, kGroup
  cages::Pentagons pentagons{};                     // kSpiral, as written
};

enum class LabelReading {
  kNotALabel,  // not one of the forms: a shipped cage's label or a file, maybe
  kLabel,
  kWrong,  // one of the forms, but naming no fullerene: message says why
};

// Reads "C<N>" (or "c<N>") at text, moving past it; false without one, or for N over a
// million.
bool readCageSize(const char*& text, long& atoms);

// Reads text; for kWrong, message says what is wrong with it ("no fullerene has 23 atoms
// ..."), for the caller to say of which argument.
LabelReading readIsomerLabel(const char* text, IsomerLabel& label, Message& message);

#endif
