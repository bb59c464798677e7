#include "file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "workspace.h"

namespace {

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  char folder[4096];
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
  char folder[4096];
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
  char folder[4096];
  ASSERT_TRUE(executableFolder(folder, sizeof folder));
  EXPECT_FALSE(installedCageFolder(folder, std::string(folder).size() + 2));
}

// Paths are UTF-8 on Windows and bytes elsewhere: a folder named in several
// scripts, outside any one ANSI code page, must reach the file all the same.
TEST(OpenForReading, TakesAPathInAnyScript) {
  const Workspace workspace;
  const std::filesystem::path folder =
      workspace.directory() / std::filesystem::u8path("Zo\xC3\xAB \xE7\xA0\x94\xE7\xA9\xB6");
  std::filesystem::create_directory(folder);
  writeAll(folder / "C60.inp", "C  1.0  2.0  3.0\n");
  int file = -1;
  ASSERT_TRUE(openForReading((folder / "C60.inp").u8string().c_str(), file))
      << std::strerror(errno);
  unsigned char bytes[64];
  const std::ptrdiff_t count = readBlock(file, bytes, sizeof bytes);
  closeFile(file);
  EXPECT_EQ(std::string(bytes, bytes + (count > 0 ? count : 0)), "C  1.0  2.0  3.0\n");
}

}  // namespace
