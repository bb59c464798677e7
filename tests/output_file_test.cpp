/*
 * Calls writeOutputFile directly on each kind of path and checks its result, the Message text, and
 * what the workspace folder holds afterwards. Regular files are replaced with nothing else left
 * beside them. Links are followed to the file they name and remain links, while pipes and devices
 * are written into rather than replaced. A failure reports the path, or the link and its resolved
 * target, followed by the system's strerror text.
 */
#include "output_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "case_name.h"
#include "workspace.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

const std::string kText = "61\ntitle\nNa  0.000000  0.000000  0.000000\n";

// Passes the path as UTF-8 and the text as raw bytes, with kText as the default contents.
bool write(const fs::path& path, Message& message, const std::string& text = kText) {
  return writeOutputFile(path.u8string().c_str(),
                         reinterpret_cast<const unsigned char*>(text.data()), text.size(), message);
}

TEST(OutputFile, ReplacesARegularFileAndLeavesNothingElse) {
  const Workspace workspace;
  workspace.writeFile("C60.xyz", "an earlier structure file\n");
  Message message;
  ASSERT_TRUE(write(workspace.directory() / "C60.xyz", message)) << message.text;
  EXPECT_EQ(workspace.readFile("C60.xyz"), kText);
  // The listing holds only C60.xyz, so no temporary file is left beside the replaced one.
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"C60.xyz"});
}

TEST(OutputFile, InAFolderThatIsNotThereFailsNamingThePath) {
  const Workspace workspace;
  Message message;
  const fs::path path = workspace.directory() / "missing" / "C60.xyz";
  EXPECT_FALSE(write(path, message));
  // The message is the path, ": " and the reason, with no program prefix. The run tests show the
  // program adding its own prefix.
  EXPECT_EQ(message.text, path.u8string() + ": " + std::strerror(ENOENT));
  // The missing folder is not created.
  EXPECT_TRUE(workspace.listing().empty());
}

#if !defined(_WIN32)
// People keep results on another disk and link to them: the link stays a link,
// and the file it names is replaced, whole, in its own folder.
TEST(OutputFile, FollowsALinkAndReplacesTheFileItNames) {
  const Workspace workspace;
  workspace.writeFile("results/C60.xyz", "an earlier structure file\n");
  fs::create_symlink("results/C60.xyz", workspace.directory() / "link.xyz");
  // A chain of two links must be followed to the end. Both links stay links.
  fs::create_symlink("link.xyz", workspace.directory() / "link-to-link.xyz");
  Message message;
  ASSERT_TRUE(write(workspace.directory() / "link-to-link.xyz", message)) << message.text;
  EXPECT_TRUE(fs::is_symlink(workspace.directory() / "link.xyz"));
  EXPECT_TRUE(fs::is_symlink(workspace.directory() / "link-to-link.xyz"));
  EXPECT_EQ(workspace.readFile("results/C60.xyz"), kText);
  // The listing recurses into folders, which is why results and results/C60.xyz both appear.
  EXPECT_EQ(workspace.listing(),
            (std::set<std::string>{"link.xyz", "link-to-link.xyz", "results", "results/C60.xyz"}));
}

TEST(OutputFile, ADanglingLinkCreatesTheFileItNames) {
  const Workspace workspace;
  fs::create_directory(workspace.directory() / "results");
  fs::create_symlink("results/new.xyz", workspace.directory() / "link.xyz");
  Message message;
  ASSERT_TRUE(write(workspace.directory() / "link.xyz", message)) << message.text;
  EXPECT_TRUE(fs::is_symlink(workspace.directory() / "link.xyz"));
  EXPECT_EQ(workspace.readFile("results/new.xyz"), kText);
}

TEST(OutputFile, ADanglingLinkIntoNoFolderNamesItsTarget) {
  const Workspace workspace;
  const fs::path link = workspace.directory() / "link.xyz";
  fs::create_symlink("nowhere/new.xyz", link);
  Message message;
  EXPECT_FALSE(write(link, message));
  // The relative target "nowhere/new.xyz" is reported resolved against the link's own folder,
  // after " -> ".
  EXPECT_EQ(message.text, link.u8string() + " -> " + workspace.directory().u8string() +
                              "/nowhere/new.xyz: " + std::strerror(ENOENT));
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"link.xyz"});
}

TEST(OutputFile, ALoopOfLinksIsAnError) {
  const Workspace workspace;
  fs::create_symlink("b.xyz", workspace.directory() / "a.xyz");
  fs::create_symlink("a.xyz", workspace.directory() / "b.xyz");
  Message message;
  const fs::path path = workspace.directory() / "a.xyz";
  EXPECT_FALSE(write(path, message));
  EXPECT_EQ(message.text, path.u8string() + ": " + std::strerror(ELOOP));
  // Nothing is created beside the two links of the loop.
  EXPECT_EQ(workspace.listing(), (std::set<std::string>{"a.xyz", "b.xyz"}));
}

// A named pipe that another program reads gets the whole text and stays a pipe.
TEST(OutputFile, WritesIntoANamedPipe) {
  const Workspace workspace;
  const fs::path fifo = workspace.directory() / "pipe.xyz";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  // open blocks until writeOutputFile opens the pipe for writing. The thread then reads until the
  // writer closes.
  std::future<std::string> read = std::async(std::launch::async, [&] {
    std::string text;
    const int file = open(fifo.c_str(), O_RDONLY);
    char block[4096];
    for (ssize_t count; (count = ::read(file, block, sizeof block)) > 0;) text.append(block, count);
    close(file);
    return text;
  });
  // 1 MiB of text, so the write cannot complete until the reader has drained part of it.
  const std::string large(1 << 20, 'x');  // more than a pipe holds at once
  Message message;
  ASSERT_TRUE(write(fifo, message, large)) << message.text;
  EXPECT_EQ(read.get(), large);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"pipe.xyz"});
}

// A reader that goes away is an error with the system's reason, not the end of the program.
TEST(OutputFile, APipeWhoseReaderLeavesIsAnError) {
  const Workspace workspace;
  const fs::path fifo = workspace.directory() / "pipe.xyz";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The reader takes one byte and closes, so the remainder of the 4 MiB write meets a pipe with no
  // reader. This test process must survive that to compare EPIPE.
  std::future<void> reader = std::async(std::launch::async, [&] {
    const int file = open(fifo.c_str(), O_RDONLY);
    char byte;
    ASSERT_EQ(::read(file, &byte, 1), 1);
    close(file);
  });
  Message message;
  EXPECT_FALSE(write(fifo, message, std::string(1 << 22, 'x')));
  // Waits for the reader thread, so its assertion has finished before the message is checked.
  reader.get();
  EXPECT_EQ(message.text, fifo.u8string() + ": " + std::strerror(EPIPE));
}

// A device is written into, never replaced: a scratch node with the numbers of
// the null device (only root may make one).
TEST(OutputFile, WritesIntoADeviceAndKeepsIt) {
  const Workspace workspace;
  const fs::path device = workspace.directory() / "null";
  // mknod needs privilege, so the test is skipped where the node cannot be made.
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
  }
  Message message;
  ASSERT_TRUE(write(device, message)) << message.text;
  struct stat status;
  ASSERT_EQ(lstat(device.c_str(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  // The same device numbers show that the node was written into, not replaced.
  EXPECT_EQ(status.st_rdev, makedev(1, 3));
  EXPECT_EQ(workspace.listing(), std::set<std::string>{"null"});
}

// A socket cannot be opened, as with the shell's >; it is reported and kept.
TEST(OutputFile, ASocketIsReportedAndKept) {
  const Workspace workspace;
  const fs::path path = workspace.directory() / "socket";
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  // sun_path has a fixed size, and the path must fit in it together with its terminating zero.
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  // Binding creates the socket file, which an ordinary open then refuses with ENXIO.
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  Message message;
  EXPECT_FALSE(write(path, message));
  close(server);
  EXPECT_EQ(message.text, path.u8string() + ": " + std::strerror(ENXIO));
  // The socket file is left in place after the failed write.
  EXPECT_TRUE(fs::is_socket(path));
}
#endif

}  // namespace
