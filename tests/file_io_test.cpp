#include "file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "workspace.h"

namespace {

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

// The whole of a file longer than one read, from where it stands.
TEST(ReadRestOfFile, ReadsEveryBlockAfterWhatWasRead) {
  const Workspace workspace;
  std::string text;
  for (int i = 0; text.size() < 200000; ++i) text += "C  " + std::to_string(i) + "  0  0\n";
  writeAll(workspace.directory() / "C.xyz", text);
  int file = -1;
  ASSERT_TRUE(openForReading((workspace.directory() / "C.xyz").u8string().c_str(), file));
  unsigned char first[3];
  ASSERT_EQ(readBlock(file, first, sizeof first), 3);
  Bytes rest(first, first + 1);  // appended after what bytes held
  ASSERT_TRUE(readRestOfFile(file, rest));
  closeFile(file);
  EXPECT_EQ(std::string(rest.begin(), rest.end()), "C" + text.substr(3));
}

}  // namespace
