// The command line: what its arguments ask for, and the usage text. No I/O.
#ifndef ENDOHEDRAL_COMMAND_LINE_H
#define ENDOHEDRAL_COMMAND_LINE_H

#include "report.h"
#include "xyz.h"

enum class Action { kBuild, kList, kHelp, kVersion };

struct Options {
  Action action = Action::kBuild;
  const char* cage = nullptr;   // a cage's label or an XYZ file
  const char* guest = nullptr;  // an element, a cage's label or an XYZ file; nullptr: none
  bool placed = false;          // whether --at gave the guest's point
  Position at{0.0, 0.0, 0.0};
  const char* output = nullptr;  // the file to write; nullptr: standard output
  AtomFormat format = AtomFormat::kXyz;
};

// The help text --help prints.
extern const char kUsageText[];

// Reads the arguments after the program's name: options anywhere, "--" ending
// them, then CAGE and an optional GUEST. --help and --version win over anything
// else that is well formed. On a wrong command line message says what is wrong
// and the result is false. The options point into arguments.
bool parseArguments(int count, char** arguments, Options& options, Message& message);

#endif
