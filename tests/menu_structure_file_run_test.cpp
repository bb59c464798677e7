// The structure file as the built program writes it, and every way writing it can fail.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

#include "case_name.h"
#include "workspace.h"

namespace fs = std::filesystem;

namespace {

// Placed at C60.xyz before a run; every failing run must leave these exact bytes.
const std::string kEarlierFile = "an earlier structure file\n";

// Lines shaped like a cage file's, at least size bytes of them.
std::string generatedCage(std::size_t size) {
  // Each line is 35 bytes. Whole lines are added until size is reached, so 1000 gives 29 lines,
  // 1015 bytes. reserve covers that overshoot, so the string does not grow twice.
  const std::string line = "C  -0.729000  -2.609047  -2.312980\n";
  std::string cage;
  cage.reserve(size + line.size());
  while (cage.size() < size) cage += line;
  return cage;
}

// Set union, for writing expected listings as a sum.
std::set<std::string> operator+(std::set<std::string> names, const std::set<std::string>& more) {
  names.insert(more.begin(), more.end());
  return names;
}

// What writeFixtureCages leaves in a working directory.
std::set<std::string> fixtureListing() {
  // "Input" and "Input/<label>.inp" for each label in kCageLabels.
  std::set<std::string> names = {"Input"};
  for (const char* label : kCageLabels) names.insert(std::string("Input/") + label + ".inp");
  return names;
}

TEST(StructureFile, EmptyCageGivesTheGuestLineAlone) {
  Workspace workspace;
  workspace.writeFile("Input/C60.inp", "");
  // Answer 1 chooses the C60 cage; the next line is the guest's symbol.
  ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
  EXPECT_EQ(workspace.readFile("C60.xyz"), "Na  0.000000  0.000000  0.000000\r\n");
  // "Na" + 2 spaces + three 8-character coordinates with two 2-space gaps = 32 bytes, then CR LF =
  // 34.
  EXPECT_EQ(workspace.readFile("C60.xyz").size(), 34u);
}

TEST(StructureFile, LongestSymbolGivesAGuestLineOf285Characters) {
  Workspace workspace;
  workspace.writeFile("Input/C60.inp", "");
  // 255 characters + 2 spaces + 3 × 8 + 2 × 2 = 285 for the guest line; CR LF makes 287.
  const std::string symbol(255, 'Q');
  ASSERT_EQ(workspace.run("1\n" + symbol + "\n").exitStatus, 0);
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine(symbol));
  EXPECT_EQ(workspace.readFile("C60.xyz").size(), 285u + 2u);
}

TEST(StructureFile, CageTextIsCopiedUnderTheWindowsTextRules) {
  Workspace workspace;
  const std::string longLine(300, '7');
  // The explicit length of 16 keeps the NUL inside the literal. Menu answer 3 chooses C80.
  workspace.writeFile("Input/C80.inp", std::string("C  1\r\nC  2\nC\r  3\n") + longLine +
                                           std::string("\nN\0L\nlast\x1anever\n", 16));
  ASSERT_EQ(workspace.run("3\nHe\n").exitStatus, 0);
  // CR is dropped anywhere ("C\r  3" becomes "C  3"), a lone LF becomes CR LF, the NUL and the
  // 300-character line are kept, and 0x1A ends the text. So "never" is gone, and "last" gets no
  // line end.
  EXPECT_EQ(workspace.readFile("C80.xyz"), guestLine("He") + "C  1\r\nC  2\r\nC  3\r\n" + longLine +
                                               "\r\n" + std::string("N\0L\r\n", 5) + "last");
}

// Notepad's "UTF-8" puts a byte-order mark first: the structure file has none.
TEST(StructureFile, AUtf8MarkAtTheStartOfTheCageIsDropped) {
  Workspace workspace;
  // The literal is split because 'C' is a hex digit and would join the escape before it.
  workspace.writeFile("Input/C60.inp",
                      "\xEF\xBB\xBF"
                      "C  1\r\nC  2\r\n\xEF\xBB\xBF\r\n");
  ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
  // Only the mark at the very start goes; the one later in the text is copied like any other
  // bytes.
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("Na") + "C  1\r\nC  2\r\n\xEF\xBB\xBF\r\n");
}

// A cage file's bytes under a readable name for the case.
struct Utf16Cage {
  const char* name;
  std::string bytes;
};

void PrintTo(const Utf16Cage& cage, std::ostream* out) { *out << cage.name; }

class Utf16Cages : public testing::TestWithParam<Utf16Cage> {};

// Notepad's "Unicode" is UTF-16: one line says how to save it instead, and the
// earlier structure file is left as it was.
TEST_P(Utf16Cages, AreRefusedAndTheEarlierFileStays) {
  Workspace workspace;
  workspace.writeFile("Input/C60.inp", GetParam().bytes);
  workspace.writeFile("C60.xyz", kEarlierFile);
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  // The menu is still printed in full before the refusal.
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  EXPECT_EQ(result.standardError,
            "endohedral: " + localCagePath() +
                ": saved as UTF-16 (Unicode) text, which cannot be read; save it as ANSI or UTF-8" +
                consoleLineEnd());
  EXPECT_EQ(workspace.readFile("C60.xyz"), kEarlierFile);
  // The listing shows no temporary file was left beside the earlier one.
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"C60.xyz", "Input", "Input/C60.inp"}));
}

// Lengths are given as 12 because the bytes hold NULs, and the literals are split so that a hex
// escape does not take in the 'C' after it.
INSTANTIATE_TEST_SUITE_P(Notepad, Utf16Cages,
                         testing::Values(Utf16Cage{"LittleEndian", std::string("\xFF\xFE"
                                                                               "C\0 \0"
                                                                               "1\0\r\0\n\0",
                                                                               12)},
                                         Utf16Cage{"BigEndian", std::string("\xFE\xFF\0"
                                                                            "C\0 \0"
                                                                            "1\0\r\0\n",
                                                                            12)}),
                         CaseName());

TEST(StructureFile, ReplacesAnEarlierLongerFileWhole) {
  Workspace workspace;
  writeFixtureCages(workspace);
  // 10000 bytes is longer than the new content, so any 'o' left after it would show a file written
  // over in place instead of replaced.
  workspace.writeFile("C60.xyz", std::string(10000, 'o'));
  ASSERT_EQ(workspace.run("1\nH\n").exitStatus, 0);
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("H") + "C  C60  1.000000\r\n");
}

TEST(StructureFile, NameDependsOnTheCageOnlyAndRunsRepeatExactly) {
  Workspace workspace;
  writeFixtureCages(workspace);
  // Answer 5 chooses C240; the same answers must give identical bytes.
  ASSERT_EQ(workspace.run("5\nLi\n").exitStatus, 0);
  const std::string first = workspace.readFile("C240.xyz");
  ASSERT_EQ(workspace.run("5\nLi\n").exitStatus, 0);
  EXPECT_EQ(workspace.readFile("C240.xyz"), first);
  ASSERT_EQ(workspace.run("5\nK\n").exitStatus, 0);
  // A different guest writes a file of the same name, since the name comes from the cage alone.
  EXPECT_EQ(workspace.readFile("C240.xyz"), guestLine("K") + "C  C240  1.000000\r\n");
}

TEST(UnreadableCage, IsReportedAndTheEarlierStructureFileSurvives) {
  Workspace workspace;
  // A folder where the cage file should be makes the read fail with the system's "Is a directory".
  fs::create_directories(workspace.directory() / "Input" / "C60.inp");
  workspace.writeFile("C60.xyz", "an earlier structure file\n");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  EXPECT_EQ(result.standardError,
            "endohedral: " + localCagePath() + ": Is a directory" + consoleLineEnd());
  EXPECT_EQ(workspace.readFile("C60.xyz"), "an earlier structure file\n");
}

// Windows has no read permission to take away from a file's owner.
#if !defined(_WIN32)
TEST(UnreadableCage, WithoutReadPermission) {
  // root reads files whatever their permissions, so the failure could not happen.
  if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
  Workspace workspace;
  workspace.writeFile("Input/C60.inp", "C  1\n");
  fs::permissions(workspace.directory() / "Input" / "C60.inp", fs::perms::none);
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "endohedral: Input/C60.inp: Permission denied\n");
  // When the cage cannot be read, no structure file is created.
  EXPECT_FALSE(workspace.exists("C60.xyz"));
}
#endif

TEST(UnwritableStructureFile, ADirectoryOfThatNameIsReportedAndKept) {
  Workspace workspace;
  writeFixtureCages(workspace);
  fs::create_directory(workspace.directory() / "C60.xyz");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "endohedral: C60.xyz: Is a directory" + consoleLineEnd());
  EXPECT_TRUE(fs::is_directory(workspace.directory() / "C60.xyz"));
  // The folder stays, and no temporary file is left beside it.
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"C60.xyz"} + fixtureListing()));
}

// The structure file is written whole under a name of its own and renamed over
// the earlier one, so whatever fails, the earlier file is left as it was and no
// other file is left behind.
TEST(ReplacedStructureFile, AnEarlierFileIsReplacedWithTheNewOneAfterSuccess) {
  Workspace workspace;
  writeFixtureCages(workspace);
  workspace.writeFile("C60.xyz", kEarlierFile);
  ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("Na") + "C  C60  1.000000\r\n");
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"C60.xyz"} + fixtureListing()));
}

// A cage may be given where the structure file goes; the link is replaced by a
// new file, and the cage file is only ever read.
struct InputIsOutputCase {
  // The test makes link itself before the run: the structure file's name becomes another name for
  // the cage.
  const char* name;
  void (*link)(const fs::path& cage, const fs::path& structure);
  std::string cage;
};

void PrintTo(const InputIsOutputCase& linkCase, std::ostream* out) { *out << linkCase.name; }

class InputIsOutput : public testing::TestWithParam<InputIsOutputCase> {};

TEST_P(InputIsOutput, LeavesTheCageAsItWasAndWritesANewFile) {
  Workspace workspace;
  const std::string& cage = GetParam().cage;
  workspace.writeFile("Input/C60.inp", cage);
  // After this C60.xyz and the cage are one file, so writing C60.xyz in place would change the
  // cage.
  GetParam().link(workspace.directory() / "Input" / "C60.inp", workspace.directory() / "C60.xyz");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(workspace.readFile("Input/C60.inp"), cage);
  // A count of 1 shows C60.xyz now names a different file, so the cage lost the shared name rather
  // than its content.
  EXPECT_EQ(fs::hard_link_count(workspace.directory() / "Input" / "C60.inp"), 1u);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(workspace.directory() / "C60.xyz")));
  EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("Na") + withCrLf(cage));
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"Input", "Input/C60.inp", "C60.xyz"}));
}

void hardLink(const fs::path& cage, const fs::path& structure) {
  fs::create_hard_link(cage, structure);
}

// 4 << 20 is a 4 MiB cage, so the copy takes long enough for writing in place to show.
INSTANTIATE_TEST_SUITE_P(HardLinks, InputIsOutput,
                         testing::Values(InputIsOutputCase{"Large", hardLink,
                                                           generatedCage(4 << 20)}),
                         CaseName());

// A Windows program under Wine can neither make nor follow a symbolic link.
#if !defined(_WIN32)
// The structure file is a link to the cage file: followed, it would have the
// cage replaced by the structure made from it, so nothing is written.
class LinkToTheCage : public testing::TestWithParam<InputIsOutputCase> {};

// The link target "Input/C60.inp" is relative and is resolved from the folder that holds the link.
TEST_P(LinkToTheCage, IsRefusedAndBothStayAsTheyWere) {
  Workspace workspace;
  const std::string& cage = GetParam().cage;
  workspace.writeFile("Input/C60.inp", cage);
  fs::create_symlink(fs::path("Input") / "C60.inp", workspace.directory() / "C60.xyz");
  const RunResult result = workspace.run("1\nNa\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError,
            "endohedral: C60.xyz -> Input/C60.inp: would replace the cage file it is made from\n");
  EXPECT_EQ(workspace.readFile("Input/C60.inp"), cage);
  EXPECT_TRUE(fs::is_symlink(workspace.directory() / "C60.xyz"));
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"Input", "Input/C60.inp", "C60.xyz"}));
}

// link is nullptr because this suite makes its own symbolic link. A cage of 1 MiB of LF alone
// would copy as 2 MiB of CR LF.
INSTANTIATE_TEST_SUITE_P(SymbolicLinks, LinkToTheCage,
                         testing::Values(InputIsOutputCase{"Small", nullptr, generatedCage(1000)},
                                         InputIsOutputCase{"LineEndsOnly", nullptr,
                                                           std::string(1 << 20, '\n')}),
                         CaseName());
#endif

#if !defined(_WIN32)
TEST(ReplacedStructureFile, KeepsTheEarlierFilesPermissionBits) {
  // 0444 is included because replacing by rename needs write permission on the folder, not on the
  // earlier file.
  for (const fs::perms bits : {fs::perms(0640), fs::perms(0600), fs::perms(0444)}) {
    Workspace workspace;
    writeFixtureCages(workspace);
    workspace.writeFile("C60.xyz", kEarlierFile);
    fs::permissions(workspace.directory() / "C60.xyz", bits);
    ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
    EXPECT_EQ(workspace.readFile("C60.xyz"), guestLine("Na") + "C  C60  1.000000\r\n");
    EXPECT_EQ(fs::status(workspace.directory() / "C60.xyz").permissions(), bits)
        << "earlier file " << std::oct << static_cast<int>(bits);
  }
}

// The umask of the test is the program's.
class Umask {
public:
  // umask returns the mask it replaces, and the destructor puts that mask back, even when an
  // assertion leaves the loop early.
  explicit Umask(mode_t mask) : earlier_(umask(mask)) {}
  ~Umask() { umask(earlier_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

private:
  mode_t earlier_;
};

TEST(ReplacedStructureFile, ANewFileGetsTheUsualBitsUnderTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
    const Umask umask(mask);
    Workspace workspace;
    writeFixtureCages(workspace);
    ASSERT_EQ(workspace.run("1\nNa\n").exitStatus, 0);
    // For example, mask 027 gives 0640 and mask 077 gives 0600.
    EXPECT_EQ(fs::status(workspace.directory() / "C60.xyz").permissions(), fs::perms(0666 & ~mask))
        << "umask " << std::oct << mask;
  }
}

// Each run writes a file of its own, so the file left is one run's output whole.
TEST(ReplacedStructureFile, TwoRunsAtOnceLeaveOneRunsWholeFile) {
  Workspace workspace;
  // 8 << 20 is an 8 MiB cage, so the two runs' copies overlap in time.
  const std::string cage = generatedCage(8 << 20);
  workspace.writeFile("Input/C60.inp", cage);
  // Three attempts, since how the two runs interleave differs each time.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const StartedRun sodium = workspace.start("1\nNa\n");
    const StartedRun potassium = workspace.start("1\nK\n");
    EXPECT_EQ(sodium.wait().exitStatus, 0);
    EXPECT_EQ(potassium.wait().exitStatus, 0);
    const std::string written = workspace.readFile("C60.xyz");
    // The file must be one run's output whole; a mix of Na and K output fails.
    EXPECT_TRUE(written == guestLine("Na") + withCrLf(cage) ||
                written == guestLine("K") + withCrLf(cage))
        << "C60.xyz holds " << written.size() << " bytes starting " << written.substr(0, 40);
    EXPECT_EQ(workspace.listing(), (std::set<std::string>{"Input", "Input/C60.inp", "C60.xyz"}));
  }
}

// A failed run must end with one line, leave the earlier file and nothing else.
void expectFailureLeftNothing(const RunResult& result, const Workspace& workspace,
                              const std::set<std::string>& before, const std::string& error) {
  // Standard error is exactly one line, with nothing before or after it.
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardError, "endohedral: " + error + "\n");
  EXPECT_EQ(workspace.readFile("C60.xyz"), kEarlierFile);
  EXPECT_EQ(workspace.listing(), before);
}

TEST(ReplacedStructureFile, AFileSizeLimitFailsTheWriteAndLeavesTheEarlierFile) {
  Workspace workspace;
  workspace.writeFile("Input/C60.inp", generatedCage(1 << 20));
  workspace.writeFile("C60.xyz", kEarlierFile);
  const std::set<std::string> before = workspace.listing();
  // The second argument, 64 << 10, is a file-size limit of 64 KiB, far below the copy of a 1 MiB
  // cage.
  const RunResult result = workspace.start("1\nNa\n", 64 << 10).wait();
  expectFailureLeftNothing(result, workspace, before, "C60.xyz: File too large");
}

TEST(ReplacedStructureFile, AReadOnlyFolderIsReportedAndKeepsTheEarlierFile) {
  Workspace workspace;
  // A 1 MiB disk mounted over the workspace, if the system allows it; otherwise the plain folder
  // is used.
  MountedDisk disk(workspace, "1m");
  writeFixtureCages(workspace);
  workspace.writeFile("C60.xyz", kEarlierFile);
  std::string reason = "Permission denied";
  if (disk.mounted()) {
    // root may write into any folder, but not into a read-only file system.
    ASSERT_TRUE(disk.makeReadOnly());
    reason = "Read-only file system";
  } else {
    if (geteuid() == 0) GTEST_SKIP() << disk.failure();
    // Without the mounted disk the folder is made read-only by its permissions, which root would
    // ignore, hence the skip above.
    fs::permissions(workspace.directory(), fs::perms(0555));
  }
  const std::set<std::string> before = workspace.listing();
  expectFailureLeftNothing(workspace.run("1\nNa\n"), workspace, before, "C60.xyz: " + reason);
}

struct FullDiskCase {
  const char* name;
  std::size_t cageSize;
  bool filled;  // the disk is full before the program starts
};

void PrintTo(const FullDiskCase& fullDisk, std::ostream* out) { *out << fullDisk.name; }

class FullDisk : public testing::TestWithParam<FullDiskCase> {};

// Fills what the disk has left with one file.
void fill(const fs::path& path) {
  // Writes 4 KiB blocks and flushes each, so the first write or flush that fails ends the loop at
  // once.
  const std::string block(4096, 'f');
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  // ASSERT_NE in a void helper returns from fill alone; the caller goes on.
  ASSERT_NE(file, nullptr);
  while (std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
         std::fflush(file) == 0) {
  }
  std::fclose(file);
}

TEST_P(FullDisk, IsReportedAndLeavesTheEarlierFile) {
  Workspace workspace;
  MountedDisk disk(workspace, "1m");
  if (!disk.mounted()) {
    GTEST_SKIP() << disk.failure() << " (the file-size limit test takes the same path)";
  }
  // MidCopy: a 600 KiB cage (17555 lines) copies to about 632 KB with CR LF, more than the 1 MiB
  // disk has left. AtTheGuestLine: the disk is already full, so even the guest line fails.
  workspace.writeFile("Input/C60.inp", generatedCage(GetParam().cageSize));
  workspace.writeFile("C60.xyz", kEarlierFile);
  // The filler is made before the listing is taken, so it is part of what must be left.
  if (GetParam().filled) fill(workspace.directory() / "filler");
  const std::set<std::string> before = workspace.listing();
  expectFailureLeftNothing(workspace.run("1\nNa\n"), workspace, before,
                           "C60.xyz: No space left on device");
}

// The cage itself takes some of the 1 MiB disk.
INSTANTIATE_TEST_SUITE_P(Moments, FullDisk,
                         testing::Values(FullDiskCase{"MidCopy", 600 << 10, false},
                                         FullDiskCase{"AtTheGuestLine", 100, true}),
                         CaseName());

// Feeds a cage of generated lines through a FIFO until the reader goes, so that
// the copy is surely still running when the test acts.
class CageFeed {
public:
  // fifo_ and stop_ are declared before thread_, so both are set before feed starts.
  explicit CageFeed(fs::path fifo) : fifo_(std::move(fifo)), thread_([this] { feed(); }) {}
  // stop_ ends the open and write loops; join waits for the thread before the members go.
  ~CageFeed() {
    stop_ = true;
    thread_.join();
  }
  CageFeed(const CageFeed&) = delete;
  CageFeed& operator=(const CageFeed&) = delete;

private:
  void feed() {
    int fifo = -1;
    // Non-blocking, so that a program that never opens the cage cannot hang the test.
    while (!stop_ && (fifo = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopped before any reader came: there is nothing to close.
    if (fifo < 0) return;
    // Clears O_NONBLOCK, so a full pipe makes write wait instead of failing at once.
    fcntl(fifo, F_SETFL, 0);
    const std::string block = generatedCage(1 << 16);
    // Ends when stop_ is set or when write fails after the reader has gone.
    while (!stop_ && write(fifo, block.data(), block.size()) > 0) {
    }
    close(fifo);
  }

  fs::path fifo_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Waits until the run's new file holds at least size bytes.
bool newFileGrows(const Workspace& workspace, std::uintmax_t size) {
  // Gives up after 60 seconds, so a run that never copies cannot hang the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const auto& entry : fs::directory_iterator(workspace.directory())) {
      std::error_code gone;
      const std::string name = entry.path().filename().string();
      // A name starting with '.' is taken as the run's new file. The error_code covers a file
      // removed between listing and sizing.
      if (name.front() == '.' && fs::file_size(entry.path(), gone) >= size && !gone) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& signalCase, std::ostream* out) { *out << signalCase.name; }

class EndingSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, MidCopyRemovesTheNewFileAndEndsTheProgramBySignal) {
  // With SIGPIPE ignored, the feed's write fails with an error instead of killing the test
  // process.
  std::signal(SIGPIPE, SIG_IGN);  // the feed writes on after the program has gone
  Workspace workspace;
  fs::create_directory(workspace.directory() / "Input");
  const fs::path cage = workspace.directory() / "Input" / "C60.inp";
  // The cage is a FIFO, so the copy cannot reach an end while the feed runs.
  ASSERT_EQ(mkfifo(cage.c_str(), 0600), 0);
  workspace.writeFile("C60.xyz", kEarlierFile);
  const std::set<std::string> before = workspace.listing();
  const StartedRun run = workspace.start("1\nNa\n");
  bool grew = false;
  RunResult result{};
  {
    const CageFeed feed(cage);
    grew = newFileGrows(workspace, 1 << 20);
    // If no file grew, SIGKILL still ends the run, so the wait returns and the assertion below
    // reports it.
    kill(run.pid(), grew ? GetParam().signal : SIGKILL);
    // The wait comes before the feed is destroyed: once the program is gone, a write blocked in
    // the feed fails, so the join can return.
    result = run.wait();
  }
  ASSERT_TRUE(grew) << "no new file grew to 1 MiB";
  // For example, SIGINT (2) gives 130.
  EXPECT_EQ(result.exitStatus, 128 + GetParam().signal);
  EXPECT_EQ(result.standardError, "");
  EXPECT_EQ(workspace.readFile("C60.xyz"), kEarlierFile);
  // The partial new file was removed, and the earlier file is unchanged.
  EXPECT_EQ(workspace.listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(SignalCase{"Interrupt", SIGINT},
                                         SignalCase{"Terminate", SIGTERM},
                                         SignalCase{"HangUp", SIGHUP}),
                         CaseName());
#endif

}  // namespace
