// Windows' device names as an output: written into, never replaced by a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "workspace.h"

namespace {

TEST(DeviceNames, NulTakesTheStructureAndNoFileIsMade) {
  Workspace workspace;
  std::filesystem::copy(ENDOHEDRAL_INPUT_DIR, workspace.directory() / "Input");
  const std::set<std::string> before = workspace.listing();
  for (const char* name : {"NUL", "nul"}) {
    const RunResult result = workspace.run("", {"C60", "Na", "-o", name});
    EXPECT_EQ(result.exitStatus, 0) << name << ": " << result.standardError;
    EXPECT_EQ(result.standardError, "") << name;
  }
  EXPECT_EQ(workspace.listing(), before);
}

}  // namespace
