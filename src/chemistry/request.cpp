// The grammar of a CAGE or GUEST, tried in the order that keeps every reading apart.
#include "request.h"

#include <cstring>

const char* roleName(Role role) { return role == Role::kCage ? "CAGE" : "GUEST"; }

void nameArgument(const Request& request, Message& message) {
  Message said = message;
  setMessage(message, "%s '%s': %s", roleName(request.role), shown(request.text.c_str()).c_str(),
             said.text);
}

bool readRequest(const char* text, Role role, Request& request, Message& message) {
  request = Request{role, text, AtomFile{}};
  SingleAtom atom;
  if (role == Role::kGuest && standardAtomSymbol(text, std::strlen(text), atom.symbol)) {
    request.source = atom;
    return true;
  }
  if (const CageEntry* shipped = findCageByLabel(text)) {
    request.source = ShippedCage{shipped};
    return true;
  }
  char labels[kMessageSize / 2];
  if (cagesOfSize(text, labels, sizeof labels) > 1) {
    setMessage(message, "%s '%s' names several cages: %s", roleName(role), shown(text).c_str(),
               labels);
    return false;
  }
  // No label holds an '@': such a text is a file's name or guests nested in one word.
  if (std::strchr(text, '@') != nullptr) return true;
  IsomerLabel label;
  switch (readIsomerLabel(text, label, message)) {
    case LabelReading::kLabel:
      request.source = IsomerByLabel{label};
      return true;
    case LabelReading::kWrong:
      nameArgument(request, message);
      return false;
    case LabelReading::kNotALabel:
      return true;
  }
  return true;
}
