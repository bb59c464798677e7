// Atoms read from XYZ files and coordinate blocks, and written as either.
#include "xyz.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "six_decimals.h"
#include "text_conversion.h"

namespace {

constexpr unsigned char kEndOfText = 0x1A;  // Ctrl-Z ends a text file on Windows
// The longest number a coordinate is written with, digits of an exponent included.
constexpr std::size_t kLongestNumber = 64;
// What a message quotes of a line it refuses.
constexpr std::size_t kQuotedLength = 60;

struct Field {
  const char* begin;
  std::size_t length;
};

struct Line {
  const char* begin;
  const char* end;
  std::size_t number;  // counted from 1
};

// Blank, tab, CR, vertical tab and form feed, tested in one step.
constexpr unsigned long long kBlanks =
    1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\v' | 1ull << '\f';
bool isBlank(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte <= ' ' && (kBlanks >> byte & 1) != 0;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The lines of a text, one at a time.
class Lines {
public:
  Lines(const char* begin, const char* end) : next_(begin), end_(end) {}

  bool next(Line& line) {
    if (next_ == end_) return false;
    const void* lineFeed = std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_));
    line.begin = next_;
    line.end = lineFeed == nullptr ? end_ : static_cast<const char*>(lineFeed);
    line.number = ++number_;
    next_ = lineFeed == nullptr ? end_ : line.end + 1;
    return true;
  }

  std::size_t number() const { return number_; }

private:
  const char* next_;
  const char* end_;
  std::size_t number_ = 0;
};

// Splits a line at white space into fields; counts them all but keeps the first
// kKept.
constexpr std::size_t kKept = 4;
std::size_t splitFields(const Line& line, Field (&fields)[kKept]) {
  std::size_t count = 0;
  const char* c = line.begin;
  for (;;) {
    while (c != line.end && isBlank(*c)) ++c;
    if (c == line.end) return count;
    const char* begin = c;
    while (c != line.end && !isBlank(*c)) ++c;
    if (count < kKept) fields[count] = {begin, static_cast<std::size_t>(c - begin)};
    ++count;
  }
}

// The text quoted in a message: printable ASCII, other bytes as '?', cut short.
void quote(const char* begin, std::size_t length, char (&quoted)[kQuotedLength + 4]) {
  const std::size_t shown = length < kQuotedLength ? length : kQuotedLength;
  for (std::size_t i = 0; i < shown; ++i) {
    const char c = begin[i];
    quoted[i] = c >= ' ' && c <= '~' ? c : '?';
  }
  std::strcpy(quoted + shown, length > shown ? "..." : "");
}

bool readAtomLine(const Line& line, const char* name, Atom& atom, Message& message) {
  Field fields[kKept];
  const std::size_t count = splitFields(line, fields);
  char quoted[kQuotedLength + 4];
  if (count != 4) {
    quote(line.begin, static_cast<std::size_t>(line.end - line.begin), quoted);
    setMessage(message, "%s:%lu: expected 'Symbol x y z', found '%s'", name,
               printedCount(line.number), quoted);
    return false;
  }
  if (!standardAtomSymbol(fields[0].begin, fields[0].length, atom.symbol)) {
    quote(fields[0].begin, fields[0].length, quoted);
    setMessage(message, "%s:%lu: '%s' is not an element symbol (H to Og) or X", name,
               printedCount(line.number), quoted);
    return false;
  }
  double* coordinates[] = {&atom.position.x, &atom.position.y, &atom.position.z};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const Field& field = fields[axis + 1];
    if (!readCoordinate(field.begin, field.length, *coordinates[axis])) {
      quote(field.begin, field.length, quoted);
      setMessage(message, "%s:%lu: '%s' is not a coordinate in Angstrom", name,
                 printedCount(line.number), quoted);
      return false;
    }
  }
  return true;
}

bool isEmpty(const Line& line) {
  Field fields[kKept];
  return splitFields(line, fields) == 0;
}

// The atom count of a standard XYZ file's first line, if that is what it holds.
bool readAtomCount(const Line& line, std::size_t& count) {
  Field fields[kKept];
  if (splitFields(line, fields) != 1 || fields[0].length > 9) return false;
  count = 0;
  for (std::size_t i = 0; i < fields[0].length; ++i) {
    if (!isDigit(fields[0].begin[i])) return false;
    count = count * 10 + static_cast<std::size_t>(fields[0].begin[i] - '0');
  }
  return true;
}

// The atoms of a standard XYZ file after its count line: the title, then
// exactly count atom lines; only empty lines may follow.
bool readCountedAtoms(Lines& lines, std::size_t count, const char* name, Atoms& atoms,
                      Message& message) {
  Line line;
  if (count == 0) {
    setMessage(message, "%s:1: the atom count is 0", name);
    return false;
  }
  lines.next(line);  // the title, whatever it says
  for (std::size_t read = 0; read < count; ++read) {
    if (!lines.next(line)) {
      setMessage(message, "%s:%lu: the file ends after %lu of the %lu atoms its first line counts",
                 name, printedCount(lines.number()), printedCount(read), printedCount(count));
      return false;
    }
    Atom atom;
    if (!readAtomLine(line, name, atom, message)) return false;
    atoms.push_back(atom);
  }
  while (lines.next(line)) {
    if (!isEmpty(line)) {
      setMessage(message, "%s:%lu: more lines than the %lu atoms its first line counts", name,
                 printedCount(line.number), printedCount(count));
      return false;
    }
  }
  return true;
}

// The atoms of a bare block: every line that is not empty.
bool readBlockAtoms(Lines& lines, const char* name, Atoms& atoms, Message& message) {
  Line line;
  while (lines.next(line)) {
    if (isEmpty(line)) continue;
    Atom atom;
    if (!readAtomLine(line, name, atom, message)) return false;
    atoms.push_back(atom);
  }
  if (atoms.size() == 0) {
    setMessage(message, "%s: no atoms", name);
    return false;
  }
  return true;
}

// Numbers of up to this many digits are read without strtod: the digits make
// an integer below 2^53 and the power of ten dividing it is exact too, so one
// correctly rounded division gives the double nearest the decimal, as strtod does.
constexpr std::size_t kExactDigits = 15;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double exactDecimal(long long mantissa, std::size_t decimals) {
  return static_cast<double>(mantissa) / kPowersOfTen[decimals];
}

// Writes value as "%f" does, six decimals, at out (room for 32 bytes); returns
// the end. A value that is the double nearest a whole number of millionths, as
// every coordinate read from six decimals is, prints from that number, which
// is what "%f" prints for it; any other value goes through snprintf.
char* putCoordinate(double value, char* out) {
  const double millionths = value * 1e6;  // within kLargestCoordinate: below 2^53
  const long long whole = static_cast<long long>(millionths + (millionths < 0 ? -0.5 : 0.5));
  if (exactDecimal(whole, 6) != value) {
    return out + std::snprintf(out, 32, "%f", value);
  }
  const unsigned long long magnitude = static_cast<unsigned long long>(whole < 0 ? -whole : whole);
  unsigned units = static_cast<unsigned>(magnitude / 1000000);  // at most kLargestCoordinate
  const unsigned decimals = static_cast<unsigned>(magnitude % 1000000);
  if (whole < 0) *out++ = '-';
  char digits[8];
  int count = 0;
  do digits[count++] = static_cast<char>('0' + units % 10);
  while ((units /= 10) > 0);
  while (count > 0) *out++ = digits[--count];
  *out++ = '.';
  const unsigned places[] = {100000, 10000, 1000, 100, 10, 1};
  for (const unsigned place : places) *out++ = static_cast<char>('0' + decimals / place % 10);
  return out;
}

// Copies the NUL-terminated text to out; returns the end.
char* put(const char* text, char* out) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

void appendText(const char* line, std::size_t length, Bytes& text) {
  text.insert(text.end(), line, line + length);
}

}  // namespace

bool readCoordinate(const char* text, std::size_t length, double& value) {
  if (length == 0 || length > kLongestNumber) return false;
  std::size_t at = 0;
  const bool negative = text[at] == '-';
  if (text[at] == '+' || text[at] == '-') ++at;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  long long mantissa = 0;  // the digits as one integer, while they fit exactly
  auto takeDigit = [&](char digit) {
    if (digits < kExactDigits) mantissa = mantissa * 10 + (digit - '0');
    ++digits;
  };
  for (; at < length && isDigit(text[at]); ++at) takeDigit(text[at]);
  if (at < length && text[at] == '.') {
    for (++at; at < length && isDigit(text[at]); ++at, ++decimals) takeDigit(text[at]);
  }
  if (digits == 0) return false;
  if (at == length && digits <= kExactDigits) {
    value = exactDecimal(mantissa, decimals);
    if (negative) value = -value;  // "-0" too is read as strtod reads it
    return std::fabs(value) <= kLargestCoordinate;
  }
  if (at < length && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < length && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    for (; at < length && isDigit(text[at]); ++at) ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (at != length) return false;
  char number[kLongestNumber + 1];
  std::memcpy(number, text, length);
  number[length] = '\0';
  value = std::strtod(number, nullptr);  // the "C" locale: the program never sets another
  return std::fabs(value) <= kLargestCoordinate;
}

bool readAtoms(const unsigned char* text, std::size_t size, const char* name, Atoms& atoms,
               Message& message) {
  const TextStart start = textStartOf(text, size);
  if (start.isUtf16) {
    setMessage(message, "%s: %s", name, kUtf16Refusal);
    return false;
  }
  text += start.markLength;
  size -= start.markLength;
  // An empty file may have no bytes at all to point at.
  const void* endOfText = size == 0 ? nullptr : std::memchr(text, kEndOfText, size);
  if (endOfText != nullptr) {
    size = static_cast<std::size_t>(static_cast<const unsigned char*>(endOfText) - text);
  }
  const char* begin = reinterpret_cast<const char*>(text);
  Lines lines(begin, begin + size);
  Line first;
  std::size_t count = 0;
  if (lines.next(first) && readAtomCount(first, count)) {
    return readCountedAtoms(lines, count, name, atoms, message);
  }
  Lines block(begin, begin + size);
  return readBlockAtoms(block, name, atoms, message);
}

void appendAtomText(AtomFormat format, const char* title, const Atoms& atoms, Bytes& text) {
  const char* lineEnd = format == AtomFormat::kXyz ? "\n" : "\r\n";
  // Room for a symbol, three coordinates of kLargestCoordinate and the separators.
  char line[128];
  if (format == AtomFormat::kXyz) {
    const int count = std::snprintf(line, sizeof line, "%lu\n", printedCount(atoms.size()));
    appendText(line, static_cast<std::size_t>(count), text);
    appendText(title, std::strlen(title), text);
    text.push_back('\n');
  }
  for (const Atom& atom : atoms) {
    char* end = put(atom.symbol, line);
    for (const double value : {atom.position.x, atom.position.y, atom.position.z}) {
      end = putCoordinate(withoutNegativeZero(value), put("  ", end));
    }
    end = put(lineEnd, end);
    appendText(line, static_cast<std::size_t>(end - line), text);
  }
}
