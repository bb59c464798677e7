#include "command.h"
#include "command_line.h"
#include "console_outcome.h"
#include "file_system.h"
#include "report.h"

// Without arguments the program asks its two questions at the console; with
// arguments it is a command line for scripts.
int main(int argc, char** argv) {
  if (argc <= 1) return runDialogueAndWaitWhenAlone();
  char** arguments = programArguments(argc, argv);
  Options options;
  Message message;
  if (!parseArguments(argc - 1, arguments + 1, options, message)) return usageError(message);
  return runCommand(options);
}
