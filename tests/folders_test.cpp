#include "folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "path_size.h"
#include "workspace.h"

namespace {

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  char folder[kPathSize];
  ASSERT_TRUE(executableFolder(folder, sizeof folder));
  EXPECT_TRUE(std::filesystem::u8path(folder).is_absolute()) << folder;
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::u8path(folder), UNIT_TESTS_FOLDER))
      << folder;
}

TEST(ExecutableFolder, RefusesABufferTooSmall) {
  char folder[4];
  EXPECT_FALSE(executableFolder(folder, sizeof folder));
}

// The installed cages are found from the program's folder: beside it on
// Windows, through the install layout's relative path elsewhere, written
// without the "..", and ending in a separator so that a file name can follow.
TEST(InstalledCageFolder, FollowsTheInstallLayout) {
  namespace fs = std::filesystem;
  char folder[kPathSize];
  ASSERT_TRUE(installedCageFolder(folder, sizeof folder));
  const std::string text = folder;
  const fs::path path = fs::u8path(text).parent_path();  // without the separator at the end
#if defined(_WIN32)
  EXPECT_EQ(text.back(), '\\');
  EXPECT_EQ(path.filename(), "Input");
  EXPECT_TRUE(fs::equivalent(path.parent_path(), UNIT_TESTS_FOLDER)) << text;
#else
  EXPECT_EQ(text.back(), '/');
  EXPECT_EQ(text.find("/../"), std::string::npos) << text;
  EXPECT_EQ(path, fs::weakly_canonical(fs::path(UNIT_TESTS_FOLDER) / ENDOHEDRAL_INSTALLED_CAGES));
#endif
}

// Room for the program's folder is not room for the cage folder's path.
TEST(InstalledCageFolder, RefusesABufferTooSmall) {
  char folder[kPathSize];
  ASSERT_TRUE(executableFolder(folder, sizeof folder));
  EXPECT_FALSE(installedCageFolder(folder, std::string(folder).size() + 2));
}

}  // namespace
