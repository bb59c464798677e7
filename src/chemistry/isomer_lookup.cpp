// Labels resolved: a number read in the IPR or the general numbering, a group checked or
// searched for, a spiral wound up.
#include "isomer_lookup.h"

#include <cstdio>
#include <cstring>

#include "isomer_counts.h"
#include "isomer_index.h"

namespace {

// One way of reading a number: in the IPR numbering or the general one.
struct Numbering {
  bool isolatedPentagons;
};
constexpr Numbering kIprNumbering{true};
constexpr Numbering kGeneralNumbering{false};

// How many isomers the numbering has: the published count where there is one.
bool countIn(int atoms, const Numbering& numbering, long& count, Message& message) {
  count = cages::publishedCount(atoms, numbering.isolatedPentagons);
  if (count >= 0) return true;
  IsomerIndex index;
  if (!loadIsomerIndex(atoms, numbering.isolatedPentagons, index, message)) return false;
  count = index.count();
  return true;
}

bool isomerIn(int atoms, const Numbering& numbering, long number, IndexedIsomer& isomer,
              Message& message) {
  return findIsomer(atoms, numbering.isolatedPentagons, number, isomer, message);
}

void nameNumbered(const IndexedIsomer& found, long number, FoundIsomer& isomer) {
  isomer.spiral = found.spiral;
  isomer.group = found.group;
  isomer.numbered = true;
  std::snprintf(isomer.name, sizeof isomer.name, "%s(%ld)-C%d", cages::groupName(found.group),
                number, found.spiral.atoms);
}

// As papers number: in the IPR numbering where the size has IPR isomers and the number is
// within it, in the general one otherwise. A group written with the number picks the
// reading whose isomer has it. The general numbering is searched only when it is needed.
Lookup byNumber(const IsomerLabel& label, const char* role, const char* text, FoundIsomer& isomer,
                Message& message) {
  auto matches = [&](const IndexedIsomer& found) {
    return label.form == LabelForm::kNumber || found.group == label.group;
  };
  long ipr;
  if (!countIn(label.atoms, kIprNumbering, ipr, message)) return Lookup::kFailed;
  IndexedIsomer iprIsomer{};
  if (label.number <= ipr) {
    if (!isomerIn(label.atoms, kIprNumbering, label.number, iprIsomer, message))
      return Lookup::kFailed;
    if (matches(iprIsomer)) {
      nameNumbered(iprIsomer, label.number, isomer);
      return Lookup::kFound;
    }
  }
  long all;
  if (!countIn(label.atoms, kGeneralNumbering, all, message)) return Lookup::kFailed;
  if (label.number > all && label.number > ipr) {
    setMessage(message, "%s '%s': C%d has %ld isomers, %ld of them with isolated pentagons", role,
               text, label.atoms, all, ipr);
    return Lookup::kRefused;
  }
  IndexedIsomer general{};
  if (label.number <= all) {
    if (!isomerIn(label.atoms, kGeneralNumbering, label.number, general, message))
      return Lookup::kFailed;
    if (matches(general)) {
      nameNumbered(general, label.number, isomer);
      return Lookup::kFound;
    }
  }
  const char* wanted = cages::groupName(label.group);
  if (label.number <= ipr && label.number <= all) {
    setMessage(message,
               "%s '%s': isomer %ld of C%d is %s in the IPR numbering and %s in the general one, "
               "not %s",
               role, text, label.number, label.atoms, cages::groupName(iprIsomer.group),
               cages::groupName(general.group), wanted);
  } else {
    const bool inIpr = label.number <= ipr;
    setMessage(message, "%s '%s': isomer %ld of C%d (%s numbering) is %s, not %s", role, text,
               label.number, label.atoms, inIpr ? "IPR" : "general",
               cages::groupName(inIpr ? iprIsomer.group : general.group), wanted);
  }
  return Lookup::kRefused;
}

// The isomers of the index with the label's group: exactly one is found; several are
// named in message (as many as fit). Returns how many there are, or -1 when memory runs out.
long withGroup(const IsomerLabel& label, const Numbering& numbering, FoundIsomer& isomer,
               char* candidates, std::size_t size, Message& message) {
  IsomerIndex index;
  if (!loadIsomerIndex(label.atoms, numbering.isolatedPentagons, index, message)) return -1;
  long matches = 0;
  std::size_t used = 0;
  candidates[0] = '\0';
  for (long k = 0; k < index.count(); ++k) {
    const IndexedIsomer found = index.at(k);
    if (found.group != label.group) continue;
    if (++matches == 1) nameNumbered(found, k + 1, isomer);
    const int added =
        std::snprintf(candidates + used, size - used, "%s%s(%ld)-C%d", matches > 1 ? ", " : "",
                      cages::groupName(found.group), k + 1, label.atoms);
    if (added > 0 && used + static_cast<std::size_t>(added) < size - 16) {
      used += static_cast<std::size_t>(added);
    } else {
      candidates[used] = '\0';
    }
  }
  return matches;
}

Lookup byGroup(const IsomerLabel& label, const char* role, const char* text, FoundIsomer& isomer,
               Message& message) {
  // The IPR isomer of the group when there is one; only then the general isomers.
  static char candidates[kMessageSize / 2];
  for (const Numbering* numbering : {&kIprNumbering, &kGeneralNumbering}) {
    const long matches =
        withGroup(label, *numbering, isomer, candidates, sizeof candidates, message);
    if (matches < 0) return Lookup::kFailed;
    if (matches == 1) return Lookup::kFound;
    if (matches > 1) {
      setMessage(message,
                 "%s '%s': %ld %sisomers of C%d have the point group %s: %s%s; give its number",
                 role, text, matches, numbering->isolatedPentagons ? "IPR " : "", label.atoms,
                 cages::groupName(label.group), candidates,
                 std::strlen(candidates) < sizeof candidates - 32 ? "" : ", ...");
      return Lookup::kRefused;
    }
  }
  setMessage(message, "%s '%s': no isomer of C%d has the point group %s", role, text, label.atoms,
             cages::groupName(label.group));
  return Lookup::kRefused;
}

Lookup bySpiral(const IsomerLabel& label, const char* role, const char* text, FoundIsomer& isomer,
                Message& message) {
  cages::Dual dual;
  cages::WindUpFailure failure;
  if (!cages::windUp({label.atoms, label.pentagons}, dual, failure)) {
    if (failure.face == 0) {
      setMessage(message, "%s '%s': the pentagon positions must rise, from 1 to at most %d", role,
                 text, cages::faceCount(label.atoms));
    } else {
      setMessage(message, "%s '%s': the spiral does not close: it fails at face %d of %d", role,
                 text, failure.face, cages::faceCount(label.atoms));
    }
    return Lookup::kRefused;
  }
  cages::SpiralAnalysis analysis;
  cages::analyse(dual, analysis);  // a spiral that winds up is one of the cage's
  isomer.spiral = analysis.canonical;
  isomer.group = cages::pointGroupOf(dual, analysis.automorphisms);
  isomer.numbered = false;
  int used = std::snprintf(isomer.name, sizeof isomer.name, "C%d:", label.atoms);
  for (int k = 0; k < 12; ++k)
    used += std::snprintf(isomer.name + used, sizeof isomer.name - static_cast<std::size_t>(used),
                          "%s%d", k > 0 ? "," : "", analysis.canonical.pentagons[k]);
  return Lookup::kFound;
}

}  // namespace

Lookup lookUpIsomer(const IsomerLabel& label, const char* role, const char* text,
                    FoundIsomer& isomer, Message& message) {
  switch (label.form) {
    case LabelForm::kNumber:
    case LabelForm::kGroupNumber:
      return byNumber(label, role, text, isomer, message);
    case LabelForm::kGroup:
      return byGroup(label, role, text, isomer, message);
    case LabelForm::kSpiral:
      return bySpiral(label, role, text, isomer, message);
  }
  return Lookup::kFailed;
}
