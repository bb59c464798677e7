// Atoms as the program reads and writes them: standard XYZ files (the atom
// count, a title line, then the atoms) and bare coordinate blocks (the atoms
// alone, as the cage files and the menu's structure files hold them).
#ifndef ENDOHEDRAL_XYZ_H
#define ENDOHEDRAL_XYZ_H

#include <cstddef>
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

// Reads the length bytes at text as a coordinate: a decimal number with an
// optional sign, point and exponent ("-1.5", ".5", "2E-3"), within
// kLargestCoordinate. Hexadecimal numbers, infinities and NaN are refused.
bool readCoordinate(const char* text, std::size_t length, double& value);

// Reads the atoms of the size bytes at text: standard XYZ when the first line is
// an atom count, else a bare block. Every atom line is an element symbol (any
// case, written in its standard case) or X, and three coordinates; a bare block
// may have empty lines. Line ends are LF or CR LF (any CR is white space); as
// when the menu copies a cage file, a byte 0x1A ends the text and a UTF-8
// byte-order mark at its start is skipped; a UTF-16 text is refused. On failure
// message says "name:line: what was found" and the result is false.
bool readAtoms(const unsigned char* text, std::size_t size, const char* name, Atoms& atoms,
               Message& message);

enum class AtomFormat {
  kXyz,    // the atom count, the title, the atoms; LF line ends
  kBlock,  // the atoms alone, CR LF line ends, as the menu writes them
};

// Appends the atoms to text in format, each as "Symbol  x  y  z" with six
// decimals; the title is used by kXyz only and must be one line.
void appendAtomText(AtomFormat format, const char* title, const Atoms& atoms, Bytes& text);

#endif
