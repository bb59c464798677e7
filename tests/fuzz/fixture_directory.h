// The scratch working directory the oracles run the program's code in: the
// fixture cages, made once per process and removed at exit.
#ifndef ENDOHEDRAL_TESTS_FUZZ_FIXTURE_DIRECTORY_H
#define ENDOHEDRAL_TESTS_FUZZ_FIXTURE_DIRECTORY_H

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "oracle.h"
#include "workspace.h"

struct FixtureDirectory {
  Workspace workspace;
  std::set<std::string> fixtures;

  FixtureDirectory();

  // Removes whatever a check left beside the fixtures.
  void restore() const;
};

const FixtureDirectory& fixtureDirectory();

// Makes the fixture directory the working directory for one check only: the
// caller's relative paths (libFuzzer's corpus folders) must keep working.
class InFixtureDirectory {
public:
  InFixtureDirectory() : caller_(std::filesystem::current_path()) {
    std::filesystem::current_path(fixtureDirectory().workspace.directory());
  }
  ~InFixtureDirectory() { std::filesystem::current_path(caller_); }
  InFixtureDirectory(const InFixtureDirectory&) = delete;
  InFixtureDirectory& operator=(const InFixtureDirectory&) = delete;

private:
  std::filesystem::path caller_;
};

// The fixture directory must hold what it held before the run and, when one
// is expected, the file with exactly the expected bytes; nothing else. Returns
// what differs, or "".
std::string judgeFixtureFiles(std::set<std::string> before,
                              const std::optional<ExpectedFile>& file);

#endif
