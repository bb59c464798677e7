// On POSIX systems the arguments are bytes, and arrive as they were given.
#include "program_arguments.h"

char** programArguments(int&, char** argv) { return argv; }
