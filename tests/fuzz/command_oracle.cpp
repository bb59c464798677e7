// The oracle of the command line: a reference reader of coordinate files and a
// reference parser of argument vectors, written apart from the program's.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "command.h"
#include "elements.h"
#include "fixture_directory.h"
#include "oracle.h"
#include "workspace.h"

namespace {

// Symbol is in standard case, and position holds the x, y and z coordinates in that order.
struct ReferenceAtom {
  std::string symbol;
  double position[3];
};
using ReferenceAtoms = std::vector<ReferenceAtom>;

// The newline is absent because lines are already split at '\n'. Listing '\r' makes the "\r\n"
// line ends work.
const char kBlanks[] = " \t\r\v\f";

// Splits at runs of blanks and skips blanks at either end. For example, " C  1 2\r" gives {"C",
// "1", "2"}. An empty or all-blank line gives no fields.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = line.find_first_not_of(kBlanks);
  while (at != std::string::npos) {
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(kBlanks, end);
  }
  return fields;
}

// A decimal number of at most `largest`, and not so near 0 that a double cannot hold it
// (a digit other than 0 read as less than the smallest normal double).
std::optional<double> referenceNumber(const std::string& text, double largest = 1e6) {
  // The pattern allows an optional sign, digits with an optional point and fraction or a point
  // with digits, and an optional exponent. It admits no inf, nan or hex form.
  static const std::regex number("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
  if (text.size() > 64 || !std::regex_match(text, number)) return std::nullopt;
  const double value = std::strtod(text.c_str(), nullptr);
  const std::size_t exponent = text.find_first_of("eE");
  // Only the part before the exponent is checked for a nonzero digit. So "0e-400" stays zero,
  // while "1e-400", which reads as less than DBL_MIN, is refused.
  const bool nonZero = text.substr(0, exponent).find_first_of("123456789") != std::string::npos;
  // Written as !(<=) so that an overflow to infinity fails the bound along with any value over
  // largest.
  if (!(std::fabs(value) <= largest) || (nonZero && std::fabs(value) < DBL_MIN))
    return std::nullopt;
  return value;
}

// Accepts one or two characters. The first is raised to upper case and the second lowered, by
// ASCII arithmetic, and the result must be an element or X. For example, "nA" gives "Na", while
// "Xx" gives "Xx", which is in no set and is refused.
std::optional<std::string> referenceSymbol(const std::string& text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  std::string symbol = text;
  if (symbol[0] >= 'a' && symbol[0] <= 'z') symbol[0] = static_cast<char>(symbol[0] - 32);
  if (symbol.size() == 2 && symbol[1] >= 'A' && symbol[1] <= 'Z') {
    symbol[1] = static_cast<char>(symbol[1] + 32);
  }
  static const std::set<std::string> symbols = [] {
    std::set<std::string> all(std::begin(kElementSymbols), std::end(kElementSymbols));
    all.insert("X");
    return all;
  }();
  if (symbols.count(symbol) == 0) return std::nullopt;
  return symbol;
}

std::optional<ReferenceAtom> referenceAtom(const std::string& line) {
  const std::vector<std::string> fields = fieldsOf(line);
  // An atom line is exactly a symbol and three coordinates, each within 1e6.
  if (fields.size() != 4) return std::nullopt;
  ReferenceAtom atom;
  const std::optional<std::string> symbol = referenceSymbol(fields[0]);
  if (!symbol) return std::nullopt;
  atom.symbol = *symbol;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<double> value = referenceNumber(fields[axis + 1]);
    if (!value) return std::nullopt;
    atom.position[axis] = *value;
  }
  return atom;
}

bool isEmptyLine(const std::string& line) { return fieldsOf(line).empty(); }

// The atom lines of a coordinate file, or nothing when one is wrong.
std::optional<ReferenceAtoms> referenceAtomLines(std::string text) {
  // A file starting with either two-byte mark is refused whole, while a leading three-byte mark is
  // dropped.
  if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0) return std::nullopt;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  // Everything from the first '\x1A' byte is cut off. When there is none, find gives npos and the
  // whole text stays.
  text = text.substr(0, text.find('\x1A'));
  std::vector<std::string> lines;
  // Lines split at '\n'. A final '\n' adds no empty last line, and a "\r" stays in its line as a
  // blank.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  ReferenceAtoms atoms;
  const std::vector<std::string> first =
      lines.empty() ? std::vector<std::string>{} : fieldsOf(lines[0]);
  // A first line of one field of at most nine digits is a count header. The nine-digit limit keeps
  // std::stoul within range.
  const bool counted = first.size() == 1 && first[0].size() <= 9 &&
                       first[0].find_first_not_of("0123456789") == std::string::npos;
  if (counted) {
    const std::size_t count = std::stoul(first[0]);
    // The count must be at least 1, with the header, the comment line and count atom lines all
    // present. For example, "2\ntitle\nC 0 0 0\nC 1 0 0\n" gives two atoms. Any lines after those
    // must be blank.
    if (count == 0 || lines.size() < count + 2) return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i < 2) continue;
      if (i >= count + 2) {
        if (!isEmptyLine(lines[i])) return std::nullopt;
        continue;
      }
      const std::optional<ReferenceAtom> atom = referenceAtom(lines[i]);
      if (!atom) return std::nullopt;
      atoms.push_back(*atom);
    }
    return atoms;
  }
  // Without a count, every nonblank line must be an atom, and at least one is needed. Either way a
  // returned list is never empty.
  for (const std::string& line : lines) {
    if (isEmptyLine(line)) continue;
    const std::optional<ReferenceAtom> atom = referenceAtom(line);
    if (!atom) return std::nullopt;
    atoms.push_back(*atom);
  }
  if (atoms.empty()) return std::nullopt;
  return atoms;
}

// Whether two of the atoms are closer than 0.5 A: one atom written twice.
bool hasAtomWrittenTwice(const ReferenceAtoms& atoms) {
  // Each pair is compared once (j < i). A distance below 0.5 refuses the file.
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      double squared = 0.0;
      for (int axis = 0; axis < 3; ++axis) {
        const double apart = atoms[i].position[axis] - atoms[j].position[axis];
        squared += apart * apart;
      }
      if (std::sqrt(squared) < 0.5) return true;
    }
  return false;
}

// The atoms of a coordinate file, or nothing when it must be refused.
std::optional<ReferenceAtoms> referenceAtoms(const std::string& text) {
  std::optional<ReferenceAtoms> atoms = referenceAtomLines(text);
  if (atoms && hasAtomWrittenTwice(*atoms)) return std::nullopt;
  return atoms;
}
// Each coordinate is printed with "%f", six decimals after two spaces. A value printing as
// "-0.000000", such as -0.0000001, is written as "  0.000000", so that it matches a zero.
std::string atomLines(const ReferenceAtoms& atoms, const char* lineEnd) {
  std::string text;
  for (const ReferenceAtom& atom : atoms) {
    text += atom.symbol;
    for (const double coordinate : atom.position) {
      char shown[64];
      std::snprintf(shown, sizeof shown, "%f", coordinate);
      text += std::strcmp(shown, "-0.000000") == 0 ? "  0.000000" : std::string("  ") + shown;
    }
    text += lineEnd;
  }
  return text;
}

double dot(const double (&a)[3], const double (&b)[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Takes the mean per axis. The callers pass lists from referenceAtoms, which are never empty, so
// the division never sees zero.
void centroid(const ReferenceAtoms& atoms, double (&centre)[3]) {
  for (int axis = 0; axis < 3; ++axis) {
    double sum = 0.0;
    for (const ReferenceAtom& atom : atoms) sum += atom.position[axis];
    centre[axis] = sum / static_cast<double>(atoms.size());
  }
}

// The closest two atoms may come: three quarters of their covalent radii's sum,
// or 1.5 A where either has no radius (X, Bk to Og).
double referenceClosest(const std::string& a, const std::string& b) {
  const double ra = covalentRadius(a.c_str()), rb = covalentRadius(b.c_str());
  // A radius of 0 or less counts as no radius.
  return ra > 0.0 && rb > 0.0 ? 0.75 * (ra + rb) : 1.5;
}

// The guest fits when every atom is inside the cage (not beyond every cage atom
// along its own direction from the cage's centre) and no closer to any cage atom
// than their elements allow.
bool fits(const ReferenceAtoms& guest, const ReferenceAtoms& cage) {
  double centre[3];
  centroid(cage, centre);
  for (const ReferenceAtom& atom : guest) {
    const double offset[3] = {atom.position[0] - centre[0], atom.position[1] - centre[1],
                              atom.position[2] - centre[2]};
    // An atom exactly at the centre starts as not beyond, so it can never count as outside.
    bool beyondEvery = dot(offset, offset) != 0.0;
    for (const ReferenceAtom& wall : cage) {
      const double out[3] = {wall.position[0] - centre[0], wall.position[1] - centre[1],
                             wall.position[2] - centre[2]};
      const double gap[3] = {atom.position[0] - wall.position[0],
                             atom.position[1] - wall.position[1],
                             atom.position[2] - wall.position[2]};
      if (std::sqrt(dot(gap, gap)) < referenceClosest(atom.symbol, wall.symbol)) return false;
      // The wall atom reaches at least as far as the guest atom along the guest atom's own
      // direction when dot(out, offset) >= |offset|². For example, a guest atom at (2,0,0) and a
      // wall atom at (1e6,0,0) give 2e6 >= 4, so the guest atom is inside.
      if (dot(out, offset) >= dot(offset, offset)) beyondEvery = false;
    }
    if (beyondEvery) return false;
  }
  return true;
}

// The fixture cage a guest file goes into: an octahedron as large as
// coordinates may be, so that most guests fit and some do not.
const char kLargeCage[] =
    "C 1000000 0 0\nC -1000000 0 0\nC 0 1000000 0\nC 0 -1000000 0\nC 0 0 1000000\n"
    "C 0 0 -1000000\n";

// A cage-only run writes the atom count, the comment line naming fuzz.xyz, and the atoms with "\n"
// line ends.
std::optional<ExpectedFile> referenceCageRun(const std::string& cageFile) {
  const std::optional<ReferenceAtoms> atoms = referenceAtoms(cageFile);
  if (!atoms) return std::nullopt;
  return ExpectedFile{"out.xyz", std::to_string(atoms->size()) + "\nfuzz, cage from fuzz.xyz\n" +
                                     atomLines(*atoms, "\n")};
}

std::optional<ExpectedFile> referenceGuestRun(const std::string& guestFile) {
  std::optional<ReferenceAtoms> guest = referenceAtoms(guestFile);
  // kLargeCage always parses (six valid atoms, far apart), so the dereference holds.
  const ReferenceAtoms cage = *referenceAtoms(kLargeCage);
  if (!guest) return std::nullopt;
  double centre[3];
  centroid(*guest, centre);
  // The guest is shifted so that its centroid lands on the origin, which is the large cage's
  // centre.
  for (ReferenceAtom& atom : *guest) {
    for (int axis = 0; axis < 3; ++axis) atom.position[axis] += 0.0 - centre[axis];
  }
  if (!fits(*guest, cage)) return std::nullopt;
  // The block format with a guest writes the guest's lines first, then the cage's, each ending in
  // "\r\n".
  return ExpectedFile{"out.xyz", atomLines(*guest, "\r\n") + atomLines(cage, "\r\n")};
}

// Runs the command line on the options in the fixture directory and judges the
// one file it may write.
std::string checkRun(const Options& options, const std::optional<ExpectedFile>& expected) {
  // The listing is taken before the run so that the judge can tell whether only the expected file
  // was added.
  const std::set<std::string> before = fixtureDirectory().workspace.listing();
  const int status = runCommand(options);
  const int expectedStatus = expected ? EXIT_SUCCESS : EXIT_FAILURE;
  if (status != expectedStatus) {
    return "exit status " + std::to_string(status) + ", expected " + std::to_string(expectedStatus);
  }
  return judgeFixtureFiles(before, expected);
}

// Each default is what a command line gives when it names only a cage.
struct ReferenceOptions {
  Action action = Action::kBuild;
  std::vector<std::string> names;
  std::optional<std::string> output;
  std::optional<std::vector<double>> at;
  AtomFormat format = AtomFormat::kXyz;
  bool align = false;
  std::vector<std::vector<double>> turns;  // an axis's three numbers, then degrees
  long orientations = 0;
  int listAtoms = 0;
  bool isolatedPentagons = false;
};

// "C84": a size whose isomers --list lists, or nothing.
std::optional<int> referenceListSize(const std::string& word) {
  if (word.size() < 2 || (word[0] != 'C' && word[0] != 'c') ||
      word.find_first_not_of("0123456789", 1) != std::string::npos)
    return std::nullopt;
  // Zeros after the C are skipped, and at most three significant digits remain. The size must be
  // even, from 20 to 378, and not 22. For example, "C084" gives 84, while "C22" and "C0" are
  // refused.
  const std::size_t significant = word.find_first_not_of('0', 1);
  if (significant == std::string::npos || word.size() - significant > 3) return std::nullopt;
  const int atoms = std::stoi(word.substr(significant));
  if (atoms < 20 || atoms > 378 || atoms % 2 != 0 || atoms == 22) return std::nullopt;
  return atoms;
}

// "x,30" or "1,1,0,45", the axis not 0: the axis and the angle, or nothing.
std::optional<std::vector<double>> referenceTurn(const std::string& text) {
  std::string numbers = text;
  std::vector<double> turn;
  // The lettered form "x,30" gives a unit axis, and then exactly one number may follow.
  if (text.size() > 2 && (text[0] == 'x' || text[0] == 'y' || text[0] == 'z') && text[1] == ',') {
    turn = {text[0] == 'x' ? 1.0 : 0.0, text[0] == 'y' ? 1.0 : 0.0, text[0] == 'z' ? 1.0 : 0.0};
    numbers = text.substr(2);
    if (numbers.find(',') != std::string::npos) return std::nullopt;
  }
  // The axis's components may be of any size, the angle is within 1e6 degrees.
  const bool lettered = !turn.empty();
  for (std::size_t at = 0;;) {
    const std::size_t comma = numbers.find(',', at);
    // A number is the angle when the axis is lettered or three components are already read. The
    // angle is bounded by 1e6, while axis components are bounded only by DBL_MAX.
    const bool angle = lettered || turn.size() == 3;
    const std::optional<double> value = referenceNumber(
        numbers.substr(at, comma == std::string::npos ? comma : comma - at), angle ? 1e6 : DBL_MAX);
    if (!value) return std::nullopt;
    turn.push_back(*value);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  // Exactly four numbers are needed, and the axis may not be all zeros, so "1,0,45" and "0,0,0,45"
  // are refused.
  if (turn.size() != 4 || (turn[0] == 0.0 && turn[1] == 0.0 && turn[2] == 0.0)) {
    return std::nullopt;
  }
  return turn;
}

std::optional<std::vector<double>> referencePoint(const std::string& text) {
  std::vector<double> point;
  std::size_t at = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // The third number takes the rest of the text, so "1,2,3,4" hands "3,4" to referenceNumber,
    // which refuses it.
    const std::size_t comma = axis < 2 ? text.find(',', at) : text.size();
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<double> value = referenceNumber(text.substr(at, comma - at));
    if (!value) return std::nullopt;
    point.push_back(*value);
    at = comma + 1;
  }
  return point;
}

// What a command line asks for, or nothing when it must be refused.
std::optional<ReferenceOptions> referenceParse(const std::vector<std::string>& words) {
  ReferenceOptions options;
  bool help = false, version = false, list = false, ended = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only the first "--" ends the options. Every later word, a second "--" included, is a name.
    if (!ended && word == "--") {
      ended = true;
      continue;
    }
    // A word is a name unless it is "/?" or starts with '-' and is longer than one character, so
    // "-" is a name. A third name refuses the command line.
    if (ended || !((word.size() > 1 && word[0] == '-') || word == "/?")) {
      if (options.names.size() == 2) return std::nullopt;
      options.names.push_back(word);
      continue;
    }
    if (word == "--help" || word == "-h" || word == "/?") {
      help = true;
      continue;
    }
    if (word == "--version" || word == "--list") {
      (word == "--list" ? list : version) = true;
      continue;
    }
    if (word == "--align") {
      options.align = true;
      continue;
    }
    if (word == "--ipr") {
      options.isolatedPentagons = true;
      continue;
    }
    // Long options may take their value after '='; -o only as the next word.
    const std::size_t equals = word.find('=');
    // For "-o" the name is the whole word, so "-o=x" matches no option and is refused.
    const std::string name = word.rfind("--", 0) == 0 ? word.substr(0, equals) : word;
    if (name != "-o" && name != "--at" && name != "--output" && name != "--format" &&
        name != "--rotate" && name != "--orientations") {
      return std::nullopt;
    }
    std::string value;
    // A long option with '=' takes the rest of the word, which may be empty. Otherwise the next
    // word is consumed, even when it starts with '-'.
    if (name != "-o" && equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      value = words[++i];
    } else {
      return std::nullopt;
    }
    if (name == "--at") {
      options.at = referencePoint(value);
      if (!options.at) return std::nullopt;
    } else if (name == "--rotate") {
      const std::optional<std::vector<double>> turn = referenceTurn(value);
      // At most 16 turns are taken. A seventeenth refuses the command line.
      if (!turn || options.turns.size() == 16) return std::nullopt;
      options.turns.push_back(*turn);
    } else if (name == "--orientations") {
      // Only digits are allowed. Leading zeros are skipped, and at most five significant digits
      // are left for 1 to 10000. For example, "00042" gives 42, while "0" and "000" are refused.
      const std::size_t significant = value.find_first_not_of('0');
      if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
          significant == std::string::npos || value.size() - significant > 5) {
        return std::nullopt;
      }
      options.orientations = std::stol(value.substr(significant));
      if (options.orientations < 1 || options.orientations > 10000) return std::nullopt;
    } else if (name == "--format") {
      if (value != "xyz" && value != "block") return std::nullopt;
      options.format = value == "xyz" ? AtomFormat::kXyz : AtomFormat::kBlock;
    } else {
      if (value.empty()) return std::nullopt;
      options.output = value;
      // The value "-" leaves output unset, which stands for standard output.
      if (value == "-") options.output.reset();  // standard output
    }
  }
  // Help wins over version, and either wins over --list. Any names or other options then go
  // unchecked.
  if (help || version) {
    options.action = help ? Action::kHelp : Action::kVersion;
  } else if (list) {
    // Nothing, or a size (then --ipr may go with it).
    if (options.names.size() > 1 || (options.names.empty() && options.isolatedPentagons))
      return std::nullopt;
    if (options.names.size() == 1) {
      const std::optional<int> atoms = referenceListSize(options.names[0]);
      if (!atoms) return std::nullopt;
      options.listAtoms = *atoms;
    }
    options.action = Action::kList;
  } else if (options.isolatedPentagons || options.names.empty()) {
    return std::nullopt;
  } else if (options.names.size() == 2 && options.names[0] == "-" && options.names[1] == "-") {
    return std::nullopt;  // standard input is read once
  } else if (options.align || !options.turns.empty() || options.orientations > 0) {
    // Only a guest of several atoms is turned: not an element, not none.
    if (options.names.size() < 2 || referenceSymbol(options.names[1])) return std::nullopt;
    if (options.orientations > 0 && options.format == AtomFormat::kBlock) return std::nullopt;
  }
  return options;
}

std::string text(const char* value) { return value == nullptr ? "(none)" : value; }

// Splits the fuzz input at NUL bytes into at most eight words, so adjacent NULs give an empty
// word. Every word, the first included, is read as an argument by the reference.
std::string checkParse(const std::string& input) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at <= input.size() && words.size() < 8;) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    words.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  Options options;
  Message message;
  const bool parsed =
      parseArguments(static_cast<int>(arguments.size()), arguments.data(), options, message);
  const std::optional<ReferenceOptions> expected = referenceParse(words);
  if (parsed != expected.has_value()) {
    return parsed ? "a wrong command line was taken" : std::string("refused: ") + message.text;
  }
  // Both sides refused, so the only requirement left is that the refusal carries a message.
  if (!parsed) return std::strlen(message.text) > 0 ? "" : "a refusal without a message";
  if (options.action != expected->action) return "another action";
  if (options.action == Action::kList && (options.listAtoms != expected->listAtoms ||
                                          options.isolatedPentagons != expected->isolatedPentagons))
    return "another list";
  // Only a build has further fields to compare. Help, version and a matching list are done.
  if (options.action != Action::kBuild) return "";
  const std::string guest = expected->names.size() > 1 ? expected->names[1] : "(none)";
  if (text(options.cage) != expected->names[0] || text(options.guest) != guest ||
      text(options.output) != expected->output.value_or("(none)") ||
      options.format != expected->format || options.placed != expected->at.has_value()) {
    return "the options differ from what the words ask for";
  }
  // The point is compared exactly, coordinate by coordinate.
  if (options.placed && (options.at.x != (*expected->at)[0] || options.at.y != (*expected->at)[1] ||
                         options.at.z != (*expected->at)[2])) {
    return "another point for --at";
  }
  if (options.align != expected->align || options.orientations != expected->orientations ||
      options.turnCount != static_cast<int>(expected->turns.size())) {
    return "another turn of the guest";
  }
  for (int i = 0; i < options.turnCount; ++i) {
    const Turn& turn = options.turns[i];
    const std::vector<double>& reference = expected->turns[static_cast<std::size_t>(i)];
    if (turn.axis.x != reference[0] || turn.axis.y != reference[1] || turn.axis.z != reference[2] ||
        turn.degrees != reference[3]) {
      return "another --rotate";
    }
  }
  return "";
}

}  // namespace

// The first byte modulo 3 picks the mode, and the rest is the content. Mode 2 checks parsing. Mode
// 0 runs the content as a cage file. Mode 1 runs it as a guest inside the large cage in block
// format. An empty input checks nothing.
std::string checkCommand(const std::string& input) {
  if (input.empty()) return "";
  const std::string rest = input.substr(1);
  const int mode = static_cast<unsigned char>(input[0]) % 3;
  if (mode == 2) return checkParse(rest);
  const FixtureDirectory& directory = fixtureDirectory();
  const InFixtureDirectory inside;
  Options options;
  options.output = "out.xyz";
  std::optional<ExpectedFile> expected;
  if (mode == 0) {
    directory.workspace.writeFile("fuzz.xyz", rest);
    options.cage = "fuzz.xyz";
    expected = referenceCageRun(rest);
  } else {
    directory.workspace.writeFile("large.xyz", kLargeCage);
    directory.workspace.writeFile("fuzz.xyz", rest);
    options.cage = "large.xyz";
    options.guest = "fuzz.xyz";
    options.format = AtomFormat::kBlock;
    expected = referenceGuestRun(rest);
  }
  const std::string fault = checkRun(options, expected);
  // restore is called after judging and before returning, whatever the verdict.
  directory.restore();
  return fault;
}
