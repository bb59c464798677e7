/*
 * Test workspaces that run the built program in a fresh temporary folder: a root with a work
 * folder, where the program runs, a cache folder that the environment points the program at, and
 * files for the streams of each run. run goes through the shell with std::system and redirections,
 * while start forks and execs directly under a file size limit, and wait collects what it left. On
 * Linux, MountedDisk puts a size-bounded tmpfs over the work folder. The remaining helpers build
 * the console text and fixture cages that tests expect, from the table in shipped_cages.def.
 */
#include "workspace.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#endif
#if defined(__linux__)
#include <sys/mount.h>
#endif

namespace fs = std::filesystem;

namespace {

// create_directory returns false when the name already exists, so a clash with another run's
// folder leads to a new name rather than a shared folder; after 100 clashes it throws.
fs::path makeUniqueDirectory() {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        fs::temp_directory_path() / ("endohedral-test-" + std::to_string(seed()));
    if (fs::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("cannot create a temporary directory");
}

// Read in binary so that carriage returns reach the test unchanged, as the expected text holds
// them on Windows.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

int exitStatusOf(int systemResult) {
#if defined(_WIN32)
  return systemResult;
#else
  // On POSIX, std::system returns a wait status: a normal exit gives its code, and a program
  // killed by signal 9 reads as 137.
  if (WIFEXITED(systemResult)) return WEXITSTATUS(systemResult);
  return 128 + WTERMSIG(systemResult);  // as a shell reports a killed program
#endif
}

#if defined(_WIN32)
// cmd.exe needs "cd /d" to change the drive too, and the executable's full path with
// its drive, since the build gives it without one (under Wine, drive Z: is "/").
std::string changeDirectoryCommand() { return "cd /d "; }
std::string commandPath(const fs::path& executable) {
  return fs::absolute(executable).make_preferred().string();
}
// cmd /c drops the first and the last quote of its command, so one more pair goes around.
std::string shellCommand(const std::string& command) { return quoted(command); }
// An installed endohedral.exe finds its cages in the folder Input beside it.
const char* const kInstalledProgram = "endohedral.exe";
const char* const kInstalledCages = "Input";
#else
std::string changeDirectoryCommand() { return "cd "; }
std::string commandPath(const fs::path& executable) { return executable.string(); }
std::string shellCommand(const std::string& command) { return command; }
const char* const kInstalledProgram = "endohedral";
const char* const kInstalledCages = ENDOHEDRAL_INSTALLED_CAGES;
#endif

}  // namespace

// The stream is checked only after the write, so a failed open and a failed write both throw.
void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

Workspace::Workspace()
    : root_(makeUniqueDirectory()), directory_(root_ / "work"), executable_(ENDOHEDRAL_EXECUTABLE) {
  fs::create_directory(directory_);
  // The program keeps its indexes of isomers in the user's cache: here, a folder of the
  // workspace's own, so that runs neither share nor leave one.
  const std::string cache = cacheFolder().string();
#if defined(_WIN32)
  _putenv_s("LOCALAPPDATA", cache.c_str());
#else
  // The third argument overwrites any earlier value. Children inherit this process's environment
  // whether started by run or by start, so the newest Workspace decides the cache for every later
  // run.
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
#endif
}

fs::path Workspace::cacheFolder() const { return root_ / "cache"; }

Workspace::~Workspace() {
  std::error_code ignored;
  // Owner permissions are added back first so that a test which made the work folder read-only
  // cannot stop remove_all; the error_code overloads keep the destructor from throwing.
  fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

void Workspace::writeFile(const std::string& relativePath, const std::string& bytes) const {
  const fs::path path = directory_ / relativePath;
  // Parent folders are made on demand, so a name such as Input/C60.inp works in a fresh workspace.
  fs::create_directories(path.parent_path());
  writeAll(path, bytes);
}

std::string Workspace::readFile(const std::string& relativePath) const {
  return readAll(directory_ / relativePath);
}

bool Workspace::exists(const std::string& relativePath) const {
  // symlink_status counts a dangling symbolic link as present, where fs::exists on the path alone
  // would follow it.
  return fs::exists(fs::symlink_status(directory_ / relativePath));
}

std::set<std::string> Workspace::listing() const {
  std::set<std::string> names;
  // Names are relative to the work folder and use forward slashes on every platform, and folders
  // are listed as well as files, so Input/C60.inp comes with Input.
  for (const auto& entry : fs::recursive_directory_iterator(directory_)) {
    names.insert(entry.path().lexically_relative(directory_).generic_string());
  }
  return names;
}

// Copies the built program to prefix/bin under the root, and later runs use that copy. The return
// value is where the installed program looks for cages; lexically_normal folds any . or .. in that
// name.
fs::path Workspace::installProgram() {
  const fs::path programFolder = root_ / "prefix" / "bin";
  fs::create_directories(programFolder);
  executable_ = programFolder / kInstalledProgram;
  fs::copy_file(ENDOHEDRAL_EXECUTABLE, executable_);
  return (programFolder / kInstalledCages).lexically_normal();
}

RunResult Workspace::run(const std::string& standardInput,
                         const std::vector<std::string>& arguments) const {
  // These three files are reused by each call, so every run overwrites the previous run's streams;
  // start numbers its own files instead.
  const fs::path in = root_ / "stdin", out = root_ / "stdout", err = root_ / "stderr";
  writeAll(in, standardInput);
  std::ostringstream command;
  // The cd happens inside the shell command, so the program's relative paths resolve in the work
  // folder while the test's own current folder stays as it is.
  command << changeDirectoryCommand() << quoted(directory_.string()) << " && "
          << quoted(commandPath(executable_));
  for (const std::string& argument : arguments) command << ' ' << quoted(argument);
  command << " < " << quoted(in.string()) << " > " << quoted(out.string()) << " 2> "
          << quoted(err.string());
  const int status = exitStatusOf(std::system(shellCommand(command.str()).c_str()));
  return {status, readAll(out), readAll(err)};
}

#if !defined(_WIN32)
StartedRun Workspace::start(const std::string& standardInput, rlim_t fileSizeLimit,
                            const std::vector<std::string>& arguments) const {
  // The counter gives each started run files of its own, so several can be running at once.
  const std::string suffix = "-" + std::to_string(++started_);
  const std::string in = (root_ / ("stdin" + suffix)).string();
  const std::string out = (root_ / ("stdout" + suffix)).string();
  const std::string err = (root_ / ("stderr" + suffix)).string();
  writeAll(in, standardInput);
  const std::string directory = directory_.string();
  const std::string executable = executable_.string();
  // The pointers point into executable and arguments, which stay alive in the child until execv;
  // execv takes non-const char pointers, hence the casts.
  std::vector<char*> argv{const_cast<char*>(executable.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start the program");
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int streams[] = {open(in.c_str(), O_RDONLY),
                           open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666),
                           open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666)};
    for (int stream = 0; stream < 3; ++stream) {
      // Each opened file replaces stdin, stdout and stderr in turn, and any failure ends the child
      // with 126 before the program is ever started.
      if (streams[stream] < 0 || dup2(streams[stream], stream) < 0) _exit(126);
    }
    // Soft and hard limits are equal, so the program cannot raise its limit; a write past it makes
    // the system signal the program or fail the write.
    const struct rlimit limit = {fileSizeLimit, fileSizeLimit};
    if (chdir(directory.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    // A test runner started in the background may ignore or block them.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(executable.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream flushes the child
    // inherited from the test process.
    _exit(127);
  }
  return StartedRun(pid, out, err);
}

RunResult StartedRun::wait() const {
  int status = 0;
  // A wait interrupted by a signal is retried; any other error throws.
  while (waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for the program");
  }
  return {exitStatusOf(status), readAll(standardOutput_), readAll(standardError_)};
}
#endif

#if defined(__linux__)
MountedDisk::MountedDisk(const Workspace& workspace, const std::string& size)
    : directory_(workspace.directory()) {
  const std::string options = "size=" + size + ",mode=0755";
  // Mounting needs the privileges to mount; a failure is kept, with the system's reason in
  // failure_, rather than thrown.
  mounted_ = mount("tmpfs", directory_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  if (!mounted_) failure_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
}

MountedDisk::~MountedDisk() {
  // MNT_DETACH unmounts lazily, so the mount goes even when files inside are still open.
  if (mounted_) umount2(directory_.c_str(), MNT_DETACH);
}

bool MountedDisk::makeReadOnly() const {
  // A remount ignores the source and the type; both are named all the same,
  // since valgrind reads them.
  return mount("tmpfs", directory_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
#endif

// What the program's messages hold on the platform it runs on.
#if defined(_WIN32)
std::string localCagePath() { return "Input\\C60.inp"; }
std::string consoleLineEnd() { return "\r\n"; }
#else
std::string localCagePath() { return "Input/C60.inp"; }
std::string consoleLineEnd() { return "\n"; }
#endif

// The menu lines end in the platform's line end, while the two prompts end with none, since the
// program waits for input after each.
std::string expectedConsoleOutput() {
  const std::string rule = std::string(41, '-') + " ";
  const std::string lines[] = {"Choose C number of Fllerene ",
                               rule,
                               " 1:C60,   2:C70,  3:C80,  4:C180,  5:C240 ",
                               " 6:C320,  7:C500, 8:C540, 9:C720, 10:C960 ",
                               "11:C980, 12:C1280 ",
                               rule};
  std::string text;
  for (const std::string& line : lines) text += line + consoleLineEnd();
  return text + "Enter1-12:" + "Enter atom(H,Li,Na etc...):";
}

namespace {

struct TableRow {
  const char* label;
  int menuNumber;
};
// Each CAGE entry in shipped_cages.def gives a label and a menu number; the remaining fields are
// dropped here.
constexpr TableRow kTableRows[] = {
#define CAGE(label, isomer, menu, ...) {label, menu},
#include "shipped_cages.def"
#undef CAGE
};

// Menu numbers 1 to 12 index the labels, and rows with no positive number are not on the menu. Any
// count of menu rows other than twelve gives all null pointers, which the static_assert below
// rejects at compile time.
constexpr std::array<const char*, 12> menuLabels() {
  std::array<const char*, 12> labels{};
  int rows = 0;
  for (const TableRow& row : kTableRows) {
    if (row.menuNumber > 0) labels[static_cast<std::size_t>(row.menuNumber - 1)] = row.label;
    rows += row.menuNumber > 0 ? 1 : 0;
  }
  return rows == 12 ? labels : std::array<const char*, 12>{};
}

}  // namespace

const std::array<const char*, 12> kCageLabels = menuLabels();
static_assert(menuLabels()[11] != nullptr, "the table has the menu's twelve cages");

// Fixture cages differ only in their label, so a test can tell which file the program read.
std::string fixtureCage(const std::string& label) { return "C  " + label + "  1.000000\n"; }

void writeFixtureCages(const Workspace& workspace) {
  for (const char* label : kCageLabels) {
    workspace.writeFile(std::string("Input/") + label + ".inp", fixtureCage(label));
  }
}

std::string withCrLf(const std::string& text) {
  std::string result;
  // Each line feed becomes a carriage return and a line feed; a text already holding both would
  // end up with two carriage returns.
  for (const char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
}

std::string guestLine(const std::string& symbol) {
  // Places one guest atom at the origin, on a line ended with a carriage return and a line feed.
  return symbol + "  0.000000  0.000000  0.000000\r\n";
}
