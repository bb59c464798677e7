#include "menu_structure_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "text_conversion.h"
#include "workspace.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#endif

namespace {

// A read-write binary stream that is deleted once closed. msvcrt's tmpfile names
// its files in the drive root after a per-process counter, so test processes
// running side by side collide there; a name of our own in the temp folder does not.
std::FILE* scratchStream() {
#if defined(_WIN32)
  static int count = 0;
  const std::string name =
      "endohedral-" + std::to_string(_getpid()) + "-" + std::to_string(++count);
  return std::fopen((std::filesystem::temp_directory_path() / name).string().c_str(), "w+bD");
#else
  return std::tmpfile();
#endif
}

struct CopyCase {
  const char* name;
  std::string cage;
  std::string expected;
};

void PrintTo(const CopyCase& copyCase, std::ostream* out) { *out << copyCase.name; }

std::string line(std::size_t length, char fill = 'x') { return std::string(length, fill); }

// The copy from one scratch file to another, through their descriptors.
std::string copied(const std::string& cageBytes) {
  std::FILE* cage = scratchStream();
  std::FILE* structure = scratchStream();
  std::fwrite(cageBytes.data(), 1, cageBytes.size(), cage);
  std::fflush(cage);
  std::rewind(cage);
  const CopyResult result = copyCageText(fileno(cage), fileno(structure));
  std::string text;
  std::rewind(structure);
  for (int c = std::getc(structure); c != EOF; c = std::getc(structure)) {
    text += static_cast<char>(c);
  }
  std::fclose(cage);
  std::fclose(structure);
  EXPECT_EQ(result, CopyResult::kCopied);
  return text;
}

class CopyRules : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyRules, GiveTheWindowsTextOfTheCage) {
  EXPECT_EQ(copied(GetParam().cage), GetParam().expected);
}

// The copy reads the cage in blocks of kBlockSize bytes, so special bytes on
// either side of a block border are where it could go wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyRules,
    testing::Values(
        CopyCase{"Empty", "", ""}, CopyCase{"LfBecomesCrLf", "C  1\nC  2\n", "C  1\r\nC  2\r\n"},
        CopyCase{"CrLfStaysCrLf", "C  1\r\nC  2\r\n", "C  1\r\nC  2\r\n"},
        CopyCase{"LoneCrIsDropped", "ab\rcd\n", "abcd\r\n"},
        CopyCase{"CrCrLfGivesOneLineEnd", "ab\r\r\n", "ab\r\n"},
        CopyCase{"LastLineWithoutLf", "C  1\nC  2", "C  1\r\nC  2"},
        CopyCase{"Line300", line(300) + "\n", line(300) + "\r\n"},
        CopyCase{"LineOfABlock", line(kBlockSize - 1) + "\n", line(kBlockSize - 1) + "\r\n"},
        CopyCase{"LfAfterABlock", line(kBlockSize) + "\n", line(kBlockSize) + "\r\n"},
        CopyCase{"LineOfThreeBlocks", line(3 * kBlockSize + 7) + "\n",
                 line(3 * kBlockSize + 7) + "\r\n"},
        CopyCase{"Line5000WithoutLf", line(5000), line(5000)},
        CopyCase{"ManyShortLines",
                 [] {
                   std::string s;
                   for (int i = 0; i < 1000; ++i) s += "C  " + std::to_string(i) + "\n";
                   return s;
                 }(),
                 [] {
                   std::string s;
                   for (int i = 0; i < 1000; ++i) s += "C  " + std::to_string(i) + "\r\n";
                   return s;
                 }()},
        CopyCase{"CrLfAcrossBlockBorder", line(kBlockSize - 1) + "\r\n" + "y\n",
                 line(kBlockSize - 1) + "\r\n" + "y\r\n"},
        CopyCase{"BlocksOfLfsOnly", std::string(2 * kBlockSize + 1, '\n'),
                 [] {
                   std::string s;
                   for (std::size_t i = 0; i < 2 * kBlockSize + 1; ++i) s += "\r\n";
                   return s;
                 }()},
        CopyCase{"BlocksOfCrsOnly", std::string(2 * kBlockSize, '\r') + "x", "x"},
        CopyCase{"CtrlZEndsTheText", "C  1\nC\x1a  2\nC  3\n", "C  1\r\nC"},
        CopyCase{"CtrlZFirst",
                 "\x1a"
                 "C  1\n",
                 ""},
        CopyCase{"CtrlZLastInABlock", line(kBlockSize - 1) + "\x1a" + "after",
                 line(kBlockSize - 1)},
        CopyCase{"CtrlZFirstInABlock", line(kBlockSize) + "\x1a" + "after", line(kBlockSize)},
        CopyCase{"NulIsCopied", std::string("C\0  1\n", 6), std::string("C\0  1\r\n", 7)},
        CopyCase{"HighBytesPass", "\x80\xa0\x85\xff\n", "\x80\xa0\x85\xff\r\n"}),
    CaseName());

struct StartCase {
  const char* name;
  std::string bytes;
  bool isUtf16;
  std::size_t markLength;
};

void PrintTo(const StartCase& startCase, std::ostream* out) { *out << startCase.name; }

class TextStarts : public testing::TestWithParam<StartCase> {};

TEST_P(TextStarts, DropAUtf8MarkAndTellUtf16) {
  const std::string& bytes = GetParam().bytes;
  const TextStart start =
      textStartOf(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  EXPECT_EQ(start.isUtf16, GetParam().isUtf16);
  EXPECT_EQ(start.markLength, GetParam().markLength);
}

// Notepad saves "UTF-8" with a mark, "Unicode" as UTF-16 little-endian and
// "Unicode big endian" as UTF-16 big-endian; only the very first bytes count.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextStarts,
    testing::Values(StartCase{"Empty", "", false, 0}, StartCase{"PlainText", "C  1\n", false, 0},
                    StartCase{"Utf8Mark",
                              "\xEF\xBB\xBF"
                              "C  1\n",
                              false, 3},
                    StartCase{"Utf8MarkAlone", "\xEF\xBB\xBF", false, 3},
                    StartCase{"CutUtf8Mark", "\xEF\xBB", false, 0},
                    StartCase{"Utf8MarkAfterTheStart",
                              " \xEF\xBB\xBF"
                              "C\n",
                              false, 0},
                    StartCase{"Utf16LittleEndian",
                              std::string("\xFF\xFE"
                                          "C\0\n\0",
                                          6),
                              true, 0},
                    StartCase{"Utf16BigEndian",
                              std::string("\xFE\xFF\0"
                                          "C\0\n",
                                          6),
                              true, 0},
                    StartCase{"Utf16MarkAlone", "\xFF\xFE", true, 0},
                    StartCase{"OneByteOfAUtf16Mark", "\xFF", false, 0},
                    StartCase{"Utf16MarkAfterTheStart", "C\xFF\xFE", false, 0}),
    CaseName());

// A stream that reading fails on: on a file open for writing only.
std::FILE* unreadableStream() {
#if defined(_WIN32)
  // The Windows C runtime has no freopen without a path, and reads a stream opened
  // for writing as an empty file; a read stream on a write-only descriptor fails.
  static const Workspace workspace;
  const std::string path = (workspace.directory() / "write-only").string();
  return _fdopen(_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE), "rb");
#else
  return std::freopen(nullptr, "wb", scratchStream());
#endif
}

TEST(CopyCageText, ReportsAFailedRead) {
  std::FILE* structure = scratchStream();
  std::FILE* cage = unreadableStream();
  ASSERT_NE(cage, nullptr);
  EXPECT_EQ(copyCageText(fileno(cage), fileno(structure)), CopyResult::kReadFailed);
  std::fclose(cage);
  std::fclose(structure);
}

// A stream that writing fails on: on a file open for reading only.
std::FILE* unwritableStream() {
  static const Workspace workspace;
  workspace.writeFile("read-only", "");
  return std::fopen((workspace.directory() / "read-only").string().c_str(), "rb");
}

TEST(CopyCageText, ReportsAFailedWrite) {
  std::FILE* cage = scratchStream();
  std::fputs("C  1\n", cage);
  std::fflush(cage);
  std::rewind(cage);
  std::FILE* structure = unwritableStream();
  ASSERT_NE(structure, nullptr);
  EXPECT_EQ(copyCageText(fileno(cage), fileno(structure)), CopyResult::kWriteFailed);
  std::fclose(cage);
  std::fclose(structure);
}

// The text of a cage converted block by block along path, each block and its
// text in buffers of exactly the size allowed, so that a sanitizer sees any overrun.
std::string convertedInBlocks(ConversionPath path, const std::vector<std::string>& blocks) {
  std::string text;
  bool ended = false;
  for (const std::string& block : blocks) {
    const std::vector<unsigned char> cage(block.begin(), block.end());
    std::vector<unsigned char> out(2 * cage.size());
    const std::size_t length = convertBlockWith(path, cage.data(), cage.size(), out.data(), ended);
    EXPECT_LE(length, out.size());
    text.append(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length));
    if (ended) break;
  }
  return text;
}

// Every path of the conversion runs every case where this processor can take it.
const ConversionPath kEveryPath[] = {ConversionPath::kByteByByte, ConversionPath::kSse2,
                                     ConversionPath::kAvx2};

const char* nameOf(ConversionPath path) {
  switch (path) {
    case ConversionPath::kSse2:
      return "Sse2";
    case ConversionPath::kAvx2:
      return "Avx2";
    case ConversionPath::kByteByByte:
      break;
  }
  return "ByteByByte";
}

// Names a case of a table taken along one path: "CaseName_Path".
struct CaseAndPathName {
  template <class Case>
  std::string operator()(
      const testing::TestParamInfo<std::tuple<Case, ConversionPath>>& info) const {
    return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
  }
};

// A table of cases, each taken along one path of the conversion.
template <class Case>
class AlongEveryPath : public testing::TestWithParam<std::tuple<Case, ConversionPath>> {
protected:
  void SetUp() override {
    if (!canConvertWith(path())) {
      GTEST_SKIP() << "this program or this processor has no " << nameOf(path()) << " path";
    }
  }
  const Case& testCase() const { return std::get<0>(this->GetParam()); }
  ConversionPath path() const { return std::get<1>(this->GetParam()); }
};

struct BlocksCase {
  const char* name;
  std::vector<std::string> blocks;
  std::string expected;
};

void PrintTo(const BlocksCase& blocksCase, std::ostream* out) { *out << blocksCase.name; }

class BlockBorders : public AlongEveryPath<BlocksCase> {};

TEST_P(BlockBorders, ChangeNothingInTheText) {
  EXPECT_EQ(convertedInBlocks(path(), testCase().blocks), testCase().expected);
}

// The vector paths convert steps of 16 or 32 bytes where two steps are left in
// the block, so the long cases put special bytes around those steps too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockBorders,
    testing::Combine(
        testing::Values(
            BlocksCase{
                "CrLfSplitAcrossBlocks", {"ab\r", "\ncd"},
                 "ab\r\ncd"
},
            BlocksCase{"LoneCrEndsABlock", {"ab\r", "cd\n"}, "abcd\r\n"},
            BlocksCase{"LfEndsABlock", {"ab\n", "cd\n"}, "ab\r\ncd\r\n"},
            BlocksCase{"LfOpensABlock", {"ab", "\ncd"}, "ab\r\ncd"},
            BlocksCase{"BlockOfCrsOnly", {"ab", "\r\r\r", "cd"}, "abcd"},
            BlocksCase{"EmptyBlock", {"ab", "", "\n"}, "ab\r\n"},
            BlocksCase{"CtrlZEndsABlock", {"ab\x1a", "cd"}, "ab"},
            BlocksCase{"CtrlZOpensABlock",
                       {"ab\n",
                        "\x1a"
                        "cd"},
                       "ab\r\n"},
            BlocksCase{"CtrlZAloneInABlock", {"ab", "\x1a", "cd"}, "ab"},
            BlocksCase{"LongCrLfSplitAcrossBlocks",
                       {line(47) + "\r", "\n" + line(47)},
                       line(47) + "\r\n" + line(47)},
            BlocksCase{"LongCtrlZEndsABlock", {line(63) + "\x1a", line(64)}, line(63)},
            BlocksCase{"LongCtrlZOpensABlock", {line(64), "\x1a" + line(63)}, line(64)},
            BlocksCase{
                "LfAtEveryStepBorder",
                {line(15) + "\n" + line(15) + "\n" + line(15) + "\n", line(15) + "\n"},
                line(15) + "\r\n" + line(15) + "\r\n" + line(15) + "\r\n" + line(15) + "\r\n"},
            BlocksCase{"LongBlockOfLfsOnly",
                       {std::string(40, '\n')},
                       [] {
                         std::string s;
                         for (int i = 0; i < 40; ++i) s += "\r\n";
                         return s;
                       }()},
            BlocksCase{
                "LfAtEveryWideStepBorder",
                {line(31) + "\n" + line(31) + "\n" + line(31) + "\n", line(31) + "\n"},
                line(31) + "\r\n" + line(31) + "\r\n" + line(31) + "\r\n" + line(31) + "\r\n"},
            BlocksCase{"TwoLfsInAWideStep",
                       {line(20) + "\n" + line(9) + "\n" + line(70)},
                       line(20) + "\r\n" + line(9) + "\r\n" + line(70)},
            BlocksCase{"WideBlockOfLfsOnly",
                       {std::string(100, '\n')},
                       [] {
                         std::string s;
                         for (int i = 0; i < 100; ++i) s += "\r\n";
                         return s;
                       }()},
            BlocksCase{"WideBlockOfCrsOnly", {std::string(100, '\r'), "x"}, "x"},
            BlocksCase{"CtrlZFirstInAWideBlock", {"\x1a" + line(100)}, ""},
            BlocksCase{"CtrlZEndsAWideStep", {line(31) + "\x1a" + line(64)}, line(31)},
            BlocksCase{"CtrlZOpensAWideStep", {line(32) + "\x1a" + line(63)}, line(32)},
            // The steps tell the usual line from the rest by the bytes up to 0x1A:
            // bytes just below and above CR, LF and 0x1A pass unchanged.
            BlocksCase{"BytesNearTheSpecialOnes",
                       {line(40) + "\t\x0b\x0c\x0e\x19\x1b\x1f\n" + line(60)},
                       line(40) + "\t\x0b\x0c\x0e\x19\x1b\x1f\r\n" + line(60)},
            BlocksCase{"NulInAWideStep",
                       {line(40) + std::string("\0\n", 2) + line(60)},
                       line(40) + std::string("\0\r\n", 3) + line(60)}),
        testing::ValuesIn(kEveryPath)),
    CaseAndPathName());

// The conversion takes many bytes in one step where it can, so its result is
// checked against the rules applied one byte at a time, over many cage texts cut
// into blocks of every size that put CR, LF, 0x1A and NUL at every position of
// a step and of a block.
std::string windowsTextByteByByte(const std::string& cage) {
  std::string text;
  for (const char byte : cage) {
    if (byte == '\x1a') break;
    if (byte == '\r') continue;
    if (byte == '\n') text += '\r';
    text += byte;
  }
  return text;
}

struct ByteMix {
  const char* name;
  std::string bytes;  // a cage text draws its bytes from these, evenly
};

void PrintTo(const ByteMix& mix, std::ostream* out) { *out << mix.name; }

class CopyOfMixedText : public AlongEveryPath<ByteMix> {};

// Blocks of up to 200 bytes take up to four wide steps before the bytes left.
TEST_P(CopyOfMixedText, FollowsTheRulesByteByByte) {
  std::mt19937 random(60);
  const std::string& bytes = testCase().bytes;
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 800);
  std::uniform_int_distribution<std::size_t> blockSize(0, 200);
  for (int text = 0; text < 300; ++text) {
    std::string cage(length(random), ' ');
    for (char& byte : cage) byte = bytes[pick(random)];
    std::vector<std::string> blocks;
    for (std::size_t from = 0; from < cage.size();) {
      blocks.push_back(cage.substr(from, blockSize(random)));
      from += blocks.back().size();
    }
    ASSERT_EQ(convertedInBlocks(path(), blocks), windowsTextByteByByte(cage))
        << "cage text number " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyOfMixedText,
    testing::Combine(
        testing::Values(ByteMix{"CageLines", "C  0.123456-789\n"}, ByteMix{"ShortLines", "C\n\n"},
                        ByteMix{"CrLfLines", "C 0.5-\r\n"}, ByteMix{"LoneCrs", "ab\r\r\r\n"},
                        ByteMix{"NulAndHighBytes", std::string("x\0\xff\x80\n\r", 6)},
                        ByteMix{"RareCtrlZ", "C  0.123456-789012345678901234567890\r\n\x1a"},
                        ByteMix{"OnlySpecialBytes", std::string("\r\n\x1a\0", 4)},
                        ByteMix{"TabbedLines", "C\t0.123456\t-789\n"},
                        ByteMix{"BytesNearTheSpecialOnes", "\t\x0b\x0c\x0e\x19\x1b\x1f\n\rx"}),
        testing::ValuesIn(kEveryPath)),
    CaseAndPathName());

TEST(CopyCageText, FollowsTheRulesOverManyBlocks) {
  std::mt19937 random(1280);
  const std::string bytes = std::string("C  0.123456-789\n\r\0\xff", 20);
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  std::string cage(3 * kBlockSize + 40, ' ');
  for (char& byte : cage) byte = bytes[pick(random)];
  EXPECT_EQ(copied(cage), windowsTextByteByByte(cage));
}

}  // namespace
