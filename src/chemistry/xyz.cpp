// Atoms read from XYZ files and coordinate blocks, and written as either.
#include "xyz.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "six_decimals.h"
#include "text_conversion.h"

namespace {

constexpr unsigned char kEndOfText = 0x1A;  // Ctrl-Z ends a text file on Windows
// The longest number a coordinate is written with, digits of an exponent included.
constexpr std::size_t kLongestNumber = 64;
// The longest line a text may have: far more than an atom line or a title needs.
constexpr std::size_t kLongestLine = std::size_t{1} << 16;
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
    const NumberReading reading =
        readNumber(field.begin, field.length, kLargestCoordinate, *coordinates[axis]);
    if (reading != NumberReading::kRead) {
      quote(field.begin, field.length, quoted);
      if (reading == NumberReading::kNotANumber) {
        setMessage(message, "%s:%lu: '%s' is not a coordinate in Angstrom", name,
                   printedCount(line.number), quoted);
      } else {
        setMessage(message, "%s:%lu: '%s' %s", name, printedCount(line.number), quoted,
                   outOfRange(reading, kLargestCoordinate, "Angstrom").c_str());
      }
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

// The atoms of a text, taken a line at a time as the text arrives: a standard XYZ file
// (a count, a title, exactly that many atoms, then only empty lines) when the first line
// is a count, else a bare block (every line that is not empty is an atom).
class AtomReader {
public:
  AtomReader(const char* name, Atoms& atoms, Message& message)
      : name_(name), atoms_(atoms), message_(message) {}

  // Takes the next line; false when the text is wrong there.
  bool take(const Line& line) {
    switch (part_) {
      case Part::kFirstLine:
        if (readAtomCount(line, counted_)) return takeCount();
        part_ = Part::kBlock;
        return takeBlockLine(line);
      case Part::kTitle:  // whatever it says
        part_ = Part::kCountedAtoms;
        return true;
      case Part::kCountedAtoms:
        if (!takeAtom(line)) return false;
        if (read_ == counted_) part_ = Part::kAfterAtoms;
        return true;
      case Part::kAfterAtoms:
        if (isEmpty(line)) return true;
        return fail("%s:%lu: more lines than the %lu atoms its first line counts", name_,
                    printedCount(line.number), printedCount(counted_));
      case Part::kBlock:
        return takeBlockLine(line);
    }
    return false;
  }

  // The text has ended after `lines` lines; false when atoms are missing.
  bool finish(std::size_t lines) {
    if (part_ == Part::kTitle || part_ == Part::kCountedAtoms)
      return fail("%s:%lu: the file ends after %lu of the %lu atoms its first line counts", name_,
                  printedCount(lines), printedCount(read_), printedCount(counted_));
    if (read_ == 0 && part_ != Part::kAfterAtoms) return fail("%s: no atoms", name_);
    return true;
  }

private:
  enum class Part { kFirstLine, kTitle, kCountedAtoms, kAfterAtoms, kBlock };

#if defined(__GNUC__)
  __attribute__((format(printf, 2, 3)))
#endif
  bool
  fail(const char* format, ...);

  bool takeCount() {
    if (counted_ == 0) return fail("%s:1: the atom count is 0", name_);
    if (counted_ > kMostAtoms)
      return fail("%s:1: the atom count is %lu, more than the %lu atoms a structure may have",
                  name_, printedCount(counted_), printedCount(kMostAtoms));
    part_ = Part::kTitle;
    return true;
  }

  bool takeBlockLine(const Line& line) { return isEmpty(line) || takeAtom(line); }

  bool takeAtom(const Line& line) {
    if (read_ == kMostAtoms)
      return fail("%s:%lu: more than the %lu atoms a structure may have", name_,
                  printedCount(line.number), printedCount(kMostAtoms));
    Atom atom;
    if (!readAtomLine(line, name_, atom, message_)) return false;
    atoms_.push_back(atom);
    ++read_;
    return true;
  }

  const char* name_;
  Atoms& atoms_;
  Message& message_;
  Part part_ = Part::kFirstLine;
  std::size_t counted_ = 0;  // the first line's count, in a standard XYZ file
  std::size_t read_ = 0;
};

bool AtomReader::fail(const char* format, ...) {
  char text[kMessageSize];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  setMessage(message_, "%s", text);
  return false;
}

// Text arriving in pieces, made into lines for an AtomReader: a UTF-8 byte-order mark at
// the start is skipped, a UTF-16 text refused, and a byte 0x1A ends the text.
class AtomText {
public:
  AtomText(const char* name, Atoms& atoms, Message& message)
      : name_(name), message_(message), reader_(name, atoms, message) {}

  // Takes the next `size` bytes; false when the text is wrong (message says why).
  bool feed(const char* bytes, std::size_t size) {
    if (ended_) return true;
    const void* endOfText = size == 0 ? nullptr : std::memchr(bytes, kEndOfText, size);
    if (endOfText != nullptr) {
      size = static_cast<std::size_t>(static_cast<const char*>(endOfText) - bytes);
      ended_ = true;
    }
    if (!started_) {
      // The marks are read from the first three bytes, which may come in pieces.
      pending_.append(bytes, size);
      if (pending_.size() < 3 && !ended_) return true;
      return start();
    }
    return takeLines(bytes, size);
  }

  // The text has ended; false when it is wrong or incomplete.
  bool finish() {
    if (!started_ && !start()) return false;
    if (!pending_.empty() && !takeLine(pending_.data(), pending_.data() + pending_.size()))
      return false;
    return reader_.finish(lines_);
  }

  bool ended() const { return ended_; }

private:
  bool start() {
    started_ = true;
    const TextStart start =
        textStartOf(reinterpret_cast<const unsigned char*>(pending_.data()), pending_.size());
    if (start.isUtf16) {
      setMessage(message_, "%s: %s", name_, kUtf16Refusal);
      return false;
    }
    std::string text = pending_.substr(start.markLength);
    pending_.clear();
    return takeLines(text.data(), text.size());
  }

  // The lines that end in the bytes; the rest waits for more.
  bool takeLines(const char* bytes, std::size_t size) {
    const char* end = bytes + size;
    for (const char* at = bytes; at != end;) {
      const void* lineFeed = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
      if (lineFeed == nullptr) {
        pending_.append(at, end);
        if (pending_.size() <= kLongestLine) return true;
        setMessage(message_, "%s:%lu: a line of more than %lu bytes", name_,
                   printedCount(lines_ + 1), printedCount(kLongestLine));
        return false;
      }
      const char* lineEnd = static_cast<const char*>(lineFeed);
      bool taken;
      if (pending_.empty()) {
        taken = takeLine(at, lineEnd);
      } else {
        pending_.append(at, lineEnd);
        taken = takeLine(pending_.data(), pending_.data() + pending_.size());
        pending_.clear();
      }
      if (!taken) return false;
      at = lineEnd + 1;
    }
    return true;
  }

  bool takeLine(const char* begin, const char* end) { return reader_.take({begin, end, ++lines_}); }

  const char* name_;
  Message& message_;
  AtomReader reader_;
  std::string pending_;  // a line not yet ended, or the first bytes
  std::size_t lines_ = 0;
  bool started_ = false;
  bool ended_ = false;  // at a byte 0x1A
};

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

NumberReading readNumber(const char* text, std::size_t length, double largest, double& value) {
  if (length == 0 || length > kLongestNumber) return NumberReading::kNotANumber;
  std::size_t at = 0;
  const bool negative = text[at] == '-';
  if (text[at] == '+' || text[at] == '-') ++at;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  bool nonZero = false;
  long long mantissa = 0;  // the digits as one integer, while they fit exactly
  auto takeDigit = [&](char digit) {
    if (digits < kExactDigits) mantissa = mantissa * 10 + (digit - '0');
    nonZero = nonZero || digit != '0';
    ++digits;
  };
  for (; at < length && isDigit(text[at]); ++at) takeDigit(text[at]);
  if (at < length && text[at] == '.') {
    for (++at; at < length && isDigit(text[at]); ++at, ++decimals) takeDigit(text[at]);
  }
  if (digits == 0) return NumberReading::kNotANumber;
  auto within = [&] {
    return std::fabs(value) <= largest ? NumberReading::kRead : NumberReading::kTooLarge;
  };
  if (at == length && digits <= kExactDigits) {
    value = exactDecimal(mantissa, decimals);
    if (negative) value = -value;  // "-0" too is read as strtod reads it
    return within();
  }
  if (at < length && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < length && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    for (; at < length && isDigit(text[at]); ++at) ++exponentDigits;
    if (exponentDigits == 0) return NumberReading::kNotANumber;
  }
  if (at != length) return NumberReading::kNotANumber;
  char number[kLongestNumber + 1];
  std::memcpy(number, text, length);
  number[length] = '\0';
  value = std::strtod(number, nullptr);  // the "C" locale: the program never sets another
  // Below the smallest normal double, digits are lost, down to 0 itself.
  if (nonZero && std::fabs(value) < DBL_MIN) return NumberReading::kTooSmall;
  return within();
}

std::string outOfRange(NumberReading reading, double largest, const char* unit) {
  if (reading == NumberReading::kTooSmall)
    return "is too near 0 to be held as a number (below 2.2e-308): write 0";
  char words[96];
  std::snprintf(words, sizeof words, "lies beyond %g%s%s, the largest allowed", largest,
                unit[0] != '\0' ? " " : "", unit);
  return words;
}

bool readCoordinate(const char* text, std::size_t length, double& value) {
  return readNumber(text, length, kLargestCoordinate, value) == NumberReading::kRead;
}

bool readAtoms(const unsigned char* text, std::size_t size, const char* name, Atoms& atoms,
               Message& message) {
  AtomText reader(name, atoms, message);
  return reader.feed(reinterpret_cast<const char*>(text), size) && reader.finish();
}

bool readAtomFile(int file, const char* name, Atoms& atoms, Message& message) {
  AtomText reader(name, atoms, message);
  char block[1 << 16];
  while (!reader.ended()) {
    const std::ptrdiff_t count =
        readBlock(file, reinterpret_cast<unsigned char*>(block), sizeof block);
    if (count < 0) {
      setFileMessage(message, name, errno);
      return false;
    }
    if (count == 0) break;
    if (!reader.feed(block, static_cast<std::size_t>(count))) return false;
  }
  return reader.finish();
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
