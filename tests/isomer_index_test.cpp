// The kept isomer index: a file that reads back whole but names a spiral that does not
// wind up is made anew, and the run gives the right cage.
#include "isomer_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "workspace.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(IsomerIndex, OneWholeButWrongIsMadeAnew) {
  Workspace workspace;
  const RunResult good = workspace.run("", {"C50-1"});
  ASSERT_EQ(good.exitStatus, 0) << good.standardError;
  // The same index with its first isomer's spiral changed to one that does not close,
  // still rising, still before the second, its checksum right.
  const fs::path path = workspace.cacheFolder() / "endohedral" / "C50-all.isomers";
  const std::string bytes = readBytes(path);
  IsomerIndex index;
  ASSERT_TRUE(decodeIsomerIndex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                50, false, index));
  IsomerIndex wrong;
  wrong.atoms = 50;
  cages::Isomer first = index.at(0);
  first.spiral.pentagons = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  ASSERT_TRUE(first.spiral < index.at(1).spiral);
  appendIsomer(wrong, first);
  for (long k = 1; k < index.count(); ++k) appendIsomer(wrong, index.at(k));
  const Bytes file = encodeIsomerIndex(wrong);
  IsomerIndex check;
  ASSERT_TRUE(decodeIsomerIndex(file.data(), file.size(), 50, false, check));
  writeAll(path, std::string(file.begin(), file.end()));

  const RunResult again = workspace.run("", {"C50-1"});
  EXPECT_EQ(again.exitStatus, 0) << again.standardError;
  EXPECT_EQ(again.standardOutput, good.standardOutput);
  EXPECT_EQ(readBytes(path), bytes);
}

}  // namespace
