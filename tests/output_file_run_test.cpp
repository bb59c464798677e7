// What each kind of path gets, as a user meets it: the built program run with
// -o, and the menu writing its C60.xyz, on pipes and links; and the standard
// streams named by "-".
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <utility>

#include "shipped_workspace.h"
#include "workspace.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

const char kWater[] =
    "3\nwater\nO  0.000000  0.000000  0.117000\nH  0.000000  0.757000  -0.469000\n"
    "H  0.000000  -0.757000  -0.469000\n";

// Writing to "-" must give exactly the bytes that -o file.xyz writes, and leave no file named "-".
TEST(StandardStreams, DashAsOutputWritesStandardOutput) {
  ShippedWorkspace workspace;
  const RunResult toFile = workspace.run("", {"C60", "Na", "-o", "file.xyz"});
  const RunResult toDash = workspace.run("", {"C60", "Na", "-o", "-"});
  ASSERT_EQ(toDash.exitStatus, 0) << toDash.standardError;
  EXPECT_EQ(toDash.standardOutput, workspace.readFile("file.xyz"));
  EXPECT_EQ(workspace.listing().count("-"), 0u);
}

TEST(StandardStreams, AGuestFromStandardInputIsNamedStdin) {
  ShippedWorkspace workspace;
  workspace.writeFile("H2O.xyz", kWater);
  const RunResult fromFile = workspace.run("", {"C60", "H2O.xyz"});
  const RunResult fromInput = workspace.run(kWater, {"C60", "-"});
  ASSERT_EQ(fromInput.exitStatus, 0) << fromInput.standardError;
  std::string expected = fromFile.standardOutput;
  // Where the guest from H2O.xyz yields "H2O@", the same guest read from standard input yields
  // "stdin@"; the rest of the output is identical.
  expected.replace(expected.find("H2O@"), 3, "stdin");
  EXPECT_EQ(fromInput.standardOutput, expected);
}

TEST(StandardStreams, ACageFromStandardInputAndItsFaultsAreNamedStdin) {
  Workspace workspace;
  // A plain Workspace holds no shipped cages. The cage on standard input is atom lines alone, with
  // no count or title, and the output title names it stdin.
  const RunResult cage = workspace.run("C 0 0 0\nC 0 0 1.4\n", {"-"});
  ASSERT_EQ(cage.exitStatus, 0) << cage.standardError;
  EXPECT_EQ(cage.standardOutput,
            "2\nstdin, cage from stdin\nC  0.000000  0.000000  0.000000\n"
            "C  0.000000  0.000000  1.400000\n");
  const RunResult faulty = workspace.run("C 0 0 zero\n", {"-"});
  EXPECT_EQ(faulty.exitStatus, 1);
  // Faults in standard input are reported as stdin, followed by the line number.
  EXPECT_EQ(faulty.standardError.rfind("endohedral: stdin:1: ", 0), 0u) << faulty.standardError;
}

#if !defined(_WIN32)
// Reads a named pipe to its end on another thread, as another program would.
class PipeReader {
public:
  // The thread starts at construction and blocks in open until some writer opens the pipe.
  explicit PipeReader(fs::path fifo) : fifo_(std::move(fifo)) {
    read_ = std::async(std::launch::async, [this] {
      std::string text;
      const int file = open(fifo_.c_str(), O_RDONLY);
      char block[4096];
      for (ssize_t count; (count = ::read(file, block, sizeof block)) > 0;) {
        text.append(block, static_cast<std::size_t>(count));
      }
      close(file);
      return text;
    });
  }
  // What the reader got. A program that never opened the pipe leaves the reader
  // waiting for a writer: one that writes nothing lets it go.
  std::string text() {
    // A non-blocking open for writing succeeds only while a reader waits. Closing it at once gives
    // that waiting reader an end of file. Once the reader has finished, the open fails and nothing
    // is done.
    const int file = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    if (file >= 0) close(file);
    // Blocks until the reader thread has read to the end and returned its text.
    return read_.get();
  }

private:
  fs::path fifo_;
  std::future<std::string> read_;
};

TEST(PathKinds, APipeGetsTheWholeStructureAndStaysAPipe) {
  ShippedWorkspace workspace;
  // The expected bytes come from standard output. C1280's text is larger than a pipe holds, so the
  // writer must keep writing while the reader drains the pipe.
  const RunResult expected = workspace.run("", {"C1280", "Na"});  // more than a pipe holds
  const fs::path fifo = workspace.directory() / "pipe.xyz";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  PipeReader reader(fifo);
  const RunResult result = workspace.run("", {"C1280", "Na", "-o", "pipe.xyz"});
  const std::string read = reader.text();
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(read, expected.standardOutput);
  // The path must still be a pipe afterwards, not replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(PathKinds, TheMenusFileMayBeAPipe) {
  Workspace workspace;
  writeFixtureCages(workspace);
  const fs::path fifo = workspace.directory() / "C60.xyz";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  PipeReader reader(fifo);
  // The menu input is 1, then the guest Na. The menu writes C60.xyz itself.
  const RunResult result = workspace.run("1\nNa\n");
  const std::string read = reader.text();
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(read, guestLine("Na") + withCrLf(fixtureCage("C60")));
  EXPECT_TRUE(fs::is_fifo(fifo));
  // Only one C60.xyz entry exists afterwards, with no temporary file left beside the pipe.
  EXPECT_EQ(workspace.listing().count("C60.xyz"), 1u);
}

TEST(PathKinds, TheMenusFileMayBeALinkToAnotherFolder) {
  Workspace workspace;
  writeFixtureCages(workspace);
  workspace.writeFile("results/C60.xyz", "an earlier structure file\n");
  fs::create_symlink("results/C60.xyz", workspace.directory() / "C60.xyz");
  const RunResult result = workspace.run("1\nNa\n");
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_TRUE(fs::is_symlink(workspace.directory() / "C60.xyz"));
  // The link stays in place, and the file it names in results receives the menu's text.
  EXPECT_EQ(workspace.readFile("results/C60.xyz"), guestLine("Na") + withCrLf(fixtureCage("C60")));
}

TEST(PathKinds, ALinkLoopIsRefusedWithItsReason) {
  ShippedWorkspace workspace;
  fs::create_symlink("b.xyz", workspace.directory() / "a.xyz");
  fs::create_symlink("a.xyz", workspace.directory() / "b.xyz");
  const RunResult result = workspace.run("", {"C60", "Na", "-o", "a.xyz"});
  EXPECT_EQ(result.exitStatus, 1);
  // The program adds its own prefix and a line end to the reason that writeOutputFile gives.
  EXPECT_EQ(result.standardError, std::string("endohedral: a.xyz: ") + std::strerror(ELOOP) + "\n");
}
#endif

}  // namespace
