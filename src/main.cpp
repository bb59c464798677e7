// The program's entry: the menu without arguments, the command line with them.
#include "command.h"
#include "double_click.h"
#include "options.h"
#include "program_arguments.h"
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
