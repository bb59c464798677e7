// A workspace whose Input folder holds the cages the project ships, for tests
// that run the command line on them (ENDOHEDRAL_INPUT_DIR names the source's Input).
#ifndef ENDOHEDRAL_TESTS_SHIPPED_WORKSPACE_H
#define ENDOHEDRAL_TESTS_SHIPPED_WORKSPACE_H

#include <filesystem>

#include "workspace.h"

class ShippedWorkspace : public Workspace {
public:
  ShippedWorkspace() { std::filesystem::copy(ENDOHEDRAL_INPUT_DIR, directory() / "Input"); }
};

#endif
