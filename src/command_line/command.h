// The command line's run: reads the cage and the guest, puts the guest in
// place, checks that it fits and writes the structure.
#ifndef ENDOHEDRAL_COMMAND_H
#define ENDOHEDRAL_COMMAND_H

#include "options.h"
#include "report.h"

constexpr int kWrongCommandLine = 2;  // the exit status of a command line that cannot be run

// Reports a wrong command line and how to get help; returns kWrongCommandLine.
int usageError(const Message& message);

// Does what the options ask; returns the exit status.
int runCommand(const Options& options);

#endif
