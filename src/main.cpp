#include "console_outcome.h"

// Command-line arguments are accepted and ignored.
int main() { return runDialogueAndWaitWhenAlone(); }
