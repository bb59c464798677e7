#include "file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  char folder[4096];
  ASSERT_TRUE(executableFolder(folder, sizeof folder));
  EXPECT_TRUE(std::filesystem::path(folder).is_absolute()) << folder;
  EXPECT_TRUE(std::filesystem::equivalent(folder, UNIT_TESTS_FOLDER)) << folder;
}

TEST(ExecutableFolder, RefusesABufferTooSmall) {
  char folder[4];
  EXPECT_FALSE(executableFolder(folder, sizeof folder));
}

}  // namespace
