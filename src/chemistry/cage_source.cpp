// Cages and guests read from their labels, symbols and files.
#include "cage_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cage_build.h"
#include "cage_file.h"
#include "console.h"
#include "file_io.h"
#include "isomer_label.h"
#include "isomer_lookup.h"
#include "placement.h"

namespace {

// Reads the atoms of the open file, named path in messages, and closes it.
bool readAtomsAndClose(int file, const char* path, Atoms& atoms, Message& message) {
  // The read's errno is saved before closeFile, so the message reports the read's error and not
  // whatever the close leaves in errno.
  Bytes bytes;
  const bool read = readRestOfFile(file, bytes);
  const int error = errno;
  closeFile(file);
  if (!read) {
    setFileMessage(message, path, error);
    return false;
  }
  return readAtoms(bytes.data(), bytes.size(), path, atoms, message);
}

// A file's name without its folders and its extension: "H2O" for "mols/H2O.xyz".
void setFileName(const char* path, char (&name)[kNameSize]) {
  // Both '/' and '\\' end a folder: "mols/H2O.xyz" and "mols\\H2O.xyz" both leave base at
  // "H2O.xyz".
  const char* base = path;
  for (const char* c = path; *c != '\0'; ++c) {
    if (*c == '/' || *c == '\\') base = c + 1;
  }
  // Only the last dot counts, and not one that begins the name: "a.b.xyz" gives "a.b", while
  // ".xyz" stays whole.
  const char* dot = std::strrchr(base, '.');
  const std::size_t length =
      dot != nullptr && dot != base ? static_cast<std::size_t>(dot - base) : std::strlen(base);
  setName(base, length, name);
}

// What messages and titles call standard input.
constexpr char kStandardInputName[] = "stdin";

// Reads the atoms of standard input, which the program reads once.
Found loadStandardInput(Atoms& atoms, Origin& origin, Message& message) {
  Bytes bytes;
  if (!readRestOfFile(binaryStandardInput(), bytes)) {
    setFileMessage(message, kStandardInputName, errno);
    return Found::kFailed;
  }
  if (!readAtoms(bytes.data(), bytes.size(), kStandardInputName, atoms, message)) {
    return Found::kFailed;
  }
  setName(kStandardInputName, std::strlen(kStandardInputName), origin.name);
  std::snprintf(origin.source, sizeof origin.source, "%s", kStandardInputName);
  return Found::kYes;
}

// Reads the atoms of the file at path; kNo when there is no such file.
Found loadAtomFile(const char* path, Atoms& atoms, Origin& origin, Message& message) {
  // The path that names standard input reads it instead of opening a file of that name.
  if (std::strcmp(path, kStandardStream) == 0) return loadStandardInput(atoms, origin, message);
  int file;
  if (!openForReading(path, file)) {
    // Only a missing file or folder is kNo, which lets loadGuest go on to try a nested guest; any
    // other error, such as a denied open, fails with its message.
    if (errno == ENOENT || errno == ENOTDIR) return Found::kNo;
    setFileMessage(message, path, errno);
    return Found::kFailed;
  }
  if (!readAtomsAndClose(file, path, atoms, message)) return Found::kFailed;
  setFileName(path, origin.name);
  std::snprintf(origin.source, sizeof origin.source, "%s", path);
  return Found::kYes;
}

// The isomer the label names, built from its spiral.
Found loadIsomer(const IsomerLabel& label, const char* role, const char* text, Atoms& atoms,
                 Origin& origin, Message& message) {
  FoundIsomer isomer;
  switch (lookUpIsomer(label, role, text, isomer, message)) {
    case Lookup::kFound:
      break;
    case Lookup::kRefused:
      return Found::kRefused;
    case Lookup::kFailed:
      return Found::kFailed;
  }
  cages::BuiltCage cage;
  std::string why;
  // The spiral can still fail to give a geometry; why says how, for the message.
  if (!cages::buildCage(isomer.spiral, cage, why)) {
    setMessage(message, "%s '%s': %s cannot be built: %s", role, text, isomer.name, why.c_str());
    return Found::kFailed;
  }
  // Each built position becomes a carbon atom, appended after any atoms already held.
  for (const auto& position : cage.atoms) {
    Atom atom{
        "C", {position[0], position[1], position[2]}
    };
    if (!atoms.append(atom)) {
      setMessage(message, "out of memory");
      return Found::kFailed;
    }
  }
  setName(isomer.name, std::strlen(isomer.name), origin.name);
  origin.built = true;
  // A numbered isomer's group is left out of origin.group; any other isomer gets the built cage's
  // group.
  if (!isomer.numbered)
    std::snprintf(origin.group, sizeof origin.group, "%s", cages::groupName(cage.group));
  return Found::kYes;
}

// "Sc3N.xyz@C80": the guest before the last '@' inside the cage after it, with the
// cage's centroid at point. Each must be found, and the inner fit inside the outer.
Found loadNested(const char* text, const char* at, const Position& point, Atoms& atoms,
                 Origin& origin, Message& message) {
  Atoms outer;
  Origin outerOrigin;
  // The outer guest is loaded first, centred at point, so that the inner one can be centred on the
  // outer's centroid. For "Sc3N.xyz@C80@C240" the outer is "C240", and the inner "Sc3N.xyz@C80" is
  // split again by the recursive loadGuest.
  const Found outerFound = loadGuest(at + 1, point, outer, outerOrigin, message);
  if (outerFound != Found::kYes) return outerFound;
  char inner[kPathSize];
  // The part before the last '@', cut to kPathSize - 1 bytes.
  std::snprintf(inner, sizeof inner, "%.*s", static_cast<int>(at - text), text);
  Origin innerOrigin;
  const Found innerFound = loadGuest(inner, centroidOf(outer), atoms, innerOrigin, message);
  if (innerFound != Found::kYes) return innerFound;
  Misfit misfit;
  if (findMisfit(atoms, outer, misfit)) {
    // Atom numbers are printed from 1, so misfit's 0-based indices get 1 added.
    setMessage(message,
               "GUEST '%s': %s does not fit inside %s: its atom %lu is %.2f Angstrom "
               "from atom %lu of %s",
               text, innerOrigin.name, outerOrigin.name, printedCount(misfit.guestAtom + 1),
               misfit.distance, printedCount(misfit.cageAtom + 1), outerOrigin.name);
    return Found::kFailed;
  }
  // The outer's atoms follow the inner's in atoms.
  if (!atoms.append(outer.data(), outer.size())) {
    setMessage(message, "out of memory");
    return Found::kFailed;
  }
  // The title names the whole text; the inner and outer origins are used only in the misfit
  // message.
  setName(text, std::strlen(text), origin.name);
  return Found::kYes;
}

}  // namespace

void setName(const char* text, std::size_t length, char (&name)[kNameSize]) {
  // A longer text is cut to kNameSize - 1 = 255 bytes, leaving room for the NUL.
  if (length >= kNameSize) length = kNameSize - 1;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Control bytes, DEL and '=' become '_'; bytes from 0x80 up are kept as they are.
    name[i] = c < ' ' || c == 0x7F || c == '=' ? '_' : static_cast<char>(c);
  }
  name[length] = '\0';
}

Found loadShippedCage(const CageEntry& cage, Atoms& atoms, Origin& origin, Message& message) {
  int file;
  char path[kPathSize];
  // openCageFile writes the path it opened into path, which messages and origin.source then use.
  if (!openCageFile(cage.cageFilePath, file, path, message)) return Found::kFailed;
  if (!readAtomsAndClose(file, path, atoms, message)) return Found::kFailed;
  setName(cage.cageLabel, std::strlen(cage.cageLabel), origin.name);
  origin.shipped = &cage;
  std::snprintf(origin.source, sizeof origin.source, "%s", path);
  return Found::kYes;
}

Found loadCage(const char* text, const char* role, Atoms& atoms, Origin& origin, Message& message) {
  // The order decides which reading wins: a shipped label, then a size several shipped cages
  // share, then an isomer label, and only then a file, so a file named like a shipped label is
  // never read.
  const CageEntry* shipped = findCageByLabel(text);
  if (shipped != nullptr) return loadShippedCage(*shipped, atoms, origin, message);
  char labels[kNameSize];
  // Only the count is used; "C82" stops here as kSeveral before it could be read as an isomer
  // label.
  if (cagesOfSize(text, labels, sizeof labels) > 1) return Found::kSeveral;
  IsomerLabel label;
  switch (readIsomerLabel(text, role, label, message)) {
    case LabelReading::kLabel:
      return loadIsomer(label, role, text, atoms, origin, message);
    case LabelReading::kWrong:
      return Found::kRefused;
    case LabelReading::kNotALabel:
      break;
  }
  return loadAtomFile(text, atoms, origin, message);
}

Found loadGuest(const char* text, const Position& point, Atoms& atoms, Origin& origin,
                Message& message) {
  Atom atom;
  // A symbol is tried first, so "na" is one sodium atom even if a file of that name exists; the
  // dummy "X" counts too.
  if (standardAtomSymbol(text, std::strlen(text), atom.symbol)) {
    atom.position = point;
    setName(atom.symbol, std::strlen(atom.symbol), origin.name);
    if (atoms.append(atom)) return Found::kYes;
    setMessage(message, "out of memory");
    return Found::kFailed;
  }
  const Found found = loadCage(text, "GUEST", atoms, origin, message);
  // The centroid is moved only for atoms that were read; a failure leaves atoms as they are.
  if (found == Found::kYes) moveCentroidTo(atoms, point);
  const char* at = std::strrchr(text, '@');
  // A nested reading is tried only when nothing has that name and the '@' is neither first nor
  // last, so a file actually named "A@B" is read whole.
  if (found == Found::kNo && at != nullptr && at != text && at[1] != '\0')
    return loadNested(text, at, point, atoms, origin, message);
  return found;
}
