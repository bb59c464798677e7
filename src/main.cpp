// The program's entry: the menu without arguments, the command line with them.
#include <cstdlib>
#include <new>

#include "command.h"
#include "double_click.h"
#include "options.h"
#include "program_arguments.h"
#include "report.h"

namespace {

// Without arguments the program asks its two questions at the console; with
// arguments it is a command line for scripts.
int run(int argc, char** argv) {
  if (argc <= 1) return runDialogueAndWaitWhenAlone();
  char** arguments = programArguments(argc, argv);
  Options options;
  Message message;
  if (!parseArguments(argc - 1, arguments + 1, options, message)) return usageError(message);
  return runCommand(options);
}

}  // namespace

// Every layer returns what went wrong, except memory running out, which any allocation
// may meet: it is reported here, once. No new file is open when it can happen, as every
// file's text is made whole in memory before the file is created.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    Message message;
    setMessage(message, "out of memory");
    report(message);
    return EXIT_FAILURE;
  }
}
