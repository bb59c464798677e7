// A scratch working directory for one test, and runs of the built program in it.
#ifndef ENDOHEDRAL_TESTS_WORKSPACE_H
#define ENDOHEDRAL_TESTS_WORKSPACE_H

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/types.h>
#endif

// What one run of the program did.
struct RunResult {
  int exitStatus;  // as a shell reports it: 128 and the signal for a killed program
  std::string standardOutput;
  std::string standardError;
};

#if !defined(_WIN32)
// A run of the program that goes on while the test does something else.
class StartedRun {
public:
  StartedRun(pid_t pid, std::filesystem::path standardOutput, std::filesystem::path standardError)
      : pid_(pid),
        standardOutput_(std::move(standardOutput)),
        standardError_(std::move(standardError)) {}
  pid_t pid() const { return pid_; }
  // Waits for the program to end.
  RunResult wait() const;

private:
  pid_t pid_;
  std::filesystem::path standardOutput_;
  std::filesystem::path standardError_;
};
#endif

// A fresh temporary folder holding the program's working directory, with the
// run's standard streams kept beside it so that they never show up among the
// files the program made. Removed with everything in it when the test ends.
class Workspace {
public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // The working directory the program runs in.
  const std::filesystem::path& directory() const { return directory_; }

  // The user's cache folder for the program's runs (XDG_CACHE_HOME, or LOCALAPPDATA on
  // Windows), which need not exist yet; the program keeps its files in endohedral there.
  std::filesystem::path cacheFolder() const;

  void writeFile(const std::string& relativePath, const std::string& bytes) const;
  std::string readFile(const std::string& relativePath) const;
  bool exists(const std::string& relativePath) const;

  // Names of everything in the working directory and below, relative to it.
  std::set<std::string> listing() const;

  // Copies the program into a folder beside the working directory, laid out as
  // an installation, and runs that copy from now on. Returns the folder where
  // the copy finds its installed cages, which does not exist yet.
  std::filesystem::path installProgram();

  // Runs the program in the working directory with the given standard input.
  RunResult run(const std::string& standardInput,
                const std::vector<std::string>& arguments = {}) const;

#if !defined(_WIN32)
  // Starts the program in the working directory with the given standard input,
  // the ending signals at their default action, and at most fileSizeLimit bytes
  // in any file it writes; does not wait for it.
  StartedRun start(const std::string& standardInput, rlim_t fileSizeLimit = RLIM_INFINITY,
                   const std::vector<std::string>& arguments = {}) const;
#endif

private:
  std::filesystem::path root_;
  std::filesystem::path directory_;
  std::filesystem::path executable_;  // the program the runs start
  mutable int started_ = 0;           // runs started, to keep their standard streams apart
};

#if defined(__linux__)
// A small tmpfs mounted on a workspace's working directory while it lives, so
// that a disk can be filled or made read-only. Only root may mount one.
class MountedDisk {
public:
  MountedDisk(const Workspace& workspace, const std::string& size);
  ~MountedDisk();
  MountedDisk(const MountedDisk&) = delete;
  MountedDisk& operator=(const MountedDisk&) = delete;

  // Whether the mount worked; if not, why.
  bool mounted() const { return mounted_; }
  const std::string& failure() const { return failure_; }

  // Mounts the disk again read-only, with what it holds.
  bool makeReadOnly() const;

private:
  std::filesystem::path directory_;
  bool mounted_ = false;
  std::string failure_;
};
#endif

// Writes bytes to the file at path, replacing what it held.
void writeAll(const std::filesystem::path& path, const std::string& bytes);

// The twelve cage labels in menu order, from the shipped cage table.
extern const std::array<const char*, 12> kCageLabels;

// The small cage file the fixtures hold for a label: one line naming it.
std::string fixtureCage(const std::string& label);

// Gives the workspace an Input folder with a fixture cage file for every label.
void writeFixtureCages(const Workspace& workspace);

// The guest line the program writes for a symbol.
std::string guestLine(const std::string& symbol);

// The text with each LF written as CR LF, as the menu writes a cage's lines.
std::string withCrLf(const std::string& text);

// The texts the program prints when its standard output is not a terminal:
// the menu and both prompts, with the platform's own line ends.
std::string expectedConsoleOutput();

// The cage path the program opens for C60, with this platform's own separator.
std::string localCagePath();

// The line end the console streams use on the platform the program runs on.
std::string consoleLineEnd();

#endif
