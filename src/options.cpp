/*
 * Turns the argument vector into an Options record and holds the usage text that help prints.
 * parseArguments walks the arguments once: anything that looks like an option goes to readOption,
 * which may take the next argument as its value through takeValue, and at most two plain names are
 * kept as CAGE and GUEST. Errors only fill the Message; nothing here prints. The action ends up by
 * precedence, whatever the order: help over version over list over build.
 */
#include "options.h"

#include <cstring>

const char kUsageText[] =
    "Usage: endohedral [OPTIONS] CAGE [GUEST]\n"
    "       endohedral --list | --help | --version\n"
    "Writes an endohedral fullerene, GUEST inside CAGE, as standard XYZ.\n"
    "Started without arguments, it asks for a cage and a guest instead.\n"
    "\n"
    "CAGE   a cage's label (C60, C70, ... C1280, as --list shows them, in any case)\n"
    "       or an XYZ file holding a cage of your own\n"
    "GUEST  an element symbol (H to Og, in any case) or X, a dummy atom;\n"
    "       a cage's label (a cage inside the cage: C60@C240);\n"
    "       or an XYZ file (a molecule, a cluster, an earlier output), placed by\n"
    "       its centroid. Without GUEST: the empty cage.\n"
    "\n"
    "  --at X,Y,Z         put the guest at this point, in Angstrom, in the cage's\n"
    "                     frame (default: the cage's centroid)\n"
    "  -o, --output FILE  write FILE (default: standard output)\n"
    "  --format xyz       standard XYZ: count, title, atoms; LF line ends (default)\n"
    "  --format block     the atoms alone with CR LF line ends, as the menu writes them\n"
    "  --list             list the cages\n"
    "  --help, /?         show this help\n"
    "  --version          show the version\n"
    "\n"
    "A guest atom outside the cage or closer than 1.5 Angstrom to a cage atom is\n"
    "refused. Exit status: 0 written, 1 a file or a placement failed, 2 a wrong\n"
    "command line.\n";

namespace {

// An option's value: the rest of "--name=value", or the next argument.
bool takeValue(const char* argument, const char* name, int count, char** arguments, int& at,
               const char*& value, Message& message) {
  const std::size_t length = std::strlen(name);
  // The caller matched name as a prefix, so the character after it is '=' or the NUL; "--format="
  // yields an empty value, which the caller must judge.
  if (argument[length] == '=') {
    value = argument + length + 1;
    return true;
  }
  if (at + 1 >= count) {
    setMessage(message, "option %s needs a value", name);
    return false;
  }
  // The value is the following argument whatever it looks like, and at moves onto it so the
  // caller's loop skips it: {"-o", "out.xyz"} at 0 gives "out.xyz" and leaves at at 1.
  value = arguments[++at];
  return true;
}

// Whether argument is the option name, alone or as "name=value".
bool isOption(const char* argument, const char* name) {
  const std::size_t length = std::strlen(name);
  // The character after the prefix must end the name, so "--atx" is not "--at".
  return std::strncmp(argument, name, length) == 0 &&
         (argument[length] == '\0' || argument[length] == '=');
}

// "X,Y,Z": three coordinates and two commas, nothing else.
bool readPoint(const char* text, Position& point) {
  double* coordinates[] = {&point.x, &point.y, &point.z};
  for (int axis = 0; axis < 3; ++axis) {
    // The first two coordinates end at a comma and the third takes the rest of the string:
    // "1.5,0,-2" gives "1.5", "0" and "-2", and "1,2,3,4" hands "3,4" to readCoordinate.
    const char* end = axis < 2 ? std::strchr(text, ',') : text + std::strlen(text);
    if (end == nullptr ||
        !readCoordinate(text, static_cast<std::size_t>(end - text), *coordinates[axis])) {
      return false;
    }
    text = end + 1;
  }
  return true;
}

bool readFormat(const char* text, AtomFormat& format) {
  // Exact, case-sensitive names only: "XYZ" is refused.
  if (std::strcmp(text, "xyz") == 0) {
    format = AtomFormat::kXyz;
  } else if (std::strcmp(text, "block") == 0) {
    format = AtomFormat::kBlock;
  } else {
    return false;
  }
  return true;
}

// Reads one option at arguments[at], moving at past a value it takes.
bool readOption(int count, char** arguments, int& at, Options& options, Message& message) {
  const char* argument = arguments[at];
  const char* value = nullptr;
  // Help always wins; version replaces only build or list, and list replaces only build, so
  // "--help --version" and "--version --help" both ask for help.
  if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0 ||
      std::strcmp(argument, "/?") == 0) {
    options.action = Action::kHelp;
  } else if (std::strcmp(argument, "--version") == 0) {
    if (options.action != Action::kHelp) options.action = Action::kVersion;
  } else if (std::strcmp(argument, "--list") == 0) {
    if (options.action == Action::kBuild) options.action = Action::kList;
  } else if (isOption(argument, "--at")) {
    if (!takeValue(argument, "--at", count, arguments, at, value, message)) return false;
    if (!readPoint(value, options.at)) {
      setMessage(message, "--at '%s': expected X,Y,Z, three numbers in Angstrom", value);
      return false;
    }
    // The point alone cannot tell an --at of 0,0,0 from no --at, hence the flag.
    options.placed = true;
  } else if (isOption(argument, "--output") || std::strcmp(argument, "-o") == 0) {
    // Only "-o" has 'o' at index 1. It has no "=value" form: "-o=f" matches neither test and is an
    // unknown option. A later --output overrides an earlier one.
    const char* name = argument[1] == 'o' ? "-o" : "--output";
    if (!takeValue(argument, name, count, arguments, at, value, message)) return false;
    if (*value == '\0') {
      setMessage(message, "%s needs a file name", name);
      return false;
    }
    options.output = value;
  } else if (isOption(argument, "--format")) {
    if (!takeValue(argument, "--format", count, arguments, at, value, message)) return false;
    if (!readFormat(value, options.format)) {
      setMessage(message, "--format '%s': expected xyz or block", value);
      return false;
    }
  } else {
    setMessage(message, "unknown option '%s'", argument);
    return false;
  }
  return true;
}

bool isOptionLike(const char* argument) {
  // A lone "-" is not an option, so it is taken as a name.
  return (argument[0] == '-' && argument[1] != '\0') || std::strcmp(argument, "/?") == 0;
}

}  // namespace

bool parseArguments(int count, char** arguments, Options& options, Message& message) {
  const char* names[2] = {nullptr, nullptr};
  int named = 0;
  bool optionsEnded = false;
  for (int at = 0; at < count; ++at) {
    const char* argument = arguments[at];
    // Only the first "--" ends the options; any later one is kept as a name.
    if (!optionsEnded && std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (!optionsEnded && isOptionLike(argument)) {
      if (!readOption(count, arguments, at, options, message)) return false;
    } else if (named == 2) {
      setMessage(message, "unexpected argument '%s': give CAGE and at most one GUEST", argument);
      return false;
    } else {
      names[named++] = argument;
    }
  }
  // Names are ignored here, so "--help C60" succeeds with cage still nullptr.
  if (options.action == Action::kHelp || options.action == Action::kVersion) return true;
  if (options.action == Action::kList) {
    if (named == 0) return true;
    setMessage(message, "--list takes no CAGE or GUEST");
    return false;
  }
  if (named == 0) {
    setMessage(message, "no CAGE given");
    return false;
  }
  // With one name, guest stays nullptr: the empty cage.
  options.cage = names[0];
  options.guest = names[1];
  return true;
}
