// Replays the fuzzers' seed and regression inputs through the same oracles, so
// the normal build checks every input that ever mattered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "oracle.h"

namespace {

namespace fs = std::filesystem;

// One folder of saved inputs to replay: name becomes the instance's suffix, check is the oracle
// every file's bytes go through, and folder is joined onto ENDOHEDRAL_FUZZ_DIR.
struct ReplayCase {
  const char* name;
  std::string (*check)(const std::string& input);
  const char* folder;  // relative to tests/fuzz
};

// Lets googletest print a case by its name rather than as raw bytes of a struct.
void PrintTo(const ReplayCase& replay, std::ostream* out) { *out << replay.name; }

// Reads the whole file in binary, so NUL, CR and 0x1A bytes reach the oracle as the fuzzer saw
// them; a file that cannot be opened reads as "".
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public testing::TestWithParam<ReplayCase> {};

// Each file is one input. A non-empty return is the oracle's complaint, reported with the file's
// name; fs::directory_iterator throws on a missing folder, which fails the case.
TEST_P(Replay, EveryInputKeepsTheOracle) {
  const fs::path folder = fs::path(ENDOHEDRAL_FUZZ_DIR) / GetParam().folder;
  int replayed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(GetParam().check(bytesOf(entry.path())), "") << entry.path().filename();
    ++replayed;
  }
  // A folder with no files would otherwise pass without checking anything.
  EXPECT_GT(replayed, 0) << folder << " holds no input";
}

INSTANTIATE_TEST_SUITE_P(
    Corpora, Replay,
    testing::Values(ReplayCase{"DialogueSeeds", checkDialogue, "corpus/dialogue"},
                    ReplayCase{"DialogueRegressions", checkDialogue, "regression/dialogue"},
                    ReplayCase{"CopySeeds", checkCopy, "corpus/copy"},
                    ReplayCase{"CopyRegressions", checkCopy, "regression/copy"},
                    ReplayCase{"CommandSeeds", checkCommand, "corpus/command"},
                    ReplayCase{"CommandRegressions", checkCommand, "regression/command"},
                    ReplayCase{"IsomerSeeds", checkIsomer, "corpus/isomer"},
                    ReplayCase{"IsomerRegressions", checkIsomer, "regression/isomer"}),
    [](const testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
