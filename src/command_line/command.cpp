// The command line's run: the cage and the guest read, the guest placed and
// checked, the structure written; or the cage list, the help or the version.
#include "command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cage_file.h"
#include "console.h"
#include "file_io.h"
#include "isomer_list.h"
#include "output_file.h"
#include "placement.h"
#include "progress_line.h"
#include "refusal.h"
#include "resolve.h"
#include "rotation.h"

namespace {

// Room for the usage text, several times its length.
constexpr std::size_t kUsageSize = 8192;

// Where the guest goes: the point given, or the cage's centroid, to the six
// decimals of the cage's coordinates.
Position placementPoint(const Options& options, const Atoms& cage) {
  if (options.placed) return options.at;
  const Position centroid = centroidOf(cage);
  // Coordinates are within kLargestCoordinate, so a millionth of one fits in a long long.
  auto rounded = [](double value) {
    const double millionths = value * 1e6;
    const long long whole =
        static_cast<long long>(millionths < 0 ? millionths - 0.5 : millionths + 0.5);
    return static_cast<double>(whole) / 1e6 + 0.0;
  };
  return {rounded(centroid.x), rounded(centroid.y), rounded(centroid.z)};
}

// "Na@C60 (Ih) at 0.4,0,0, cage from endohedral 1.1.0": the system, where the
// guest was put, and where the cage's coordinates come from.
std::string titleOf(const Options& options, const Origin& cage, const Origin* guest,
                    const char* turned) {
  std::string title = guest != nullptr ? guest->name + "@" + cage.name : cage.name;
  const std::string group = cage.shipped != nullptr ? cage.shipped->pointGroup : cage.group;
  if (!group.empty()) title += " (" + group + ")";
  if (options.placed && guest != nullptr) {
    char at[128];
    std::snprintf(at, sizeof at, " at %g,%g,%g", options.at.x, options.at.y, options.at.z);
    title += at;
  }
  title += turned;
  if (cage.built || (cage.shipped != nullptr && !isLocalCagePath(cage.source.c_str()))) {
    title += cage.built ? ", cage built by endohedral " : ", cage from endohedral ";
    title += ENDOHEDRAL_VERSION;
  } else {
    title += ", cage from " + titleName(cage.source.c_str(), cage.source.size());
  }
  return title;
}

// Whether the guest lies outside the cage or too close to it; message says where.
bool misfits(const Atoms& guest, const Atoms& cage, Message& message) {
  Misfit misfit;
  if (!findMisfit(guest, cage, misfit)) return false;
  const Atom& guestAtom = guest[misfit.guestAtom];
  const Atom& cageAtom = cage[misfit.cageAtom];
  if (misfit.outside) {
    setMessage(message,
               "guest atom %lu (%s) lies outside the cage, %.2f Angstrom from the nearest cage "
               "atom %lu (%s)",
               printedCount(misfit.guestAtom + 1), guestAtom.symbol, misfit.distance,
               printedCount(misfit.cageAtom + 1), cageAtom.symbol);
  } else if (!misfit.byRadii) {
    setMessage(message,
               "guest atom %lu (%s) is %.2f Angstrom from cage atom %lu (%s); no guest atom may "
               "come closer than %.1f Angstrom",
               printedCount(misfit.guestAtom + 1), guestAtom.symbol, misfit.distance,
               printedCount(misfit.cageAtom + 1), cageAtom.symbol, kClosestApproach);
  } else {
    setMessage(message,
               "guest atom %lu (%s) is %.2f Angstrom from cage atom %lu (%s); %s and %s come no "
               "closer than %.2f Angstrom (%g of their covalent radii's sum)",
               printedCount(misfit.guestAtom + 1), guestAtom.symbol, misfit.distance,
               printedCount(misfit.cageAtom + 1), cageAtom.symbol, guestAtom.symbol,
               cageAtom.symbol, misfit.closest, kCovalentFraction);
  }
  return true;
}

// Where the structures go as they are made: the file -o names, replaced whole or not at
// all once every structure is in it (as the menu writes its file), or standard output.
// A file not closed is given up as the run ends, whatever ends it.
class StructureOutput {
public:
  StructureOutput() = default;
  StructureOutput(const StructureOutput&) = delete;
  StructureOutput& operator=(const StructureOutput&) = delete;
  ~StructureOutput() {
    if (open_) abandonOutputFile(file_);
  }

  // path: nullptr for standard output.
  bool open(const char* path, Message& message) {
    if (path == nullptr) {
      file_.descriptor = binaryStandardOutput();
      return true;
    }
    open_ = openOutputFile(path, file_, message);
    return open_;
  }

  bool write(const Bytes& text, Message& message) {
    if (writeBlock(file_.descriptor, text.data(), text.size())) return true;
    setFileMessage(message, open_ ? file_.shown : "standard output", errno);
    return false;
  }

  bool close(Message& message) {
    if (!open_) return true;
    open_ = false;
    return closeOutputFile(file_, message);
  }

private:
  OutputFile file_;
  bool open_ = false;  // a file, until it is closed
};

// Reads and finds the CAGE or GUEST text, telling a search's progress on the terminal; a
// guest goes with its centroid at point. On failure, reports why and gives the exit
// status; other is the other of CAGE and GUEST, for a refusal that tells them swapped.
int find(Role role, const char* text, const char* other, const Position& point, Atoms& atoms,
         Origin& origin) {
  Message message;
  Request request;
  if (!readRequest(text, role, request, message)) {
    report(message);
    return kWrongCommandLine;
  }
  ProgressLine progress;
  const Found found = role == Role::kCage
                          ? resolveCage(request, progress, atoms, origin, message)
                          : resolveGuest(request, point, progress, atoms, origin, message);
  switch (found) {
    case Found::kYes:
      return EXIT_SUCCESS;
    case Found::kNo:
      explainUnknown(roleName(role), text, other, message);
      [[fallthrough]];
    case Found::kRefused:
      report(message);
      return kWrongCommandLine;
    case Found::kFailed:
      break;
  }
  report(message);
  return EXIT_FAILURE;
}

// The turn the options give the guest: its principal frame, then each --rotate.
Rotation guestTurn(const Options& options, const Atoms& guest) {
  Rotation turn = options.align ? principalFrame(guest) : identityRotation();
  for (int i = 0; i < options.turnCount; ++i) {
    turn = compose(rotationAbout(options.turns[i].axis, options.turns[i].degrees), turn);
  }
  return turn;
}

// Appends one structure: the guest turned, then the cage, titled.
void appendStructure(const Options& options, const char* title, const Atoms& guest,
                     const Atoms& cage, Bytes& text) {
  Atoms atoms(guest);
  atoms.insert(atoms.end(), cage.begin(), cage.end());
  appendAtomText(options.format, title, atoms, text);
}

// The ensemble: one structure for each of the spread rotations after the options' own
// turn, each written as it is made; those where the guest does not fit are left out and
// counted on standard error. False when none fits or a write fails (message says why).
bool writeOrientations(const Options& options, const Origin& cageOrigin, const Origin& guestOrigin,
                       const Atoms& guest, const Atoms& cage, StructureOutput& output,
                       Message& message) {
  const Rotation turn = guestTurn(options, guest);
  long skipped = 0;
  Message firstMisfit;
  Message laterMisfit;
  Bytes text;
  for (long k = 0; k < options.orientations; ++k) {
    const Rotation rotation =
        spreadRotation(static_cast<std::size_t>(k), static_cast<std::size_t>(options.orientations));
    Atoms turned(guest);
    turnAboutCentroid(turned, compose(rotation, turn));
    if (misfits(turned, cage, skipped == 0 ? firstMisfit : laterMisfit)) {
      ++skipped;
      continue;
    }
    Position axis;
    double degrees;
    axisAndAngle(rotation, axis, degrees);
    char label[160];
    std::snprintf(label, sizeof label,
                  ", orientation %ld of %ld: %.6g degrees about %.6g,%.6g,%.6g", k + 1,
                  options.orientations, degrees, axis.x + 0.0, axis.y + 0.0, axis.z + 0.0);
    text.clear();
    appendStructure(options, titleOf(options, cageOrigin, &guestOrigin, label).c_str(), turned,
                    cage, text);
    if (!output.write(text, message)) return false;
  }
  if (skipped == options.orientations) {
    setMessage(message, "no orientation of the guest fits; the first: %s", firstMisfit.text);
    return false;
  }
  if (skipped > 0) {
    Message note;
    setMessage(note, "%ld of %ld orientations skipped: the guest does not fit there", skipped,
               options.orientations);
    report(note);
  }
  return true;
}

int build(const Options& options) {
  Atoms cage;
  Origin cageOrigin;
  if (const int status = find(Role::kCage, options.cage, options.guest, {}, cage, cageOrigin))
    return status;

  Message message;
  Atoms atoms;  // the guest's, then the cage's
  Origin guestOrigin;
  if (options.guest != nullptr) {
    if (const int status = find(Role::kGuest, options.guest, options.cage,
                                placementPoint(options, cage), atoms, guestOrigin))
      return status;
    if (atoms.size() == 1 && (options.align || options.turnCount > 0 || options.orientations > 0)) {
      setMessage(message, "%s", kTurnsSeveralAtoms);
      return usageError(message);
    }
    if (options.orientations > 0) {
      StructureOutput output;
      if (output.open(options.output, message) &&
          writeOrientations(options, cageOrigin, guestOrigin, atoms, cage, output, message) &&
          output.close(message)) {
        return EXIT_SUCCESS;
      }
      report(message);
      return EXIT_FAILURE;
    }
    // Turned only when asked: a turn by the identity would still round the last bits.
    if (options.align || options.turnCount > 0) turnAboutCentroid(atoms, guestTurn(options, atoms));
    if (misfits(atoms, cage, message)) {
      report(message);
      return EXIT_FAILURE;
    }
  }

  const std::string title =
      titleOf(options, cageOrigin, options.guest != nullptr ? &guestOrigin : nullptr, "");
  atoms.insert(atoms.end(), cage.begin(), cage.end());
  Bytes text;
  appendAtomText(options.format, title.c_str(), atoms, text);
  StructureOutput output;
  if (output.open(options.output, message) && output.write(text, message) &&
      output.close(message)) {
    return EXIT_SUCCESS;
  }
  report(message);
  return EXIT_FAILURE;
}

double meanRadius(const Atoms& atoms) {
  const Position centre = centroidOf(atoms);
  double sum = 0.0;
  for (const Atom& atom : atoms) {
    sum += distance(atom.position, centre);
  }
  return sum / static_cast<double>(atoms.size());
}

int listCages() {
  std::printf("%-10s %-10s %-3s %5s %-5s %8s  %-13s %s\n", "label", "isomer", "IPR", "atoms",
              "group", "radius/A", "neutral shell", "used for");
  for (const CageEntry& cage : kCageCatalogue) {
    Atoms atoms;
    Origin origin;
    Message message;
    if (loadShippedCage(cage, atoms, origin, message) != Found::kYes) {
      report(message);
      return EXIT_FAILURE;
    }
    const char* isomer = isomerLabelOf(cage);
    std::printf("%-10s %-10s %-3s %5lu %-5s %8.3f  %-13s %s\n", cage.cageLabel,
                isomer != nullptr ? isomer : "-", cage.isolatedPentagons ? "yes" : "no",
                printedCount(atoms.size()), cage.pointGroup, meanRadius(atoms),
                cage.closedShell ? "closed" : "partly filled", cage.use);
  }
  return EXIT_SUCCESS;
}

// Standard output's text is whole only once it is flushed without an error.
int flushStandardOutput(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  Message message;
  setFileMessage(message, "standard output", errno);
  report(message);
  return EXIT_FAILURE;
}

}  // namespace

int usageError(const Message& message) {
  report(message);
  writeErrorLine("Try 'endohedral --help'.");
  return kWrongCommandLine;
}

int runCommand(const Options& options) {
  switch (options.action) {
    case Action::kHelp: {
      static char usage[kUsageSize];
      if (!formatUsage(usage, sizeof usage)) return EXIT_FAILURE;  // cannot be: the size is ample
      std::fputs(usage, stdout);
      return flushStandardOutput(EXIT_SUCCESS);
    }
    case Action::kVersion:
      std::printf("endohedral %s\n", ENDOHEDRAL_VERSION);
      return flushStandardOutput(EXIT_SUCCESS);
    case Action::kList:
      if (options.listAtoms > 0) return listIsomers(options.listAtoms, options.isolatedPentagons);
      return flushStandardOutput(listCages());
    case Action::kBuild:
      return build(options);
  }
  return EXIT_FAILURE;
}
