#include "command.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cage_catalogue.h"
#include "cage_file.h"
#include "file_system.h"
#include "placement.h"

namespace {

// Room for a name in the title line: a label, a symbol or a file's name.
constexpr std::size_t kNameSize = 256;
// Room for the title line: two names and the words around them.
constexpr std::size_t kTitleSize = 4 * kNameSize + 64;
constexpr std::size_t kReadSize = std::size_t{1} << 16;

// What the atoms of a cage or guest are, for the title line.
struct Origin {
  char name[kNameSize] = "";           // "C60", "Na", "H2O" (of H2O.xyz)
  const CageEntry* shipped = nullptr;  // for a cage's label
  char source[kCagePathSize] = "";     // the file read, for a cage
};

enum class Found { kYes, kNo, kFailed, kSeveral };

bool readWholeFile(int file, Bytes& bytes) {
  unsigned char block[kReadSize];
  for (;;) {
    const std::ptrdiff_t count = readBlock(file, block, sizeof block);
    if (count < 0) return false;
    if (count == 0) return true;
    if (!bytes.append(block, static_cast<std::size_t>(count))) {
      errno = ENOMEM;
      return false;
    }
  }
}

// Reads the atoms of the open file, named path in messages, and closes it.
bool readAtomsAndClose(int file, const char* path, Atoms& atoms) {
  Bytes bytes;
  const bool read = readWholeFile(file, bytes);
  const int error = errno;
  closeFile(file);
  if (!read) {
    reportFileError(path, error);
    return false;
  }
  Message message;
  if (readAtoms(bytes.data(), bytes.size(), path, atoms, message)) return true;
  reportError("%s", message.text);
  return false;
}

// The name a title gives to text: its bytes, with those that would break the
// line or be read as a key=value pair made '_'.
void setName(const char* text, std::size_t length, char (&name)[kNameSize]) {
  if (length >= kNameSize) length = kNameSize - 1;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    name[i] = c < ' ' || c == 0x7F || c == '=' ? '_' : static_cast<char>(c);
  }
  name[length] = '\0';
}

// A file's name without its folders and its extension: "H2O" for "mols/H2O.xyz".
void setFileName(const char* path, char (&name)[kNameSize]) {
  const char* base = path;
  for (const char* c = path; *c != '\0'; ++c) {
    if (*c == '/' || *c == '\\') base = c + 1;
  }
  const char* dot = std::strrchr(base, '.');
  const std::size_t length =
      dot != nullptr && dot != base ? static_cast<std::size_t>(dot - base) : std::strlen(base);
  setName(base, length, name);
}

Found readShippedCage(const CageEntry& cage, Atoms& atoms, Origin& origin) {
  int file;
  char path[kCagePathSize];
  if (!openCageFile(cage.cageFilePath, file, path)) return Found::kFailed;
  if (!readAtomsAndClose(file, path, atoms)) return Found::kFailed;
  setName(cage.cageLabel, std::strlen(cage.cageLabel), origin.name);
  origin.shipped = &cage;
  std::snprintf(origin.source, sizeof origin.source, "%s", path);
  return Found::kYes;
}

// Reads the atoms of the file at path; kNo when there is no such file.
Found readAtomFile(const char* path, Atoms& atoms, Origin& origin) {
  int file;
  if (!openForReading(path, file)) {
    if (errno == ENOENT || errno == ENOTDIR) return Found::kNo;
    reportFileError(path, errno);
    return Found::kFailed;
  }
  if (!readAtomsAndClose(file, path, atoms)) return Found::kFailed;
  setFileName(path, origin.name);
  std::snprintf(origin.source, sizeof origin.source, "%s", path);
  return Found::kYes;
}

// The cage: a shipped cage by its label, or a file. A size that several
// shipped cages have ("C82") names none of them: kSeveral.
Found readCage(const char* text, Atoms& atoms, Origin& origin) {
  const CageEntry* shipped = findCageByLabel(text);
  if (shipped != nullptr) return readShippedCage(*shipped, atoms, origin);
  char labels[kNameSize];
  if (cagesOfSize(text, labels, sizeof labels) > 1) return Found::kSeveral;
  return readAtomFile(text, atoms, origin);
}

// The guest, with its centroid at point: an atom, a shipped cage by its label,
// or a file.
Found readGuest(const char* text, const Position& point, Atoms& atoms, Origin& origin) {
  Atom atom;
  if (standardAtomSymbol(text, std::strlen(text), atom.symbol)) {
    atom.position = point;
    setName(atom.symbol, std::strlen(atom.symbol), origin.name);
    if (atoms.append(atom)) return Found::kYes;
    reportError("out of memory");
    return Found::kFailed;
  }
  const Found found = readCage(text, atoms, origin);
  if (found == Found::kYes) moveCentroidTo(atoms, point);
  return found;
}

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
void writeTitle(const Options& options, const Origin& cage, const Origin* guest,
                char (&title)[kTitleSize]) {
  char system[2 * kNameSize + 8];
  std::snprintf(system, sizeof system, "%s%s%s", guest != nullptr ? guest->name : "",
                guest != nullptr ? "@" : "", cage.name);
  char group[16] = "";
  if (cage.shipped != nullptr)
    std::snprintf(group, sizeof group, " (%s)", cage.shipped->pointGroup);
  char at[128] = "";
  if (options.placed && guest != nullptr) {
    std::snprintf(at, sizeof at, " at %g,%g,%g", options.at.x, options.at.y, options.at.z);
  }
  char source[kNameSize];
  if (cage.shipped != nullptr && !isLocalCagePath(cage.source)) {
    std::snprintf(source, sizeof source, "endohedral %s", ENDOHEDRAL_VERSION);
  } else {
    setName(cage.source, std::strlen(cage.source), source);
  }
  std::snprintf(title, sizeof title, "%s%s%s, cage from %s", system, group, at, source);
}

bool reportMisfit(const Atoms& guest, const Atoms& cage) {
  Misfit misfit;
  if (!findMisfit(guest, cage, misfit)) return false;
  const Atom& guestAtom = guest[misfit.guestAtom];
  const Atom& cageAtom = cage[misfit.cageAtom];
  if (misfit.outside) {
    reportError(
        "guest atom %lu (%s) lies outside the cage, %.2f Angstrom from the nearest cage "
        "atom %lu (%s)",
        printedCount(misfit.guestAtom + 1), guestAtom.symbol, misfit.distance,
        printedCount(misfit.cageAtom + 1), cageAtom.symbol);
  } else {
    reportError(
        "guest atom %lu (%s) is %.2f Angstrom from cage atom %lu (%s); no guest atom may "
        "come closer than %.1f Angstrom",
        printedCount(misfit.guestAtom + 1), guestAtom.symbol, misfit.distance,
        printedCount(misfit.cageAtom + 1), cageAtom.symbol, kClosestApproach);
  }
  return true;
}

// Writes text to the file output through a new file renamed over it, as the
// menu writes, or to standard output.
bool writeStructure(const char* output, const Bytes& text) {
  if (output == nullptr) {
    if (writeBlock(binaryStandardOutput(), text.data(), text.size())) return true;
    reportFileError("standard output", errno);
    return false;
  }
  int file;
  if (!createNewFile(output, file)) {
    reportFileError(output, errno);
    return false;
  }
  if (!writeBlock(file, text.data(), text.size())) {
    discardNewFile(file);
    reportFileError(output, errno);
    return false;
  }
  if (!replaceWithNewFile(file, output)) {
    reportFileError(output, errno);
    return false;
  }
  return true;
}

// The exit status for what was found of a cage or guest that is not there.
int refuse(Found found, const char* role, const char* text, const char* what) {
  if (found == Found::kFailed) return EXIT_FAILURE;
  if (found == Found::kSeveral) {
    char labels[kNameSize];
    cagesOfSize(text, labels, sizeof labels);
    reportError("%s '%s' names several cages: %s", role, text, labels);
  } else {
    reportError("%s '%s' is not %s", role, text, what);
  }
  return kWrongCommandLine;
}

constexpr char kWhatACageIs[] = "a cage's label (see --list) or an existing XYZ file";
constexpr char kWhatAGuestIs[] =
    "an element symbol (H to Og) or X, a cage's label (see --list) or an existing XYZ file";

int build(const Options& options) {
  Atoms cage;
  Origin cageOrigin;
  const Found cageFound = readCage(options.cage, cage, cageOrigin);
  if (cageFound != Found::kYes) {
    return refuse(cageFound, "CAGE", options.cage, kWhatACageIs);
  }

  Atoms atoms;  // the guest's, then the cage's
  Origin guestOrigin;
  if (options.guest != nullptr) {
    const Found guestFound =
        readGuest(options.guest, placementPoint(options, cage), atoms, guestOrigin);
    if (guestFound != Found::kYes) {
      return refuse(guestFound, "GUEST", options.guest, kWhatAGuestIs);
    }
    if (reportMisfit(atoms, cage)) return EXIT_FAILURE;
  }

  char title[kTitleSize];
  writeTitle(options, cageOrigin, options.guest != nullptr ? &guestOrigin : nullptr, title);
  Bytes text;
  if (!atoms.append(cage.data(), cage.size()) ||
      !appendAtomText(options.format, title, atoms, text)) {
    reportError("out of memory");
    return EXIT_FAILURE;
  }
  return writeStructure(options.output, text) ? EXIT_SUCCESS : EXIT_FAILURE;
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
    if (readShippedCage(cage, atoms, origin) != Found::kYes) return EXIT_FAILURE;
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
  reportFileError("standard output", errno);
  return EXIT_FAILURE;
}

}  // namespace

int usageError(const Message& message) {
  reportError("%s", message.text);
  writeErrorLine("Try 'endohedral --help'.");
  return kWrongCommandLine;
}

int runCommand(const Options& options) {
  switch (options.action) {
    case Action::kHelp:
      std::fputs(kUsageText, stdout);
      return flushStandardOutput(EXIT_SUCCESS);
    case Action::kVersion:
      std::printf("endohedral %s\n", ENDOHEDRAL_VERSION);
      return flushStandardOutput(EXIT_SUCCESS);
    case Action::kList:
      return flushStandardOutput(listCages());
    case Action::kBuild:
      return build(options);
  }
  return EXIT_FAILURE;
}
