/*
 * Tests new files, which createNewFile opens, writeBlock fills through the descriptor, and
 * replaceWithNewFile or discardNewFile then settles. Both tests share only the pattern of a fresh
 * Workspace whose listing shows what each step left behind.
 */
#include "new_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "file_io.h"
#include "workspace.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::string pathIn(const Workspace& workspace, const std::string& name) {
  return (workspace.directory() / name).u8string();
}

bool writeText(const NewFile& file, const std::string& text) {
  return writeBlock(file.descriptor, reinterpret_cast<const unsigned char*>(text.data()),
                    text.size());
}

// Each new file is a value of its caller's: several may be written at once, and
// one discarded leaves the others as they are.
TEST(NewFile, SeveralAtOnceEachReplaceOrDiscardTheirOwn) {
  const Workspace workspace;
  // b.xyz exists beforehand, so discarding b can be seen to leave its old content in place.
  workspace.writeFile("b.xyz", "b before\n");
  NewFile a, b, c;
  const std::string aPath = pathIn(workspace, "a.xyz");
  const std::string bPath = pathIn(workspace, "b.xyz");
  const std::string cPath = pathIn(workspace, "c.xyz");
  ASSERT_TRUE(createNewFile(aPath.c_str(), a));
  ASSERT_TRUE(createNewFile(bPath.c_str(), b));
  ASSERT_TRUE(createNewFile(cPath.c_str(), c));
  // The files being written at once get different names.
  EXPECT_STRNE(a.name, b.name);
  ASSERT_TRUE(writeText(a, "a\n"));
  ASSERT_TRUE(writeText(b, "b\n"));
  ASSERT_TRUE(writeText(c, "c\n"));
  discardNewFile(b);
  // Replacing c before a, unlike the creation order, shows that each replace acts only on its own
  // file.
  ASSERT_TRUE(replaceWithNewFile(c, cPath.c_str()));
  ASSERT_TRUE(replaceWithNewFile(a, aPath.c_str()));
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"a.xyz", "b.xyz", "c.xyz"}));
  EXPECT_EQ(workspace.readFile("a.xyz"), "a\n");
  EXPECT_EQ(workspace.readFile("b.xyz"), "b before\n");
  EXPECT_EQ(workspace.readFile("c.xyz"), "c\n");
}

#if !defined(_WIN32)
// A signal that ends the program removes every new file still being written,
// and only those.
TEST(NewFile, AnEndingSignalRemovesEveryNewFileThatExists) {
  const Workspace workspace;
  const std::string aPath = pathIn(workspace, "a.xyz");
  const std::string bPath = pathIn(workspace, "b.xyz");
  const std::string donePath = pathIn(workspace, "done.xyz");
  // SIGTERM ends only the forked child, so the parent can still inspect what the child left in the
  // workspace.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    NewFile a, b, done;
    // The && chain stops at the first failure. done is replaced before the signal, while a and b
    // are still new files.
    const bool made = createNewFile(aPath.c_str(), a) && createNewFile(donePath.c_str(), done) &&
                      createNewFile(bPath.c_str(), b) && writeText(done, "whole\n") &&
                      replaceWithNewFile(done, donePath.c_str());
    if (!made) _exit(3);
    raise(SIGTERM);
    _exit(4);  // not reached: SIGTERM ends the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // An exit status of 3 here means a step before the signal failed.
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  // The new files for a and b are removed, and their targets never existed.
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"done.xyz"});
}
#endif

}  // namespace
