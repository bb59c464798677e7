// The generator reproduces the committed files byte for byte, and refuses bad command lines.

#include "builders.h"
#include "cage_geometry.h"
#include "shipped_recipes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace cagetest {
namespace {

using cages::Dual;
using cages::dualOf;
using cages::Spiral;
using cages::spiralFrom;
using cages::text;

// All three come from compile definitions: the folder of committed cage files, the committed
// gallery picture and the generator program that is run.
const std::filesystem::path inputDir = CAGE_DIR;
const std::filesystem::path gallery = GALLERY;
const std::string cagegen = CAGEGEN;

// A fresh folder of its own under the system's temporary folder, removed afterwards.
class TemporaryFolder {
public:
  // The name joins the tag and the process id, so tests with different tags, and test processes
  // running at once, use different folders; remove_all first clears a folder left by an earlier
  // process that had the same id.
  explicit TemporaryFolder(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() /
              ("cagegen-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Removes the whole tree when the object leaves scope, including when an ASSERT ends the test
  // early.
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

// Single quotes keep a path with spaces as one argument to the shell that std::system starts.
std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Output and errors are discarded; WIFEXITED and WEXITSTATUS decode the wait status, and a process
// that did not exit normally gives -1, which matches no expected status.
int exitStatus(const std::string& arguments) {
  const int status = std::system((cagegen + " " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Regenerates everything into a fresh folder, then compares each committed .inp file with the
// regenerated file of the same name, and the gallery picture too.
TEST(Regeneration, WritesTheCommittedFilesByteForByte) {
  TemporaryFolder out("regenerate");
  const auto svg = out.path() / "cages.svg";
  ASSERT_EQ(exitStatus(quoted(out.path() / "Input") + " " + quoted(svg)), 0);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(inputDir)) {
    if (entry.path().extension() != ".inp") continue;
    ++files;
    EXPECT_EQ(readText(out.path() / "Input" / entry.path().filename()), readText(entry.path()))
        << entry.path().filename() << " differs from the generator's output";
  }
  // Counting committed files against the starting and spiral cages catches a committed cage file
  // that the generator no longer writes, even when every file compared above matches.
  EXPECT_EQ(files, static_cast<int>(cages::startingCages().size() + cages::spiralCages().size()));
  EXPECT_EQ(readText(svg), readText(gallery))
      << "doc/cages.svg differs from the generator's output";
}

// A user's spiral of C60 that is not the canonical one (it starts from a hexagon) gives the
// menu's C60, atom for atom.
TEST(Spiral, BuildsTheCageOfAUsersSpiral) {
  TemporaryFolder out("spiral");
  const Spiral canonical{
      60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}
  };
  const Dual dual = dualOf(canonical);
  // Index of the first six-sided face: the iterator from std::find minus begin. C60 has hexagons,
  // so one is found.
  const int hexagon =
      static_cast<int>(std::find(dual.sides.begin(), dual.sides.end(), 6) - dual.sides.begin());
  // A spiral started at that hexagon, with its first neighbour as the second face and sense 1; the
  // result may be empty when no spiral closes from that start, hence the ASSERT.
  const auto spiral = spiralFrom(dual, hexagon, dual[hexagon][0], 1);
  ASSERT_TRUE(spiral);
  // The spiral's text goes in single quotes so the shell keeps it as one argument.
  ASSERT_EQ(exitStatus("--spiral 60 '" + text(*spiral) + "' " + quoted(out.path() / "C60.inp")), 0);
  const auto written = readAtoms(out.path() / "C60.inp");
  const auto menu = readAtoms(inputDir / "C60.inp");
  ASSERT_EQ(written.size(), menu.size());
  // Compared by nearest atom, so the written file may list the atoms in any order.
  for (const Point& a : written) {
    double nearest = 1e9;
    for (const Point& b : menu) nearest = std::min(nearest, norm(a - b));
    EXPECT_LT(nearest, 2e-6);
  }
}

// `{tmp}` in the arguments stands for a fresh folder holding a regular file `file`.
struct BadCall {
  // Names the instance in test output.
  const char* what;
  std::string arguments;
  // In the table below 2 marks a wrong number of arguments, including a spiral with no output
  // file, and 1 every other refusal.
  int status;
};

void PrintTo(const BadCall& c, std::ostream* out) { *out << '"' << c.arguments << '"'; }

class CommandLine : public ::testing::TestWithParam<BadCall> {};

TEST_P(CommandLine, FailsWithItsExitStatus) {
  TemporaryFolder tmp("bad-call");
  // A regular file in the folder makes any path that passes through it, such as {tmp}/file/Input,
  // fail when the generator tries to make its folders.
  std::ofstream(tmp.path() / "file") << "not a folder\n";
  std::string arguments = GetParam().arguments;
  // Each pass searches from the start again and replaces the five characters of "{tmp}" with the
  // folder's path, until none is left.
  for (auto at = arguments.find("{tmp}"); at != std::string::npos; at = arguments.find("{tmp}"))
    arguments.replace(at, 5, tmp.path().string());
  EXPECT_EQ(exitStatus(arguments), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, CommandLine,
    ::testing::Values(BadCall{"NoArguments", "", 2}, BadCall{"TooManyArguments", "a b c", 2},
                      BadCall{"OutputFolderInsideAFile", "{tmp}/file/Input", 1},
                      BadCall{"GalleryInsideAFile", "{tmp}/Input {tmp}/file/cages.svg", 1},
                      BadCall{"SpiralWithoutFile", "--spiral 60 1,7,9,11,13,15,18,20,22,24,26,32",
                              2},
                      BadCall{"SpiralOfElevenPentagons",
                              "--spiral 60 1,7,9,11,13,15,18,20,22,24,26 {tmp}/c.inp", 1},
                      BadCall{"SpiralThatDoesNotClose",
                              "--spiral 60 1,7,9,11,13,15,18,20,22,24,26,31 {tmp}/c.inp", 1},
                      BadCall{"SpiralAtomsNotANumber",
                              "--spiral 60x 1,7,9,11,13,15,18,20,22,24,26,32 {tmp}/c.inp", 1},
                      BadCall{"SpiralIntoAFile",
                              "--spiral 60 1,7,9,11,13,15,18,20,22,24,26,32 {tmp}/file/c.inp", 1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace cagetest
