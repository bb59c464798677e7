// The refusal of a CAGE or GUEST that names nothing, worded for its likely fault.
#include "refusal.h"

#include <cstring>
#include <string>

#include "cage_catalogue.h"
#include "elements.h"
#include "file_io.h"
#include "folders.h"

namespace {

// ASCII tests only, so the locale cannot change what counts as a digit or a letter.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// Whether text names a cage: a shipped label, or a file that opens.
bool namesACage(const char* text) {
  // A shipped label is tried first; otherwise the file is opened only to learn that it opens, then
  // closed at once.
  if (findCageByLabel(text) != nullptr) return true;
  int file;
  if (!openForReading(text, file)) return false;
  closeFile(file);
  return true;
}

// The symbol may be typed in any case, but the dummy symbol does not count as an element.
bool isElement(const char* text) {
  char symbol[kAtomSymbolSize];
  return standardAtomSymbol(text, std::strlen(text), symbol) &&
         std::strcmp(symbol, kDummyAtomSymbol) != 0;
}

constexpr char kWhatACageIs[] = "a cage's label (see --list) or an existing XYZ file";
constexpr char kWhatAGuestIs[] =
    "an element symbol (H to Og) or X, a cage's label (see --list) or an existing XYZ file";

}  // namespace

// Worked cases: "Sc3N" gives Sc×3 and N×1, so 4 atoms, not all carbon, and the result is true;
// "C60" is carbon alone and "Ca" is one atom, so both give false.
bool isFormula(const char* text) {
  long atoms = 0;
  bool carbonOnly = true;
  for (const char* c = text; *c != '\0';) {
    // Symbols must be typed in their standard case: "sc3" fails here, and "SC" fails the
    // comparison below.
    if (!isUpper(*c)) return false;
    const char* start = c++;
    if (isLower(*c)) ++c;
    char symbol[kAtomSymbolSize] = {start[0], c - start == 2 ? start[1] : '\0', '\0'};
    char standard[kAtomSymbolSize];
    if (!standardAtomSymbol(symbol, std::strlen(symbol), standard) ||
        std::strcmp(standard, symbol) != 0 || std::strcmp(symbol, kDummyAtomSymbol) == 0) {
      return false;
    }
    // With no digits the count is 1. Reading stops once the count reaches 100000, and a digit left
    // over refuses the text. An explicit 0, as in "H0", also refuses it.
    long count = isDigit(*c) ? 0 : 1;
    for (; isDigit(*c) && count < 100000; ++c) count = count * 10 + (*c - '0');
    if (isDigit(*c) || count == 0) return false;
    atoms += count;
    carbonOnly = carbonOnly && std::strcmp(symbol, "C") == 0;
  }
  return atoms > 1 && !carbonOnly;
}

bool looksLikeFile(const char* text) {
  if (std::strchr(text, '/') != nullptr || std::strchr(text, '\\') != nullptr) return true;
  const char* dot = std::strrchr(text, '.');
  // A leading dot (".xyz") or a trailing dot ("C60.") is no extension, and one holding a digit
  // ("a.b1") is not one either.
  if (dot == nullptr || dot == text || dot[1] == '\0') return false;
  for (const char* c = dot + 1; *c != '\0'; ++c) {
    if (!isLower(*c) && !isUpper(*c)) return false;
  }
  return true;
}

void explainUnknown(const char* role, const char* argument, const char* other, Message& message) {
  const bool isCage = std::strcmp(role, "CAGE") == 0;
  const std::string quoted = shown(argument);
  const char* text = quoted.c_str();
  // The swapped case is checked only when the CAGE is refused and a GUEST was given that does name
  // a cage.
  if (isCage && other != nullptr && isElement(argument) && namesACage(other)) {
    setMessage(message, "CAGE '%s' is an element and GUEST '%s' a cage: give the cage first", text,
               shown(other).c_str());
  } else if (looksLikeFile(argument)) {
    char found[kPathSize];
    if (fileInOtherCase(argument, found, sizeof found)) {
      setMessage(message, "%s '%s': no such file (there is '%s')", role, text, found);
    } else {
      setMessage(message, "%s '%s': no such file", role, text);
    }
  } else if (isFormula(argument)) {
    setMessage(message, "%s '%s' is a formula: give a molecule or cluster as an XYZ file", role,
               text);
  } else {
    setMessage(message, "%s '%s' is not %s", role, text, isCage ? kWhatACageIs : kWhatAGuestIs);
  }
}
