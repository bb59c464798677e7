// What the program must do with any input, told by reference models written
// apart from the program. The fuzzers and the replay of their corpora share it.
#ifndef ENDOHEDRAL_TESTS_FUZZ_ORACLE_H
#define ENDOHEDRAL_TESTS_FUZZ_ORACLE_H

#include <optional>
#include <string>

// The structure file a run must leave: its name and its bytes.
struct ExpectedFile {
  std::string name;
  std::string bytes;
};

// Whether the cage must be refused: it starts as UTF-16 (FF FE or FE FF).
bool isUtf16(const std::string& cage);

// The cage text as the structure file must hold it: a UTF-8 byte-order mark
// at the very start dropped, every CR dropped, the first 0x1A ending the text,
// every LF as CR LF, all other bytes kept.
std::string referenceCopy(const std::string& cage);

// The file a dialogue on this standard input must write among the fixture
// cages, or nothing when the answers must be refused.
std::optional<ExpectedFile> referenceDialogue(const std::string& input);

// Each check runs the program's code on one input in a scratch working
// directory holding the fixture cages (made on the first call, kept for the
// process) and returns what went wrong, or "" when the oracle holds. The
// scratch directory is left as it was found, and so is the working directory.
std::string checkDialogue(const std::string& input);  // input: standard input
std::string checkCopy(const std::string& cage);       // cage: the cage file's bytes
// input: a first byte choosing what the rest is (0 a cage file, 1 a guest file,
// 2 an argument vector split at NUL bytes; the byte's value modulo 3), then the rest.
std::string checkCommand(const std::string& input);
// input: a first byte choosing what the rest is (even: an isomer's label; odd: an index
// file of isomers, after a byte choosing its size and one its kind), then the rest.
std::string checkIsomer(const std::string& input);

#endif
