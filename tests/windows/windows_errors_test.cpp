// Errors that only Windows has, named in the system's own words: a file that
// another program holds open.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "case_name.h"
#include "workspace.h"

namespace {

const std::string kEarlierFile = "an earlier structure file\n";

// The system's message for a Windows error, as an error line ends with it.
std::string systemMessage(DWORD error) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  while (length > 0 &&
         (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' ')) {
    --length;
  }
  return std::string(text, length);
}

// A file of the workspace held open, as an editor or a viewer may hold it,
// sharing only the given access with others.
class HeldFile {
public:
  HeldFile(const Workspace& workspace, const std::string& relativePath, DWORD sharing)
      : handle_(CreateFileW((workspace.directory() / relativePath).wstring().c_str(), GENERIC_READ,
                            sharing, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~HeldFile() { CloseHandle(handle_); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE handle_;
};

struct HeldCase {
  const char* name;
  const char* heldPath;  // relative to the working directory
  DWORD sharing;         // what the holder lets others do
  const char* namedPath;
};

void PrintTo(const HeldCase& heldCase, std::ostream* out) { *out << heldCase.name; }

class HeldFiles : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldFiles, AreReportedAsInUseAndTheEarlierFileStays) {
  Workspace workspace;
  writeFixtureCages(workspace);
  workspace.writeFile("C60.xyz", kEarlierFile);
  RunResult result{};
  {
    const HeldFile file(workspace, GetParam().heldPath, GetParam().sharing);
    ASSERT_TRUE(file.held());
    result = workspace.run("1\nNa\n");
  }
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.standardOutput, expectedConsoleOutput());
  EXPECT_EQ(result.standardError, "endohedral: " + std::string(GetParam().namedPath) + ": " +
                                      systemMessage(ERROR_SHARING_VIOLATION) + "\r\n");
  EXPECT_EQ(workspace.readFile("C60.xyz"), kEarlierFile);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldFiles,
    testing::Values(HeldCase{"StructureFileOpenForReading", "C60.xyz", FILE_SHARE_READ, "C60.xyz"},
                    HeldCase{"StructureFileOpenAlone", "C60.xyz", 0, "C60.xyz"},
                    HeldCase{"CageFileOpenAlone", "Input/C60.inp", 0, "Input\\C60.inp"}),
    CaseName());

}  // namespace
