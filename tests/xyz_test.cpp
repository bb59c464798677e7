/*
 * Tests the text reading and writing declared in xyz.h: readCoordinate on single numbers,
 * readAtoms on bytes held in memory, readAtomFile on a pipe fed in pieces, and appendAtomText in
 * its two formats. Accepted and refused cases run as parameterized tables, and every refusal is
 * checked word for word against the message it gives. Written text is read back to check that
 * values survive the trip. Large seeded random samples then compare the writer with what printf's
 * "%f" gives and the coordinate reader with what strtod gives, to the last bit.
 */
#include "xyz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "case_name.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

// Collects everything readAtoms hands back, so that one readText call fills the result, the atoms
// and any message together.
struct Read {
  bool ok;
  Atoms atoms;
  Message message;
};

// Every call passes the file name "cage.xyz", which is why each expected refusal message begins
// with it.
void readText(const std::string& text, Read& read) {
  read.ok = readAtoms(reinterpret_cast<const unsigned char*>(text.data()), text.size(), "cage.xyz",
                      read.atoms, read.message);
}

// appendAtomText appends to a fresh, empty Bytes, so the string holds exactly the text of this one
// call.
std::string textOf(AtomFormat format, const char* title, const Atoms& atoms) {
  Bytes bytes;
  appendAtomText(format, title, atoms, bytes);
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

struct CoordinateCase {
  const char* name;
  const char* text;
  bool ok;
  double value;
};

class Coordinates : public testing::TestWithParam<CoordinateCase> {};

// The value is compared only for accepted text; for refused text only the false result is checked.
TEST_P(Coordinates, AreDecimalNumbersWithinRange) {
  const CoordinateCase& c = GetParam();
  double value = 0.0;
  ASSERT_EQ(readCoordinate(c.text, std::strlen(c.text), value), c.ok) << c.text;
  if (c.ok) {
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// 1e6 is accepted and 1.000001e6 is refused, so the bound is inclusive. Thirty-odd digits after
// the point are still read, while the 23-digit integer is refused for its size, not for having too
// many digits.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Coordinates,
    testing::Values(
        CoordinateCase{"SixDecimals", "-0.729000", true, -0.729},
        CoordinateCase{"Integer", "3", true, 3.0}, CoordinateCase{"PlusSign", "+1.5", true, 1.5},
        CoordinateCase{"LeadingPoint", ".5", true, 0.5},
        CoordinateCase{"TrailingPoint", "2.", true, 2.0},
        CoordinateCase{"Exponent", "1.9E-1", true, 0.19},
        CoordinateCase{"LargestAllowed", "1e6", true, 1e6},
        CoordinateCase{"ManyDigits", "0.0000000000000000000000000000001234567891", true,
                       1.234567891e-31},
        CoordinateCase{"ManyDigitsBeyondTheRange", "66666666666666666666666", false, 0},
        CoordinateCase{"BeyondTheRange", "1.000001e6", false, 0},
        CoordinateCase{"Empty", "", false, 0}, CoordinateCase{"Sign", "-", false, 0},
        CoordinateCase{"Point", ".", false, 0},
        CoordinateCase{"ExponentWithoutDigits", "1e", false, 0},
        CoordinateCase{"Hexadecimal", "0x1p3", false, 0},
        CoordinateCase{"Infinity", "inf", false, 0}, CoordinateCase{"NotANumber", "nan", false, 0},
        CoordinateCase{"Comma", "1,5", false, 0}, CoordinateCase{"TwoPoints", "1.2.3", false, 0}),
    CaseName());

// The first line "2" is the count, so "Na@C60 1 2 3" is taken as a title even though it has four
// fields. The lowercase "na" comes out as "Na", a CRLF line end is accepted, "3e-1" gives 0.3, and
// the empty line after the two counted atoms is allowed.
TEST(ReadAtoms, StandardXyzTakesTheCountedAtomsAfterTheTitle) {
  Read read;
  readText("2\nNa@C60 1 2 3\nna 0 0 0.5\r\nC 1.5 -2 3e-1\n\n", read);
  ASSERT_TRUE(read.ok) << read.message.text;
  ASSERT_EQ(read.atoms.size(), 2u);
  EXPECT_STREQ(read.atoms[0].symbol, "Na");
  EXPECT_DOUBLE_EQ(read.atoms[0].position.z, 0.5);
  EXPECT_STREQ(read.atoms[1].symbol, "C");
  EXPECT_DOUBLE_EQ(read.atoms[1].position.x, 1.5);
  EXPECT_DOUBLE_EQ(read.atoms[1].position.y, -2.0);
  EXPECT_DOUBLE_EQ(read.atoms[1].position.z, 0.3);
}

// With no count line the text is read as a bare block. The leading UTF-8 byte-order mark is
// skipped, the empty CRLF line and the leading tab are ignored, and "X" is taken as a symbol.
// Reading stops at byte 0x1A, so the words after it are never parsed.
TEST(ReadAtoms, ABareBlockTakesEveryLineButEmptyOnes) {
  Read read;
  readText(
      "\xEF\xBB\xBFH  0.0  0.0  0.37\r\n\r\n\tH 0 0 -0.37\nX 9 9 9\x1Agarbage that is not read",
      read);
  ASSERT_TRUE(read.ok) << read.message.text;
  ASSERT_EQ(read.atoms.size(), 3u);
  EXPECT_STREQ(read.atoms[0].symbol, "H");
  EXPECT_DOUBLE_EQ(read.atoms[1].position.z, -0.37);
  EXPECT_STREQ(read.atoms[2].symbol, "X");
}

// The text is a std::string, so cases with embedded NUL bytes keep their full length.
struct RefusalCase {
  const char* name;
  std::string text;
  const char* message;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheFileTheLineAndWhatWasFound) {
  Read read;
  readText(GetParam().text, read);
  EXPECT_FALSE(read.ok);
  EXPECT_STREQ(read.message.text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Refusals,
    testing::Values(
        RefusalCase{"Empty", "", "cage.xyz: no atoms"},
        RefusalCase{"OnlyEmptyLines", "\n \r\n\t\n", "cage.xyz: no atoms"},
        RefusalCase{"MissingCoordinate", "C 1 2\n",
                    "cage.xyz:1: expected 'Symbol x y z', found 'C 1 2'"},
        RefusalCase{"ExtraColumn", "C 1 2 3\nC 1 2 3 0.5\n",
                    "cage.xyz:2: expected 'Symbol x y z', found 'C 1 2 3 0.5'"},
        RefusalCase{"Formula", "Sc3N 0 0 0\n",
                    "cage.xyz:1: 'Sc3N' is not an element symbol (H to Og) or X"},
        RefusalCase{"AtomicNumber", "6 0 0 0\n",
                    "cage.xyz:1: '6' is not an element symbol (H to Og) or X"},
        RefusalCase{"BadNumber", "C 0 1..2 0\n",
                    "cage.xyz:1: '1..2' is not a coordinate in Angstrom"},
        RefusalCase{"ControlBytesQuoted", std::string("C 0 0 0\nC\x01 0 0 0\n"),
                    "cage.xyz:2: 'C?' is not an element symbol (H to Og) or X"},
        RefusalCase{"NulByte", std::string("C 0 0 0\0\n", 10),
                    "cage.xyz:1: '0?' is not a coordinate in Angstrom"},
        RefusalCase{"CountOfZero", "0\ntitle\n", "cage.xyz:1: the atom count is 0"},
        RefusalCase{"FewerAtomsThanCounted", "3\ntitle\nC 0 0 0\nC 1 1 1\n",
                    "cage.xyz:4: the file ends after 2 of the 3 atoms its first line counts"},
        RefusalCase{"ASecondFrame", "1\nfirst\nC 0 0 0\n1\nsecond\nC 0 0 0\n",
                    "cage.xyz:4: more lines than the 1 atoms its first line counts"},
        RefusalCase{"EmptyLineAmongCountedAtoms", "2\ntitle\nC 0 0 0\n\nC 1 1 1\n",
                    "cage.xyz:4: expected 'Symbol x y z', found ''"},
        RefusalCase{"Utf16LittleEndian",
                    std::string("\xFF\xFE"
                                "C\0 \0",
                                6),
                    "cage.xyz: saved as UTF-16 (Unicode) text, which cannot be read; save it as "
                    "ANSI or UTF-8"},
        RefusalCase{"Utf16BigEndian", std::string("\xFE\xFF\0C", 4),
                    "cage.xyz: saved as UTF-16 (Unicode) text, which cannot be read; save it as "
                    "ANSI or UTF-8"},
        RefusalCase{"CoordinateBeyondTheRange", "C 0 0 1.5e6\n",
                    "cage.xyz:1: '1.5e6' lies beyond 1e+06 Angstrom, the largest allowed"},
        RefusalCase{"CoordinateThatUnderflows", "C 0 0 0\nC 1e-320 0 0\n",
                    "cage.xyz:2: '1e-320' is too near 0 to be held as a number (below "
                    "2.2e-308): write 0"},
        RefusalCase{"CountBeyondTheMost", "100001\ntitle\n",
                    "cage.xyz:1: the atom count is 100001, more than the 100000 atoms a "
                    "structure may have"},
        RefusalCase{"BlockBeyondTheMost",
                    [] {
                      std::string block;
                      for (int i = 0; i <= 100000; ++i) block += "C 0 0 0\n";
                      return block;
                    }(),
                    "cage.xyz:100001: more than the 100000 atoms a structure may have"},
        RefusalCase{"LineWithoutEnd", std::string(70000, '0'),
                    "cage.xyz:1: a line of more than 65536 bytes"},
        RefusalCase{"LongLineCut", "C " + std::string(100, '1') + " 0 0\n",
                    "cage.xyz:1: '111111111111111111111111111111111111111111111111111111111111...' "
                    "is not a coordinate in Angstrom"}),
    CaseName());

#if !defined(_WIN32)
// A file read as it arrives: in pieces that split the byte-order mark and the lines, and a
// wrong first line refused while the writer has more to send.
TEST(ReadAtomFile, TakesTextAsItArrives) {
  // ends[0] is the read end and ends[1] the write end.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The pieces split the three-byte byte-order mark after its first byte, and split both the title
  // and an atom line. The 5 ms pauses make it likely that the reader gets each piece in a separate
  // read.
  std::thread writer([&] {
    for (const char* piece : {"\xEF",
                              "\xBB\xBF"
                              "2\nti",
                              "tle\nC 0 0 ", "0\nHe 1 1 1\n"}) {
      ASSERT_EQ(write(ends[1], piece, std::strlen(piece)),
                static_cast<ssize_t>(std::strlen(piece)));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Closing the write end lets the reader see end of file after the last atom.
    close(ends[1]);
  });
  Atoms atoms;
  Message message;
  // Reading runs while the writer thread is still sending; the join comes only after the reader
  // returns.
  EXPECT_TRUE(readAtomFile(ends[0], "pipe", atoms, message)) << message.text;
  writer.join();
  close(ends[0]);
  ASSERT_EQ(atoms.size(), 2u);
  EXPECT_STREQ(atoms[1].symbol, "He");
}

TEST(ReadAtomFile, RefusesAWrongLineBeforeReadingOn) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The write end stays open, so a reader that waited for end of file would block forever. The
  // test can pass only if the first bad line is refused as soon as it arrives.
  ASSERT_EQ(write(ends[1], "y\ny\n", 4), 4);  // and the pipe stays open, as `yes` keeps it
  Atoms atoms;
  Message message;
  EXPECT_FALSE(readAtomFile(ends[0], "stdin", atoms, message));
  EXPECT_STREQ(message.text, "stdin:1: expected 'Symbol x y z', found 'y'");
  close(ends[1]);
  close(ends[0]);
}
#endif

// In kXyz the count line and the title come first and lines end in LF. kBlock has neither and ends
// lines in CR LF. Both write six decimals with two spaces between fields, so -2.31298 becomes
// -2.312980.
TEST(WriteAtoms, StandardXyzHasTheCountTheTitleAndLfLineEnds) {
  Read read;
  readText("Na 0 0 0\nC -0.729 -2.609047 -2.31298\n", read);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(textOf(AtomFormat::kXyz, "Na@C60 (Ih)", read.atoms),
            "2\nNa@C60 (Ih)\n"
            "Na  0.000000  0.000000  0.000000\n"
            "C  -0.729000  -2.609047  -2.312980\n");
  EXPECT_EQ(textOf(AtomFormat::kBlock, "unused", read.atoms),
            "Na  0.000000  0.000000  0.000000\r\n"
            "C  -0.729000  -2.609047  -2.312980\r\n");
}

// -0.0000004 and -0 round to "-0.000000" under "%f" but are written without the minus sign;
// 0.0000006 rounds up to 0.000001.
TEST(WriteAtoms, ValuesThatRoundToZeroAreWrittenWithoutASign) {
  Read read;
  readText("H -0.0000004 -0 0.0000006\n", read);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(textOf(AtomFormat::kBlock, "", read.atoms), "H  0.000000  0.000000  0.000001\r\n");
}

TEST(WriteAtoms, WhatIsWrittenReadsBackTheSame) {
  Read read;
  readText("Lu 1.25 -3.5 0.125\nN 0 0 0\nX 999999.999999 -999999.999999 0\n", read);
  ASSERT_TRUE(read.ok);
  Read again;
  readText(textOf(AtomFormat::kXyz, "Lu3N", read.atoms), again);
  ASSERT_TRUE(again.ok) << again.message.text;
  ASSERT_EQ(again.atoms.size(), read.atoms.size());
  for (std::size_t i = 0; i < read.atoms.size(); ++i) {
    EXPECT_STREQ(again.atoms[i].symbol, read.atoms[i].symbol);
    EXPECT_DOUBLE_EQ(again.atoms[i].position.x, read.atoms[i].position.x);
    EXPECT_DOUBLE_EQ(again.atoms[i].position.y, read.atoms[i].position.y);
  }
}

// A line with each "-0.000000" written "0.000000".
std::string withoutMinusZero(std::string line) {
  // The minus sign is erased only where "-0.000000" is a whole field, ending the line or followed
  // by a space or CR. After an erase, position at holds the '0', and the step of 1 moves the
  // search past it. For example, "H  -0.000000  1.000000\r\n" becomes "H  0.000000  1.000000\r\n".
  const std::string minusZero = "-0.000000";
  for (std::size_t at = line.find(minusZero); at != std::string::npos;
       at = line.find(minusZero, at)) {
    const bool whole = at + minusZero.size() == line.size() || line[at + minusZero.size()] == ' ' ||
                       line[at + minusZero.size()] == '\r';
    if (whole) line.erase(at, 1);
    at += 1;
  }
  return line;
}

// Coordinates are written as "%f" writes them, but never as "-0.000000", whether read from six
// decimals or computed: ties, the largest values, values just off the six-decimal grid.
TEST(WriteAtoms, CoordinatesAreWhatPrintfWrites) {
  std::vector<double> values = {0.5078125, -0.5078125, 999999.999999, -1e6,      0.0000005,
                                0.0000015, 1.0000005,  0.729,         -2.609047, 123456.789012345,
                                0.1 + 0.2, 2.5e-6,     -3.4999995};
  // Fixed seeds make every run test the same values.
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
  // Each pass adds three values: any double in range, a six-decimal value up to ±1e6, and a
  // six-decimal value below 10 in magnitude (the % 10000000 leaves fewer than 1e7 millionths).
  // That gives 6000 values on top of the 13 fixed ones.
  std::uniform_int_distribution<long long> millionths(-1000000000000LL, 1000000000000LL);
  for (int i = 0; i < 2000; ++i) {
    values.push_back(coordinate(random));
    values.push_back(static_cast<double>(millionths(random)) / 1e6);
    values.push_back(static_cast<double>(millionths(random) % 10000000) / 1e6);
  }
  Atoms atoms;
  std::string expected;
  for (const double value : values) {
    // y takes -value so that both signs of every value are written, and z takes value / 3, which
    // is usually off the six-decimal grid.
    Atom atom{
        "H", {value, -value, value / 3}
    };
    atoms.push_back(atom);
    char line[160];
    std::snprintf(line, sizeof line, "H  %f  %f  %f\r\n", value, -value, value / 3);
    expected += withoutMinusZero(line);
  }
  EXPECT_EQ(textOf(AtomFormat::kBlock, "", atoms), expected);
}

// Decimal numbers are read to the double strtod gives, to the last bit, whether
// the program reads their digits itself or hands them to strtod.
TEST(ReadAtoms, CoordinatesAreWhatStrtodReads) {
  std::mt19937_64 random(1213);
  std::uniform_int_distribution<int> digitCount(1, 18);
  std::uniform_int_distribution<int> digit(0, 9);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const int digits = digitCount(random);
    std::string text = random() % 2 == 0 ? "-" : "";
    // A point goes before digit number point when that is above 0. A point of 0 or of digits gives
    // an integer, so a single digit never gets a point.
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    double value = 0.0;
    const double expected = std::strtod(text.c_str(), nullptr);
    // Texts that strtod reads beyond kLargestCoordinate are skipped, because readCoordinate
    // refuses them; an 18-digit integer is one such text.
    if (std::fabs(expected) > kLargestCoordinate) continue;
    ASSERT_TRUE(readCoordinate(text.data(), text.size(), value)) << text;
    // A bitwise comparison demands the very same double, including its sign. For "-0", for
    // example, strtod gives -0.0, which must be matched.
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
    ++compared;
  }
  // Checks that the range skip leaves at least 5000 of the 20000 texts actually compared.
  EXPECT_GT(compared, 5000);
}

}  // namespace
