// Atoms as the program reads and writes them: standard XYZ files (the atom
// count, a title line, then the atoms) and bare coordinate blocks (the atoms
// alone, as the cage files and the menu's structure files hold them).
#ifndef ENDOHEDRAL_XYZ_H
#define ENDOHEDRAL_XYZ_H

#include <cstddef>
#include <string>
#include <vector>

#include "elements.h"
#include "file_io.h"
#include "report.h"

struct Position {
  double x, y, z;
};

struct Atom {
  char symbol[kAtomSymbolSize];
  Position position;  // in Angstrom
};

using Atoms = std::vector<Atom>;

// No coordinate lies farther than this from the origin, in Angstrom, so that
// every distance is finite and every atom line is short.
constexpr double kLargestCoordinate = 1e6;

enum class NumberReading {
  kRead,
  kNotANumber,  // "x", "1..2", "0x1p3", "inf", or longer than any number written
  kTooLarge,    // beyond the largest allowed
  kTooSmall,    // not 0, but nearer 0 than a double holds in full (below 2.2e-308)
};

// Reads the length bytes at text as a decimal number with an optional sign, point
// and exponent ("-1.5", ".5", "2E-3"), of magnitude at most `largest`. Hexadecimal
// numbers, infinities and NaN are no numbers; a number too near 0 to be held is
// refused, not read as 0. The one rule for every number the program reads.
NumberReading readNumber(const char* text, std::size_t length, double largest, double& value);

// What is wrong with a number that readNumber refused as too large (beyond `largest`, in
// `unit`, which may be empty) or too small, in words that follow the number in a
// message: "lies beyond 1e+06 Angstrom, the largest allowed".
std::string outOfRange(NumberReading reading, double largest, const char* unit);

// readNumber within kLargestCoordinate.
bool readCoordinate(const char* text, std::size_t length, double& value);

// The most atoms a cage or a guest may have: far more than any fullerene system holds, and
// few enough that reading a file never takes more than a few megabytes.
constexpr std::size_t kMostAtoms = 100000;

// Reads the atoms of the size bytes at text: standard XYZ when the first line is
// an atom count, else a bare block. Every atom line is an element symbol (any
// case, written in its standard case) or X, and three coordinates; a bare block
// may have empty lines. Line ends are LF or CR LF (any CR is white space); as
// when the menu copies a cage file, a byte 0x1A ends the text and a UTF-8
// byte-order mark at its start is skipped; a UTF-16 text is refused. On failure
// message says "name:line: what was found" and the result is false.
bool readAtoms(const unsigned char* text, std::size_t size, const char* name, Atoms& atoms,
               Message& message);

// The same for the open file, read a block at a time: a wrong line is refused before the
// rest is read, and at most kMostAtoms atoms are kept. A failed read is a message that
// names the file.
bool readAtomFile(int file, const char* name, Atoms& atoms, Message& message);

enum class AtomFormat {
  kXyz,    // the atom count, the title, the atoms; LF line ends
  kBlock,  // the atoms alone, CR LF line ends, as the menu writes them
};

// Appends the atoms to text in format, each as "Symbol  x  y  z" with six
// decimals; the title is used by kXyz only and must be one line.
void appendAtomText(AtomFormat format, const char* title, const Atoms& atoms, Bytes& text);

#endif
