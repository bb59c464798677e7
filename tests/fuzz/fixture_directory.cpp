/*
 * Builds one fixture directory per process on first use and records the names it starts with, so
 * restore can delete whatever a check adds. judgeFixtureFiles compares the current listing and
 * file bytes against an expected set.
 */
#include "fixture_directory.h"

FixtureDirectory::FixtureDirectory() {
  writeFixtureCages(workspace);
  fixtures = workspace.listing();
}

void FixtureDirectory::restore() const {
  for (const std::string& name : workspace.listing()) {
    if (fixtures.count(name) == 0) std::filesystem::remove_all(workspace.directory() / name);
  }
}

const FixtureDirectory& fixtureDirectory() {
  static const FixtureDirectory directory;
  return directory;
}

std::string judgeFixtureFiles(std::set<std::string> before,
                              const std::optional<ExpectedFile>& file) {
  const std::set<std::string> after = fixtureDirectory().workspace.listing();
  // before is a copy, so adding the expected name leaves the caller's set, often fixtures itself,
  // untouched.
  if (file) before.insert(file->name);
  if (after != before) {
    return file ? "the directory does not hold " + file->name + " beside its earlier files"
                : "a refusal left a file";
  }
  if (file && fixtureDirectory().workspace.readFile(file->name) != file->bytes) {
    return file->name + " does not hold the bytes it must";
  }
  return "";
}
