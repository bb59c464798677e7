// Cages and guests found: files read, isomers built, guests nested.
#include "resolve.h"

#include <cerrno>
#include <cstring>

#include "cage_build.h"
#include "cage_file.h"
#include "console.h"
#include "file_io.h"
#include "isomer_lookup.h"
#include "placement.h"

namespace {

// Whether the atoms read from the file named path are a structure: no atom written twice.
bool distinct(const Atoms& atoms, const char* path, Message& message) {
  std::size_t first, second;
  if (!findCloseAtoms(atoms, first, second)) return true;
  setMessage(message,
             "%s: atoms %lu (%s) and %lu (%s) are %.2f Angstrom apart; no two atoms of a "
             "structure come closer than %.1f Angstrom",
             path, printedCount(first + 1), atoms[first].symbol, printedCount(second + 1),
             atoms[second].symbol, distance(atoms[first].position, atoms[second].position),
             kClosestAtoms);
  return false;
}

// Reads the atoms of the open file, named path in messages, and closes it.
bool readAtomsAndClose(int file, const char* path, Atoms& atoms, Message& message) {
  const bool read = readAtomFile(file, path, atoms, message);
  closeFile(file);
  return read && distinct(atoms, path, message);
}

// A file's name without its folders and its extension: "H2O" for "mols/H2O.xyz".
std::string fileName(const char* path) {
  const char* base = path;
  for (const char* c = path; *c != '\0'; ++c) {
    if (*c == '/' || *c == '\\') base = c + 1;
  }
  const char* dot = std::strrchr(base, '.');
  const std::size_t length =
      dot != nullptr && dot != base ? static_cast<std::size_t>(dot - base) : std::strlen(base);
  return titleName(base, length);
}

// What messages and titles call standard input.
constexpr char kStandardInputName[] = "stdin";

// Reads the atoms of standard input, which the program reads once.
Found loadStandardInput(Atoms& atoms, Origin& origin, Message& message) {
  if (!readAtomFile(binaryStandardInput(), kStandardInputName, atoms, message) ||
      !distinct(atoms, kStandardInputName, message))
    return Found::kFailed;
  origin.name = kStandardInputName;
  origin.source = kStandardInputName;
  return Found::kYes;
}

// Reads the atoms of the file at path; kNo when there is no such file.
Found loadAtomFile(const char* path, Atoms& atoms, Origin& origin, Message& message) {
  if (std::strcmp(path, kStandardStream) == 0) return loadStandardInput(atoms, origin, message);
  int file;
  if (!openForReading(path, file)) {
    // A name too long for a path names no file either.
    if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return Found::kNo;
    setFileMessage(message, path, errno);
    return Found::kFailed;
  }
  if (!readAtomsAndClose(file, path, atoms, message)) return Found::kFailed;
  origin.name = fileName(path);
  origin.source = path;
  return Found::kYes;
}

// The isomer the request's label names, built from its spiral.
Found buildIsomer(const Request& request, const IsomerLabel& label, Progress& progress,
                  Atoms& atoms, Origin& origin, Message& message) {
  FoundIsomer isomer;
  if (!lookUpIsomer(label, progress, isomer, message)) {
    nameArgument(request, message);
    return Found::kRefused;
  }
  cages::BuiltCage cage;
  std::string why;
  if (!cages::buildCage(isomer.spiral, cage, why)) {
    setMessage(message, "%s cannot be built: %s", isomer.name.c_str(), why.c_str());
    nameArgument(request, message);
    return Found::kFailed;
  }
  for (const auto& position : cage.atoms) {
    atoms.push_back({
        "C", {position[0], position[1], position[2]}
    });
  }
  origin.name = titleName(isomer.name.c_str(), isomer.name.size());
  origin.built = true;
  if (!isomer.numbered) origin.group = cages::groupName(cage.group);
  return Found::kYes;
}

// The atoms the request names, where its source puts them.
Found resolveAtoms(const Request& request, Progress& progress, Atoms& atoms, Origin& origin,
                   Message& message) {
  if (const auto* shipped = std::get_if<ShippedCage>(&request.source))
    return loadShippedCage(*shipped->cage, atoms, origin, message);
  if (const auto* isomer = std::get_if<IsomerByLabel>(&request.source))
    return buildIsomer(request, isomer->label, progress, atoms, origin, message);
  if (const auto* atom = std::get_if<SingleAtom>(&request.source)) {
    Atom single{};
    std::memcpy(single.symbol, atom->symbol, sizeof single.symbol);
    atoms.push_back(single);
    origin.name = atom->symbol;
    return Found::kYes;
  }
  return loadAtomFile(request.text.c_str(), atoms, origin, message);
}

// Reads and finds one guest of a nested word.
Found resolvePart(const std::string& text, const Position& point, Progress& progress, Atoms& atoms,
                  Origin& origin, Message& message) {
  Request part;
  if (!readRequest(text.c_str(), Role::kGuest, part, message)) return Found::kRefused;
  return resolveGuest(part, point, progress, atoms, origin, message);
}

// "Sc3N.xyz@C80": the guest before the last '@' inside the cage after it, with the
// cage's centroid at point. Each must be found, and the inner fit inside the outer.
Found resolveNested(const Request& request, std::size_t at, const Position& point,
                    Progress& progress, Atoms& atoms, Origin& origin, Message& message) {
  Atoms outer;
  Origin outerOrigin;
  const Found outerFound =
      resolvePart(request.text.substr(at + 1), point, progress, outer, outerOrigin, message);
  if (outerFound != Found::kYes) return outerFound;
  Origin innerOrigin;
  const Found innerFound = resolvePart(request.text.substr(0, at), centroidOf(outer), progress,
                                       atoms, innerOrigin, message);
  if (innerFound != Found::kYes) return innerFound;
  Misfit misfit;
  if (findMisfit(atoms, outer, misfit)) {
    setMessage(
        message, "%s does not fit inside %s: its atom %lu is %.2f Angstrom from atom %lu of %s",
        innerOrigin.name.c_str(), outerOrigin.name.c_str(), printedCount(misfit.guestAtom + 1),
        misfit.distance, printedCount(misfit.cageAtom + 1), outerOrigin.name.c_str());
    nameArgument(request, message);
    return Found::kFailed;
  }
  atoms.insert(atoms.end(), outer.begin(), outer.end());
  origin.name = titleName(request.text.c_str(), request.text.size());
  return Found::kYes;
}

}  // namespace

std::string titleName(const char* text, std::size_t length) {
  std::string name(text, length < kNameSize ? length : kNameSize - 1);
  for (char& c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == 0x7F || byte == '=') c = '_';
  }
  return name;
}

Found loadShippedCage(const CageEntry& cage, Atoms& atoms, Origin& origin, Message& message) {
  int file;
  char path[kPathSize];
  if (!openCageFile(cage.cageFilePath, file, path, message)) return Found::kFailed;
  if (!readAtomsAndClose(file, path, atoms, message)) return Found::kFailed;
  origin.name = cage.cageLabel;
  origin.shipped = &cage;
  origin.source = path;
  return Found::kYes;
}

Found resolveCage(const Request& request, Progress& progress, Atoms& atoms, Origin& origin,
                  Message& message) {
  return resolveAtoms(request, progress, atoms, origin, message);
}

Found resolveGuest(const Request& request, const Position& point, Progress& progress, Atoms& atoms,
                   Origin& origin, Message& message) {
  const Found found = resolveAtoms(request, progress, atoms, origin, message);
  if (found == Found::kYes) moveCentroidTo(atoms, point);
  const std::size_t at = request.text.rfind('@');
  if (found == Found::kNo && at != std::string::npos && at != 0 && at + 1 < request.text.size())
    return resolveNested(request, at, point, progress, atoms, origin, message);
  return found;
}
