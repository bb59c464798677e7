// Windows' device names as an output: written into, never replaced by a file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shipped_workspace.h"

namespace {

TEST(DeviceNames, NulTakesTheStructureAndNoFileIsMade) {
  ShippedWorkspace workspace;
  const std::set<std::string> before = workspace.listing();
  for (const char* name : {"NUL", "nul"}) {
    const RunResult result = workspace.run("", {"C60", "Na", "-o", name});
    EXPECT_EQ(result.exitStatus, 0) << name << ": " << result.standardError;
    EXPECT_EQ(result.standardError, "") << name;
  }
  EXPECT_EQ(workspace.listing(), before);
}

}  // namespace
