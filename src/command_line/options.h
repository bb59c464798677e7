// What the command line asks for: the table of its options, which both the
// parser and the usage text read, and the parser. No I/O.
#ifndef ENDOHEDRAL_OPTIONS_H
#define ENDOHEDRAL_OPTIONS_H

#include <cstddef>

#include "report.h"
#include "xyz.h"

enum class Action { kBuild, kList, kHelp, kVersion };

// At most this many --rotate, and --orientations at most this large.
constexpr int kMostTurns = 16;
constexpr long kMostOrientations = 10000;

// A turn of the guest about an axis through its centroid, by the right-hand rule.
struct Turn {
  Position axis;
  double degrees;
};

struct Options {
  Action action = Action::kBuild;
  const char* cage = nullptr;   // a cage's label or an XYZ file
  const char* guest = nullptr;  // an element, a cage's label or an XYZ file; nullptr: none
  bool placed = false;          // whether --at gave the guest's point
  Position at{0.0, 0.0, 0.0};
  const char* output = nullptr;  // the file to write; nullptr: standard output (-o -)
  AtomFormat format = AtomFormat::kXyz;
  bool align = false;  // --align: the guest in its principal frame first
  Turn turns[kMostTurns];
  int turnCount = 0;
  long orientations = 0;  // --orientations: structures written, 0 for one as given
  int listAtoms = 0;      // --list C<N>: the size whose isomers are listed; 0 for the cages
  bool isolatedPentagons = false;  // --ipr: list only isomers with isolated pentagons
};

// One row of the usage text, and the option it shows. A new option is one row
// of kOptions; an option whose values each need a line of help (--format) has
// a row for each, and the parser takes the first.
struct OptionSpec {
  const char* name;       // "--output": its value follows as the next argument or after '='
  const char* shortName;  // "-o", shown before the name; its value is the next argument
  const char* otherName;  // "/?", Windows' spelling, shown after the name
  const char* value;      // the value's name in the usage text ("FILE"); nullptr: no value
  const char* help;       // the usage text's words; '\n' goes on under them
  // Applies the option, named as typed, with its value (nullptr for none).
  bool (*apply)(const char* typed, const char* value, Options& options, Message& message);
};

// The refusal of a turn for a guest of one atom, which the parser gives for an element and
// the run for a file of one atom.
extern const char kTurnsSeveralAtoms[];

extern const OptionSpec kOptions[];
extern const std::size_t kOptionCount;

// Writes the usage text --help prints into text, a buffer of size bytes.
// Returns false when it does not fit.
bool formatUsage(char* text, std::size_t size);

// Reads the arguments after the program's name: options anywhere, "--" ending
// them, then CAGE and an optional GUEST. --help and --version win over anything
// else that is well formed. On a wrong command line message says what is wrong
// and the result is false. The options point into arguments.
bool parseArguments(int count, char** arguments, Options& options, Message& message);

#endif
