// Labels resolved: a number read in the IPR or the general numbering, a group checked or
// searched for, a spiral wound up.
#include "isomer_lookup.h"

#include <stdexcept>
#include <string>

#include "cage_build.h"
#include "isomer_counts.h"
#include "isomer_index.h"
#include "search_cost.h"
#include "size_limits.h"

namespace {

// Whether the search through the isomers of the kind, up to `number` (0: all), can end in
// reasonable time; if not, message says so and what to give instead.
bool affordable(int atoms, bool isolatedPentagons, long number, Message& message) {
  const SearchCost cost = searchCost(atoms, isolatedPentagons, number);
  if (cost.seconds <= kLongestSearch) return true;
  const char* kind = isolatedPentagons ? "IPR " : "";
  if (number > 0) {
    setMessage(message,
               "finding %sisomer %ld of C%d in spiral order takes a search of some %s; give the "
               "cage by its spiral (C%d:p1,...,p12)",
               kind, number, atoms, spokenDuration(cost.seconds).c_str(), atoms);
  } else {
    setMessage(message,
               "C%d has about %.3g %sisomers, too many to search (some %s); give the cage "
               "by its number or its spiral (C%d:p1,...,p12)",
               atoms, cost.isomers, kind, spokenDuration(cost.seconds).c_str(), atoms);
  }
  return false;
}

// "D3(6140)-C68"
std::string numberedName(cages::PointGroup group, long number, int atoms) {
  return std::string(cages::groupName(group)) + "(" + std::to_string(number) + ")-C" +
         std::to_string(atoms);
}

FoundIsomer numbered(const cages::Isomer& found, long number) {
  return {found.spiral, found.group, numberedName(found.group, number, found.spiral.atoms), true};
}

// As papers number: in the IPR numbering where the size has IPR isomers and the number is
// within it, in the general one otherwise. A group written with the number picks the
// reading whose isomer has it. Each search stops at the number; the general numbering is
// searched only when it is needed.
bool byNumber(const IsomerLabel& label, Progress& progress, FoundIsomer& isomer, Message& message) {
  auto matches = [&](const cages::Isomer& found) {
    return label.form == LabelForm::kNumber || found.group == label.group;
  };
  if (!affordable(label.atoms, true, label.number, message)) return false;
  cages::Isomer iprIsomer{};
  long ipr = 0;
  const bool inIpr = findIsomer(label.atoms, true, label.number, progress, iprIsomer, ipr);
  if (inIpr && matches(iprIsomer)) {
    isomer = numbered(iprIsomer, label.number);
    return true;
  }
  if (!affordable(label.atoms, false, label.number, message)) return false;
  cages::Isomer general{};
  long all = 0;
  const bool inGeneral = findIsomer(label.atoms, false, label.number, progress, general, all);
  if (!inIpr && !inGeneral) {
    setMessage(message, "C%d has %ld isomers, %ld of them with isolated pentagons", label.atoms,
               all, ipr);
    return false;
  }
  if (inGeneral && matches(general)) {
    isomer = numbered(general, label.number);
    return true;
  }
  const char* wanted = cages::groupName(label.group);
  if (inIpr && inGeneral) {
    setMessage(message,
               "isomer %ld of C%d is %s in the IPR numbering and %s in the general one, not %s",
               label.number, label.atoms, cages::groupName(iprIsomer.group),
               cages::groupName(general.group), wanted);
  } else {
    setMessage(message, "isomer %ld of C%d (%s numbering) is %s, not %s", label.number, label.atoms,
               inIpr ? "IPR" : "general", cages::groupName(inIpr ? iprIsomer.group : general.group),
               wanted);
  }
  return false;
}

// Whether C_atoms has an icosahedral isomer of the group: every one is a Goldberg-Coxeter
// cage (h, k) of 20(h² + hk + k²) atoms, Ih for k = 0 or k = h, I for 0 < k < h.
bool hasIcosahedralIsomer(int atoms, cages::PointGroup group) {
  if (atoms % 20 != 0) return false;
  const int t = atoms / 20;
  for (int h = 1; h * h <= t; ++h)
    for (int k = 0; k <= h; ++k) {
      const bool mirrored = k == 0 || k == h;
      if (h * h + h * k + k * k == t && mirrored == (group == cages::PointGroup::Ih)) return true;
    }
  return false;
}

// The Ih cage of a size too large to search: the group fixes it.
bool icosahedral(const IsomerLabel& label, FoundIsomer& isomer, Message& message) {
  if (!cages::icosahedralSpiral(label.atoms, isomer.spiral)) {
    setMessage(message, "no isomer of C%d that the program can build has the point group Ih",
               label.atoms);
    return false;
  }
  isomer.group = cages::PointGroup::Ih;
  isomer.name = "Ih-C" + std::to_string(label.atoms);
  isomer.numbered = true;
  return true;
}

// The IPR isomer of the label's group when there is exactly one; only then the general
// isomers. Several of a kind are refused with their names.
bool byGroup(const IsomerLabel& label, Progress& progress, FoundIsomer& isomer, Message& message) {
  // A refusal names the candidates, as many as a message holds.
  constexpr std::size_t kMostNamesShown = kMessageSize / 2;
  const bool icosahedralGroup =
      label.group == cages::PointGroup::Ih || label.group == cages::PointGroup::I;
  if (icosahedralGroup && !hasIcosahedralIsomer(label.atoms, label.group)) {
    setMessage(message, "no isomer of C%d has the point group %s", label.atoms,
               cages::groupName(label.group));
    return false;
  }
  for (const bool isolatedPentagons : {true, false}) {
    if (label.atoms > cages::kLargestNumbered ||
        searchCost(label.atoms, isolatedPentagons, 0).seconds > kLongestSearch) {
      if (label.group == cages::PointGroup::Ih) return icosahedral(label, isomer, message);
      if (!affordable(label.atoms, isolatedPentagons, 0, message)) return false;
    }
    IsomerIndex index;
    loadIsomerIndex(label.atoms, isolatedPentagons, progress, index);
    long matches = 0;
    std::string names;
    for (long k = 0; k < index.count(); ++k) {
      const cages::Isomer found = index.at(k);
      if (found.group != label.group) continue;
      if (++matches == 1) isomer = numbered(found, k + 1);
      const std::string name =
          (matches > 1 ? ", " : "") + numberedName(found.group, k + 1, label.atoms);
      if (names.size() + name.size() < kMostNamesShown - 16) names += name;
    }
    if (matches == 1) return true;
    if (matches > 1) {
      setMessage(message, "%ld %sisomers of C%d have the point group %s: %s%s; give its number",
                 matches, isolatedPentagons ? "IPR " : "", label.atoms,
                 cages::groupName(label.group), names.c_str(),
                 names.size() < kMostNamesShown - 32 ? "" : ", ...");
      return false;
    }
  }
  setMessage(message, "no isomer of C%d has the point group %s", label.atoms,
             cages::groupName(label.group));
  return false;
}

bool bySpiral(const IsomerLabel& label, FoundIsomer& isomer, Message& message) {
  cages::Dual dual;
  cages::WindUpFailure failure;
  if (!cages::windUp({label.atoms, label.pentagons}, dual, failure)) {
    if (failure.face == 0) {
      setMessage(message, "the pentagon positions must rise, from 1 to at most %d",
                 cages::faceCount(label.atoms));
    } else {
      setMessage(message, "the spiral does not close: it fails at face %d of %d", failure.face,
                 cages::faceCount(label.atoms));
    }
    return false;
  }
  cages::SpiralAnalysis analysis;
  cages::analyse(dual, analysis);  // a spiral that winds up is one of the cage's
  isomer.spiral = analysis.canonical;
  isomer.group = cages::pointGroupOf(dual, analysis.automorphisms);
  isomer.numbered = false;
  isomer.name =
      "C" + std::to_string(label.atoms) + ":" + cages::pentagonText(analysis.canonical.pentagons);
  return true;
}

bool lookUp(const IsomerLabel& label, Progress& progress, FoundIsomer& isomer, Message& message) {
  switch (label.form) {
    case LabelForm::kNumber:
    case LabelForm::kGroupNumber:
      return byNumber(label, progress, isomer, message);
    case LabelForm::kGroup:
      return byGroup(label, progress, isomer, message);
    case LabelForm::kSpiral:
      return bySpiral(label, isomer, message);
  }
  return false;
}

// Whether the spiral winds up: an index can read back whole and still be wrong.
bool windsUp(const cages::FaceSpiral& spiral) {
  cages::Dual dual;
  cages::WindUpFailure failure;
  return cages::windUp(spiral, dual, failure);
}

}  // namespace

bool lookUpIsomer(const IsomerLabel& label, Progress& progress, FoundIsomer& isomer,
                  Message& message) {
  if (!lookUp(label, progress, isomer, message)) return false;
  if (windsUp(isomer.spiral)) return true;
  // The kept index is wrong: it is made anew, once.
  forgetIsomerIndexes(label.atoms);
  if (!lookUp(label, progress, isomer, message)) return false;
  if (windsUp(isomer.spiral)) return true;
  throw std::logic_error("the isomers of C" + std::to_string(label.atoms) +
                         " found afresh name a spiral that does not wind up");
}
