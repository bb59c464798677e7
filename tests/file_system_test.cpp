#include "file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  const std::filesystem::path folder = executableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_TRUE(std::filesystem::equivalent(folder, UNIT_TESTS_FOLDER)) << folder;
}

}  // namespace
