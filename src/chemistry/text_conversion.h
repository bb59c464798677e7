// The conversion of cage file bytes into the text of the structure file.
#ifndef ENDOHEDRAL_TEXT_CONVERSION_H
#define ENDOHEDRAL_TEXT_CONVERSION_H

#include <cstddef>

// How a text file begins, as Notepad may have saved it. The same rule holds for
// every file of atoms the program reads, on every platform.
struct TextStart {
  bool isUtf16;            // it starts FF FE or FE FF: UTF-16, which no reader of ours takes
  std::size_t markLength;  // the bytes of a UTF-8 byte-order mark to drop: 3, or 0 without one
};

// The start of the text whose first size bytes are at bytes (all of them, when
// the file is shorter than a mark).
TextStart textStartOf(const unsigned char* bytes, std::size_t size);

// Why a UTF-16 file is refused, and how to save it instead: the words after its
// path in the error line.
extern const char kUtf16Refusal[];

// Writes to text the text of the size bytes at cage under the Windows text
// convention: every CR is dropped, a 0x1A ends the text (then ended is set), and
// every LF is written as CR LF. All other bytes, NUL included, pass unchanged.
// text has room for 2 * size bytes. Returns the number of bytes written. The
// rules look at one byte at a time, so a cage file converted block by block
// gives the same text whatever its blocks.
std::size_t convertBlock(const unsigned char* cage, std::size_t size, unsigned char* text,
                         bool& ended);

// The ways the conversion can go, which all give the same text: one byte at a
// time, or many bytes in one step in the processor's vector registers.
// convertBlock takes the widest one the processor has.
enum class ConversionPath { kByteByByte, kSse2, kAvx2 };

// Whether this program has the path and this processor can take it.
bool canConvertWith(ConversionPath path);

// convertBlock by the given path, which the processor must be able to take.
std::size_t convertBlockWith(ConversionPath path, const unsigned char* cage, std::size_t size,
                             unsigned char* text, bool& ended);

// The steps of the AVX2 path, in a file of their own built for AVX2: they
// convert steps of 32 bytes from the size bytes at cage while two steps of them
// are left and no 0x1A has ended the text, write their text at out and move out
// past it. Return the number of cage bytes taken.
std::size_t convertAvx2Steps(const unsigned char* cage, std::size_t size, unsigned char*& out,
                             bool& ended);

#endif
