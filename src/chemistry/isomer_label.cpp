// Isomer labels, read by hand: digits, a point group's name, the punctuation between.
#include "isomer_label.h"

#include <cstring>

#include "isomer_enumeration.h"
#include "size_limits.h"

namespace {

constexpr long kLargestNumber =
    1000000000L;  // more isomers than any numbered size has; a 32-bit long

// Reads the digits at text into value (at most `largest`), moving text past them; false
// without digits or beyond `largest`.
bool readWhole(const char*& text, long largest, long& value) {
  const char* start = text;
  value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > largest) return false;
  }
  return text != start;
}

// The size's own checks: a fullerene has it, and numbering or building it is possible.
bool checkSize(const IsomerLabel& label, Message& message) {
  if (!cages::fullereneExists(label.atoms)) {
    setMessage(message, "no fullerene has %d atoms (C<N> needs an even N of at least 20, not 22)",
               label.atoms);
    return false;
  }
  // The Ih cage of a size is found without numbering its isomers (isomer_lookup.h).
  const bool icosahedral = label.form == LabelForm::kGroup && label.group == cages::PointGroup::Ih;
  if ((label.form == LabelForm::kSpiral || icosahedral) &&
      label.atoms > cages::kLargestSpiralCage) {
    setMessage(message, "cages built from a spiral have at most %d atoms",
               cages::kLargestSpiralCage);
    return false;
  }
  if (label.form != LabelForm::kSpiral && !icosahedral && label.atoms > cages::kLargestNumbered) {
    setMessage(message,
               "the isomers of C%d cannot be numbered in spiral order, since from C380 on some "
               "have no face spiral; give the cage by its spiral (C%d:p1,...,p12)",
               label.atoms, label.atoms);
    return false;
  }
  if (label.form != LabelForm::kSpiral && label.form != LabelForm::kGroup && label.number < 1) {
    setMessage(message, "isomers are numbered from 1");
    return false;
  }
  return true;
}

// Whether a point group is named at text, up to `length` bytes; with `nearly`, whether the
// name is a group's but in another case ("c2v").
bool groupAt(const char* text, int length, cages::PointGroup& group, bool& nearly) {
  nearly = false;
  if (cages::groupNamed(text, length, group)) return true;
  char folded[8];
  if (length < 1 || length >= static_cast<int>(sizeof folded)) return false;
  for (int g = 0; g < cages::kPointGroupCount; ++g) {
    const char* name = cages::groupName(static_cast<cages::PointGroup>(g));
    if (static_cast<int>(std::strlen(name)) != length) continue;
    bool same = true;
    for (int i = 0; i < length && same; ++i) {
      const char a = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 32) : text[i];
      const char b = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 32) : name[i];
      same = a == b;
    }
    if (same) {
      group = static_cast<cages::PointGroup>(g);
      nearly = true;
      return false;
    }
  }
  return false;
}

// An isomer's number: the digits at text, moving text past all of them; a number beyond
// kLargestNumber is read as kLargestNumber + 1, which no size has, so that the lookup says
// how many the size has. False without digits.
bool readIsomerNumber(const char*& text, long& number) {
  const char* start = text;
  long long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if (value <= kLargestNumber) value = value * 10 + (*text - '0');
  number = static_cast<long>(value > kLargestNumber ? kLargestNumber + 1 : value);
  return text != start;
}

}  // namespace

bool readCageSize(const char*& text, long& atoms) {
  if (*text != 'C' && *text != 'c') return false;
  ++text;
  return readWhole(text, 1000000, atoms);
}

LabelReading readIsomerLabel(const char* text, IsomerLabel& label, Message& message) {
  label = IsomerLabel{};
  const char* at = text;
  long atoms = 0;
  const bool sized = readCageSize(at, atoms);
  const char* number = at + 1;  // after the '-' of C<N>-<k>
  if (sized && *at == '-' && readIsomerNumber(number, label.number) && *number == '\0') {
    label.form = LabelForm::kNumber;
  } else if (sized && *at == ':') {
    label.form = LabelForm::kSpiral;
    if (!cages::readPentagons(at + 1, label.pentagons)) {
      setMessage(message,
                 "a spiral is twelve pentagon positions with commas between "
                 "(C60:1,7,9,11,13,15,18,20,22,24,26,32)");
      return LabelReading::kWrong;
    }
  } else {
    // <group>(<k>)-C<N> or <group>-C<N>; the group may start like a size (C2v-C82).
    const char* end = text;
    while ((*end >= 'A' && *end <= 'Z') || (*end >= 'a' && *end <= 'z') ||
           (*end >= '0' && *end <= '9'))
      ++end;
    at = end;
    if (*at == '(') {
      ++at;
      label.form = LabelForm::kGroupNumber;
      if (!readIsomerNumber(at, label.number) || *at++ != ')') return LabelReading::kNotALabel;
    } else {
      label.form = LabelForm::kGroup;
    }
    if (*at++ != '-' || !readCageSize(at, atoms) || *at != '\0') return LabelReading::kNotALabel;
    bool nearly;
    if (!groupAt(text, static_cast<int>(end - text), label.group, nearly)) {
      if (!nearly) return LabelReading::kNotALabel;
      setMessage(message, "the point group is written %s", cages::groupName(label.group));
      return LabelReading::kWrong;
    }
  }
  label.atoms = static_cast<int>(atoms);
  if (!checkSize(label, message)) return LabelReading::kWrong;
  return LabelReading::kLabel;
}
