// The cage file: one line `C  x  y  z` per atom, Å, six decimals, LF line ends.
#ifndef ENDOHEDRAL_CAGEGEN_OUTPUT_H
#define ENDOHEDRAL_CAGEGEN_OUTPUT_H

#include "cage.h"

#include <filesystem>
#include <string>

namespace cages {

// `%.6f`, except that a value printing as -0.000000 prints as 0.000000.
std::string coordinate(double value);

std::string cageFileText(const Cage& cage);

// Writes the bytes as they are; throws std::runtime_error if the file cannot be written.
void writeFile(const std::filesystem::path& path, const std::string& text);

// N, point group, mean 5-5, 5-6 and 6-6 bonds (by the pentagons on their two sides),
// shortest and longest bond, smallest, largest and mean radius.
std::string summary(const Cage& cage);

}  // namespace cages

#endif
