/*
 * Runs the program's dialogue and structure-file writer inside the fixture directory and judges
 * them against reference models computed here. checkDialogue feeds the input through scratch
 * streams and requires the fixed console text. It then derives the expected exit status and output
 * file from referenceDialogue before comparing directory contents. checkCopy writes the fuzz bytes
 * as an input cage and expects either a refusal for UTF-16 or a copy matching referenceCopy. Both
 * checks end with restore, so later inputs see only the fixtures.
 */
#include "oracle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>

#include "dialogue.h"
#include "fixture_directory.h"
#include "menu_structure_file.h"
#include "workspace.h"

namespace {

const char kWhiteSpace[] = " \t\n\v\f\r";
constexpr std::size_t kLongestSymbol = 255;
const char kCopyGuest[] = "Na";

std::size_t skipWhiteSpace(const std::string& text, std::size_t at) {
  // find_first_not_of yields npos past the last non-space; clamping to size keeps later substr and
  // index checks in range.
  return std::min(text.find_first_not_of(kWhiteSpace, at), text.size());
}

// The menu number at `at` (moved past it) when it chooses a cage: no minus
// sign and decimal digits worth 1 to 12. Leading zeros do not count, so a
// number of any length is judged without arithmetic that could wrap.
std::optional<int> referenceMenuNumber(const std::string& input, std::size_t& at) {
  at = skipWhiteSpace(input, at);
  const bool negative = at < input.size() && input[at] == '-';
  // The sign is stepped over in both cases, so at still ends past the digits; a '+' is allowed and
  // changes nothing.
  if (at < input.size() && (input[at] == '+' || input[at] == '-')) ++at;
  const std::size_t digitsEnd = std::min(input.find_first_not_of("0123456789", at), input.size());
  const std::string digits = input.substr(at, digitsEnd - at);
  at = digitsEnd;
  const std::size_t significant = digits.find_first_not_of('0');
  // Refuses a minus, no digits, only zeros, or more than two significant digits: "0007" keeps one
  // digit and gives 7, while "000" gives nothing.
  if (negative || significant == std::string::npos || digits.size() - significant > 2) {
    return std::nullopt;
  }
  const int number = std::stoi(digits.substr(significant));
  // Zero is already refused, so this bound leaves 1 through the number of cage labels.
  if (number > static_cast<int>(std::size(kCageLabels))) return std::nullopt;
  return number;
}

// The next word after white space, when it can be a guest symbol.
std::optional<std::string> referenceSymbol(const std::string& input, std::size_t at) {
  at = skipWhiteSpace(input, at);
  const std::size_t end = std::min(input.find_first_of(kWhiteSpace, at), input.size());
  const std::string word = input.substr(at, end - at);
  if (word.empty() || word.size() > kLongestSymbol || word.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  return word;
}

std::FILE* openScratchStream() {
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) throw std::runtime_error("cannot open a temporary stream");
  return stream;
}

std::string readBack(std::FILE* stream) {
  std::rewind(stream);
  std::string bytes;
  for (int c = std::getc(stream); c != EOF; c = std::getc(stream)) bytes += static_cast<char>(c);
  return bytes;
}

// Runs the dialogue on the input; console receives what it printed.
int runDialogueOn(const std::string& input, std::string& console) {
  std::FILE* in = openScratchStream();
  std::FILE* out = openScratchStream();
  // The input is written and then rewound, so runDialogue reads it from its first byte.
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  const int status = runDialogue(in, out);
  console = readBack(out);
  std::fclose(in);
  std::fclose(out);
  return status;
}

std::string judgeDialogue(const std::string& input, int status, const std::string& console) {
  if (console != expectedConsoleOutput())
    return "the console text is not the menu and both prompts";
  const std::optional<ExpectedFile> file = referenceDialogue(input);
  // A reference file means the dialogue must succeed; no file means it must fail.
  const int expectedStatus = file ? EXIT_SUCCESS : EXIT_FAILURE;
  if (status != expectedStatus) {
    return "exit status " + std::to_string(status) + ", expected " + std::to_string(expectedStatus);
  }
  return judgeFixtureFiles(fixtureDirectory().fixtures, file);
}

}  // namespace

bool isUtf16(const std::string& cage) {
  return cage.rfind("\xFF\xFE", 0) == 0 || cage.rfind("\xFE\xFF", 0) == 0;
}

std::string referenceCopy(const std::string& cage) {
  const std::string kUtf8Mark = "\xEF\xBB\xBF";
  const std::string unmarked = cage.rfind(kUtf8Mark, 0) == 0 ? cage.substr(kUtf8Mark.size()) : cage;
  std::string text;
  // Bytes after the first 0x1A are dropped (all are kept when there is none); each '\n' becomes
  // "\r\n" and a bare '\r' vanishes, so "a\r\nb\rc" gives "a\r\nbc".
  for (const char byte : unmarked.substr(0, unmarked.find('\x1a'))) {
    if (byte == '\n') text += '\r';
    if (byte != '\r') text += byte;
  }
  return text;
}

std::optional<ExpectedFile> referenceDialogue(const std::string& input) {
  std::size_t at = 0;
  const std::optional<int> number = referenceMenuNumber(input, at);
  const std::optional<std::string> symbol = referenceSymbol(input, at);
  if (!number || !symbol) return std::nullopt;
  // Menu numbers start at 1, so number 1 picks the first label.
  const std::string label = kCageLabels[*number - 1];
  return ExpectedFile{label + ".xyz", guestLine(*symbol) + referenceCopy(fixtureCage(label))};
}

std::string checkDialogue(const std::string& input) {
  const FixtureDirectory& directory = fixtureDirectory();
  const InFixtureDirectory inside;
  std::string console;
  const int status = runDialogueOn(input, console);
  const std::string fault = judgeDialogue(input, status, console);
  directory.restore();
  return fault;
}

// The cage bytes go to a file of their own beside the fixtures: a new file
// each time, as rewriting one in place makes some file systems flush it.
std::string checkCopy(const std::string& cage) {
  const FixtureDirectory& directory = fixtureDirectory();
  const InFixtureDirectory inside;
  directory.workspace.writeFile("Input/fuzz.inp", cage);
  // The input cage stays in the directory, so it joins the names a run may leave.
  std::set<std::string> before = directory.fixtures;
  before.insert("Input/fuzz.inp");
  Message message;
  const bool written = writeStructureFile("Input\\fuzz.inp", "fuzz.xyz", kCopyGuest, message);
  std::string fault;
  // A UTF-16 cage must be refused and leave only the fixtures and its input file.
  if (isUtf16(cage)) {
    fault = written ? "a UTF-16 cage was copied" : judgeFixtureFiles(before, std::nullopt);
  } else {
    fault = written
                ? judgeFixtureFiles(
                      before, ExpectedFile{"fuzz.xyz", guestLine(kCopyGuest) + referenceCopy(cage)})
                : std::string("writeStructureFile failed: ") + message.text;
  }
  directory.restore();
  return fault;
}
