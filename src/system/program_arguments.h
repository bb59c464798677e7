// The program's arguments as it reads them: in UTF-8 on every system.
#ifndef ENDOHEDRAL_PROGRAM_ARGUMENTS_H
#define ENDOHEDRAL_PROGRAM_ARGUMENTS_H

// On Windows read anew from the wide-character command line, so that a path in
// any script arrives as it was given (argc is set to their count); elsewhere
// argv as it is. Lives as long as the program.
char** programArguments(int& argc, char** argv);

#endif
