// The command line's options, one row each, and the parser and usage text made
// from them.
#include "options.h"

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "face_spiral.h"
#include "file_io.h"
#include "isomer_label.h"
#include "size_limits.h"

namespace {

// The largest angle --rotate takes, in degrees: beyond it a double's digits no longer
// place the guest to the millionth of an Angstrom.
constexpr double kLargestAngle = 1e6;

// What a number of a list may be: at most `largest`, in `unit`.
struct Range {
  double largest;
  const char* unit;
};
constexpr Range kCoordinate{kLargestCoordinate, "Angstrom"};
constexpr Range kAngle{kLargestAngle, "degrees"};
// DBL_MAX lets any finite component through; the axis is only a direction, so it needs no unit.
constexpr Range kAxis{DBL_MAX, ""};  // only its direction counts

// A number of a comma-separated list, the first that was not read, and why.
struct NumberFault {
  // Stays kRead when the list has too few commas, which makes explainOutOfRange fall back to the
  // wrong-form message.
  NumberReading reading = NumberReading::kRead;
  std::string text;
  Range range{0.0, ""};
};

// Reads `count` numbers with commas between and nothing else, number k in ranges[k];
// false with the fault (kNotANumber with no text for a list of another form).
bool readNumbers(const char* text, int count, const Range* ranges, double* values,
                 NumberFault& fault) {
  for (int k = 0; k < count; ++k) {
    // Every number but the last ends at the next comma, while the last takes the rest of the text:
    // for three numbers, "1,2,3,4" leaves "3,4" as the third, and that fails to read.
    const char* end = k < count - 1 ? std::strchr(text, ',') : text + std::strlen(text);
    if (end == nullptr) return false;
    const std::size_t length = static_cast<std::size_t>(end - text);
    fault.reading = readNumber(text, length, ranges[k].largest, values[k]);
    if (fault.reading != NumberReading::kRead) {
      fault.text.assign(text, length);
      fault.range = ranges[k];
      return false;
    }
    // Steps past the comma; after the last number this pointer is never read again.
    text = end + 1;
  }
  return true;
}

// Says what a list's number that is out of range is, or false for a list of a wrong form.
bool explainOutOfRange(const char* option, const char* value, const NumberFault& fault,
                       Message& message) {
  // Only a number outside its range gets its own message; any other fault is reported by the
  // caller as a list of the wrong form.
  if (fault.reading != NumberReading::kTooLarge && fault.reading != NumberReading::kTooSmall)
    return false;
  setMessage(message, "%s '%s': %s %s", option, shown(value).c_str(),
             shown(fault.text.c_str()).c_str(),
             outOfRange(fault.reading, fault.range.largest, fault.range.unit).c_str());
  return true;
}

bool applyAt(const char*, const char* value, Options& options, Message& message) {
  const Range ranges[] = {kCoordinate, kCoordinate, kCoordinate};
  double point[3];
  NumberFault fault;
  if (!readNumbers(value, 3, ranges, point, fault)) {
    if (!explainOutOfRange("--at", value, fault, message))
      setMessage(message, "--at '%s': expected X,Y,Z, three numbers in Angstrom",
                 shown(value).c_str());
    return false;
  }
  // Setting placed is what makes the build use this point instead of the cage's centroid and put
  // it into the title.
  options.at = {point[0], point[1], point[2]};
  options.placed = true;
  return true;
}

bool applyOutput(const char* typed, const char* value, Options& options, Message& message) {
  // Refuses an empty value, such as "--output=" or -o "".
  if (*value == '\0') {
    setMessage(message, "%s needs a file name", typed);
    return false;
  }
  // kStandardStream maps to a null output, which StructureOutput::open takes as standard output.
  options.output = std::strcmp(value, kStandardStream) == 0 ? nullptr : value;
  return true;
}

bool applyFormat(const char*, const char* value, Options& options, Message& message) {
  if (std::strcmp(value, "xyz") == 0) {
    options.format = AtomFormat::kXyz;
  } else if (std::strcmp(value, "block") == 0) {
    options.format = AtomFormat::kBlock;
  } else {
    setMessage(message, "--format '%s': expected xyz or block", shown(value).c_str());
    return false;
  }
  return true;
}

// "x,30", "y,-45", "1,1,0,45": an axis, a letter or three numbers of any size, not all 0,
// then degrees.
bool readTurn(const char* text, Turn& turn, NumberFault& fault) {
  // The letter form needs the comma right after the letter, so "x30" falls through to the
  // four-number form and is refused there.
  if ((*text == 'x' || *text == 'y' || *text == 'z') && text[1] == ',') {
    turn.axis = {*text == 'x' ? 1.0 : 0.0, *text == 'y' ? 1.0 : 0.0, *text == 'z' ? 1.0 : 0.0};
    return readNumbers(text + 2, 1, &kAngle, &turn.degrees, fault);
  }
  const Range ranges[] = {kAxis, kAxis, kAxis, kAngle};
  double numbers[4];
  if (!readNumbers(text, 4, ranges, numbers, fault)) return false;
  turn.axis = {numbers[0], numbers[1], numbers[2]};
  turn.degrees = numbers[3];
  // An all-zero axis fails with the fault still kRead, so it is reported as the wrong form, not as
  // a range.
  return turn.axis.x != 0.0 || turn.axis.y != 0.0 || turn.axis.z != 0.0;
}

bool applyRotate(const char*, const char* value, Options& options, Message& message) {
  // The count is checked before reading, so the turn is never written past the end of turns.
  if (options.turnCount == kMostTurns) {
    setMessage(message, "--rotate: at most %d turns", kMostTurns);
    return false;
  }
  NumberFault fault;
  // The turn is read straight into the next free slot, but turnCount grows only on success, so a
  // rejected turn is never counted.
  if (!readTurn(value, options.turns[options.turnCount], fault)) {
    if (!explainOutOfRange("--rotate", value, fault, message))
      setMessage(message,
                 "--rotate '%s': expected AXIS,DEGREES: x, y, z or X,Y,Z (not all 0), then the "
                 "angle",
                 shown(value).c_str());
    return false;
  }
  ++options.turnCount;
  return true;
}

bool applyAlign(const char*, const char*, Options& options, Message&) {
  options.align = true;
  return true;
}

bool applyOrientations(const char*, const char* value, Options& options, Message& message) {
  long count = 0;
  const char* c = value;
  // Accumulation stops once count exceeds kMostOrientations, so a long run of digits cannot
  // overflow the long; the digit it stopped on then fails the test below.
  for (; *c >= '0' && *c <= '9' && count <= kMostOrientations; ++c) count = count * 10 + (*c - '0');
  // Refuses an empty value, any sign or other character, "0" and anything above the limit.
  if (c == value || *c != '\0' || count < 1 || count > kMostOrientations) {
    setMessage(message, "--orientations '%s': expected a whole number from 1 to %ld",
               shown(value).c_str(), kMostOrientations);
    return false;
  }
  options.orientations = count;
  return true;
}

// Help wins over the version, which wins over the list.
bool applyList(const char*, const char*, Options& options, Message&) {
  // Changes only the default action, so --list never overrides an earlier --help or --version.
  if (options.action == Action::kBuild) options.action = Action::kList;
  return true;
}

bool applyIsolatedPentagons(const char*, const char*, Options& options, Message&) {
  options.isolatedPentagons = true;
  return true;
}

bool applyHelp(const char*, const char*, Options& options, Message&) {
  options.action = Action::kHelp;
  return true;
}

bool applyVersion(const char*, const char*, Options& options, Message&) {
  // A later --version does not displace --help, whatever order they come in.
  if (options.action != Action::kHelp) options.action = Action::kVersion;
  return true;
}

}  // namespace

const char kTurnsSeveralAtoms[] =
    "--align, --rotate and --orientations turn a GUEST of several atoms: a molecule, cluster or "
    "cage";

// Rows are searched in order, so of the two --format rows the first is always the one matched; the
// second exists for its own help line, and applyFormat takes either value.
const OptionSpec kOptions[] = {
    {"--at",           nullptr, nullptr, "X,Y,Z",
     "put the guest at this point, in Angstrom, in the cage's\n"
     "frame (default: the cage's centroid)",                                                             applyAt               },
    {"--output",       "-o",    nullptr, "FILE",     "write FILE (default, and for -: standard output)",
     applyOutput                                                                                                               },
    {"--format",       nullptr, nullptr, "xyz",
     "standard XYZ: count, title, atoms; LF line ends (default)",                                        applyFormat           },
    {"--format",       nullptr, nullptr, "block",
     "the atoms alone with CR LF line ends, as the menu writes them",                                    applyFormat           },
    {"--align",        nullptr, nullptr, nullptr,
     "turn the guest into its principal frame first: largest moment\n"
     "of inertia on z, smallest on x",                                                                   applyAlign            },
    {"--rotate",       nullptr, nullptr, "AXIS,DEG",
     "turn the guest about its centroid: AXIS x, y, z or X,Y,Z;\n"
     "right-hand rule; repeatable, in the order given",                                                  applyRotate           },
    {"--orientations", nullptr, nullptr, "N",
     "write N structures, the guest turned by N rotations spread\n"
     "evenly over all orientations (the first none), as one XYZ file",                                   applyOrientations     },
    {"--list",         nullptr, nullptr, nullptr,
     "list the cages; with a size, C<N> (C84), every isomer of C<N>\n"
     "in spiral order instead",                                                                          applyList             },
    {"--ipr",          nullptr, nullptr, nullptr,
     "with --list C<N>: only the isomers with isolated pentagons",                                       applyIsolatedPentagons},
    {"--help",         "-h",    "/?",    nullptr,    "show this help",                                   applyHelp             },
    {"--version",      nullptr, nullptr, nullptr,    "show the version",                                 applyVersion          },
};
const std::size_t kOptionCount = std::size(kOptions);

namespace {

const char kUsageHead[] =
    "Usage: endohedral [OPTIONS] CAGE [GUEST]\n"
    "       endohedral --list [C<N> [--ipr]] | --help | --version\n"
    "Writes an endohedral fullerene, GUEST inside CAGE, as standard XYZ.\n"
    "Started without arguments, it asks for a cage and a guest instead.\n"
    "\n"
    "CAGE   a cage's label (C60, C70, ... C1280, as --list shows them, in any case);\n"
    "       any fullerene isomer, built from its spiral:\n"
    "         C<N>-<k>           isomer k of C<N> in spiral order (C68-6140): the IPR\n"
    "                            numbering where C<N> has IPR isomers and k is within\n"
    "                            it, the general numbering otherwise\n"
    "         <group>(<k>)-C<N>  the same, its point group checked ('D3(6140)-C68':\n"
    "                            quote the parentheses in a shell)\n"
    "         <group>-C<N>       the only (IPR) isomer of that group (Ih-C80)\n"
    "         C<N>:<p1>,...,<p12>  the cage of a face spiral, its pentagons' positions\n"
    "       or an XYZ file holding a cage of your own\n"
    "GUEST  an element symbol (H to Og, in any case) or X, a dummy atom;\n"
    "       a cage as for CAGE (a cage inside the cage: C60@C240);\n"
    "       or an XYZ file (a molecule, a cluster, an earlier output), placed by\n"
    "       its centroid; guests nest with @ (Sc3N.xyz@C80). Without GUEST: the\n"
    "       empty cage.\n"
    "A CAGE or GUEST of - is read from standard input.\n"
    "\n";
const char kUsageTail[] =
    "\n"
    "A guest atom outside the cage, or closer to a cage atom than 0.75 of the sum\n"
    "of their covalent radii (1.5 Angstrom for X), is refused. Exit status: 0\n"
    "written, 1 a file or a placement failed, 2 a wrong command line.\n";

// The column where an option's help starts.
constexpr int kHelpColumn = 21;

// Text written into a buffer of a fixed size; fits while nothing was cut.
struct Writer {
  // The buffer and its full size, including room for the terminating NUL.
  char* text;
  std::size_t size;
  std::size_t used = 0;
  // Turns false on the first cut and stays false; later puts still run, so the caller must check
  // it once at the end.
  bool fits = true;

  // Writes length bytes of piece (all of it for -1), after blanks up to column
  // (counted from the line's start) and at least minimum of them.
  void put(const char* piece, int length = -1, int column = 0, int minimum = 0) {
    // Where the current line starts is found by scanning back to the last newline, so a column
    // counts from that line's start and not from the buffer's start.
    const int lineStart = static_cast<int>(used - lineStartOffset());
    // Pads up to the column, but never with fewer blanks than minimum: at position 16 with column
    // 21 this gives 5 blanks; at position 25 with minimum 2 it gives 2.
    const int blanks = column - lineStart > minimum ? column - lineStart : minimum;
    const int added =
        std::snprintf(text + used, size - used, "%*s%.*s", blanks, "",
                      length < 0 ? static_cast<int>(std::strlen(piece)) : length, piece);
    // snprintf returns the length it would have written, so a value at or above the room left
    // means the text was cut; used is not advanced past it.
    if (added < 0 || static_cast<std::size_t>(added) >= size - used) {
      fits = false;
      return;
    }
    used += static_cast<std::size_t>(added);
  }

  std::size_t lineStartOffset() const {
    std::size_t at = used;
    while (at > 0 && text[at - 1] != '\n') --at;
    return at;
  }
};

// "  -o, --output FILE  write FILE ...": the names and the value, then the help,
// each of its lines at the help's column.
void putOption(const OptionSpec& option, Writer& out) {
  out.put("  ");
  if (option.shortName != nullptr) {
    out.put(option.shortName);
    out.put(", ");
  }
  out.put(option.name);
  if (option.value != nullptr) {
    out.put(" ");
    out.put(option.value);
  }
  if (option.otherName != nullptr) {
    out.put(", ");
    out.put(option.otherName);
  }
  // Each help line is split at its newline and placed at kHelpColumn; a minimum of 2 keeps the
  // first line apart from names that run past that column.
  for (const char* line = option.help;;) {
    const char* end = std::strchr(line, '\n');
    out.put(line, end != nullptr ? static_cast<int>(end - line) : -1, kHelpColumn, 2);
    out.put("\n");
    if (end == nullptr) return;
    line = end + 1;
  }
}

// Finds the row of the option that argument names: as a name, alone or as
// "name=value" (then value is set), or as a short or other name, alone.
const OptionSpec* findOption(const char* argument, const char*& value) {
  for (const OptionSpec& option : kOptions) {
    const std::size_t length = std::strlen(option.name);
    // A prefix comparison is needed to allow "name=value"; for "--atx" the byte after "--at" is
    // 'x', so the row is not matched and the search goes on.
    if (std::strncmp(argument, option.name, length) == 0) {
      if (argument[length] == '\0') return &option;
      // The "=" form is taken only by options that take a value; "--align=1" matches no row and is
      // reported as an unknown option.
      if (argument[length] == '=' && option.value != nullptr) {
        value = argument + length + 1;
        return &option;
      }
    }
    if ((option.shortName != nullptr && std::strcmp(argument, option.shortName) == 0) ||
        (option.otherName != nullptr && std::strcmp(argument, option.otherName) == 0)) {
      return &option;
    }
  }
  return nullptr;
}

// Reads one option at arguments[at], moving at past a value it takes.
bool readOption(int count, char** arguments, int& at, Options& options, Message& message) {
  const char* argument = arguments[at];
  const char* value = nullptr;
  const OptionSpec* option = findOption(argument, value);
  if (option == nullptr) {
    setMessage(message, "unknown option '%s'", shown(argument).c_str());
    return false;
  }
  // Named as typed, without a value after '='.
  const char* typed = argument[1] == '-' ? option->name : argument;
  if (option->value != nullptr && value == nullptr) {
    // The next argument is taken as the value even if it starts with '-', so "--at -1,0,0" works.
    if (at + 1 >= count) {
      setMessage(message, "option %s needs a value", typed);
      return false;
    }
    value = arguments[++at];
  }
  return option->apply(typed, value, options, message);
}

bool isOptionLike(const char* argument) {
  // A lone "-" is a CAGE or GUEST read from standard input, not an option.
  return (argument[0] == '-' && argument[1] != '\0') || std::strcmp(argument, "/?") == 0;
}

// --list's size, C<N>, if one is given: a size whose isomers can be numbered.
bool readListSize(int named, const char* const* names, Options& options, Message& message) {
  // No size and no --ipr means the plain catalogue listing.
  if (named == 0 && !options.isolatedPentagons) return true;
  long atoms = 0;
  // With --ipr and no name, the empty text fails the size reading below, so --ipr alone gets the
  // size message.
  const char* c = named == 1 ? names[0] : "";
  // readCageSize moves c along the text, so *c == '\0' requires the whole argument to be the size.
  const bool sized = readCageSize(c, atoms) && *c == '\0';
  // Two names, no readable size, a size beyond the numbered range, or a size with no fullerene are
  // all refused with one message.
  if (named != 1 || !sized || atoms > cages::kLargestNumbered ||
      !cages::fullereneExists(static_cast<int>(atoms))) {
    setMessage(message,
               "--list takes nothing, or a size whose isomers it lists: C<N>, N even, from 20 to "
               "%d, not 22 (C84)",
               cages::kLargestNumbered);
    return false;
  }
  options.listAtoms = static_cast<int>(atoms);
  return true;
}

}  // namespace

bool formatUsage(char* text, std::size_t size) {
  Writer out{text, size};
  out.put(kUsageHead);
  for (const OptionSpec& option : kOptions) putOption(option, out);
  out.put(kUsageTail);
  return out.fits;
}

bool parseArguments(int count, char** arguments, Options& options, Message& message) {
  const char* names[2] = {nullptr, nullptr};
  int named = 0;
  // After "--", every argument is a name, so a file whose name starts with '-' can still be given.
  bool optionsEnded = false;
  for (int at = 0; at < count; ++at) {
    const char* argument = arguments[at];
    if (!optionsEnded && std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (!optionsEnded && isOptionLike(argument)) {
      if (!readOption(count, arguments, at, options, message)) return false;
    } else if (named == 2) {
      setMessage(message, "unexpected argument '%s': give CAGE and at most one GUEST",
                 shown(argument).c_str());
      return false;
    } else {
      names[named++] = argument;
    }
  }
  // Help and version ignore any names and skip every check below.
  if (options.action == Action::kHelp || options.action == Action::kVersion) return true;
  if (options.action == Action::kList) return readListSize(named, names, options, message);
  if (options.isolatedPentagons) {
    setMessage(message, "--ipr goes with --list C<N>");
    return false;
  }
  if (named == 0) {
    setMessage(message, "no CAGE given");
    return false;
  }
  options.cage = names[0];
  options.guest = names[1];
  const bool turned = options.align || options.turnCount > 0 || options.orientations > 0;
  char symbol[kAtomSymbolSize];
  // A GUEST that is a single element symbol is one atom, which no turn can change, so the check is
  // made here without reading any file; a one-atom file is caught only after it is read.
  if (turned && (options.guest == nullptr ||
                 standardAtomSymbol(options.guest, std::strlen(options.guest), symbol))) {
    setMessage(message, "%s", kTurnsSeveralAtoms);
    return false;
  }
  if (options.orientations > 0 && options.format == AtomFormat::kBlock) {
    setMessage(message, "--orientations writes standard XYZ, not --format block");
    return false;
  }
  // Standard input can be read only once, so it cannot supply both the cage and the guest.
  if (options.guest != nullptr && std::strcmp(options.cage, kStandardStream) == 0 &&
      std::strcmp(options.guest, kStandardStream) == 0) {
    setMessage(message, "CAGE and GUEST cannot both be read from standard input");
    return false;
  }
  return true;
}
