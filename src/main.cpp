// The program's entry: the menu without arguments, the command line with them.
#include <cstdlib>
#include <exception>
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
// may meet, and a broken promise of the code itself: both are reported here, once. A file
// being written when either happens is given up as the stack unwinds, its old contents
// left as they were.
int main(int argc, char** argv) {
  Message message;
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    setMessage(message, "out of memory");
  } catch (const std::exception& failure) {
    setMessage(message, "internal error: %s", failure.what());
  }
  report(message);
  return EXIT_FAILURE;
}
