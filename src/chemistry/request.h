// What a CAGE or GUEST argument names, read once from its text: the command line's
// grammar of structures in one place. Reading opens no file; what a request names is
// found by resolve.h.
#ifndef ENDOHEDRAL_REQUEST_H
#define ENDOHEDRAL_REQUEST_H

#include <string>
#include <variant>

#include "cage_catalogue.h"
#include "elements.h"
#include "isomer_label.h"
#include "report.h"

enum class Role { kCage, kGuest };

// "CAGE", "GUEST": how messages name the argument.
const char* roleName(Role role);

struct ShippedCage {
  const CageEntry* cage;
};
struct IsomerByLabel {  // any fullerene isomer, built from its spiral
  IsomerLabel label;
};
struct SingleAtom {  // an element, for a guest
  char symbol[kAtomSymbolSize];
};
// The XYZ file at the text's path ("-": standard input); for a guest, where no file has
// the name, guests nested in one word, each inside the next ("Sc3N.xyz@C80@C240").
struct AtomFile {};

struct Request {
  Role role = Role::kCage;
  std::string text;  // as typed
  std::variant<ShippedCage, IsomerByLabel, SingleAtom, AtomFile> source = AtomFile{};
};

// Reads text as the argument `role`: for a guest an element symbol first; then a shipped
// cage's label, in any case; an isomer's label (isomer_label.h); else a file's path. False
// when the text is a size that several shipped cages have ("C82") or a label that names no
// fullerene; message then says why, naming the argument ("CAGE 'C23-1': ...").
bool readRequest(const char* text, Role role, Request& request, Message& message);

// Begins message with what the argument is ("CAGE 'C60-2000': "), for a message that says
// what is wrong with it.
void nameArgument(const Request& request, Message& message);

#endif
