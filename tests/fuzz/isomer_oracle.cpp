// The isomer labels and the index file, against what any input must give: a label read
// is written back as it was typed, a label refused says why, and an index accepted is
// the bytes an index of its isomers is written as.
#include <cstring>
#include <string>

#include "isomer_index.h"
#include "isomer_label.h"
#include "oracle.h"

namespace {

// The label as the fields say it was written: digits without leading zeros, 'C' or 'c'
// as typed.
std::string writtenBack(const IsomerLabel& label, char c) {
  const std::string size = c + std::to_string(label.atoms);
  switch (label.form) {
    case LabelForm::kNumber:
      return size + "-" + std::to_string(label.number);
    case LabelForm::kGroupNumber:
      return std::string(cages::groupName(label.group)) + "(" + std::to_string(label.number) +
             ")-" + size;
    case LabelForm::kGroup:
      return std::string(cages::groupName(label.group)) + "-" + size;
    case LabelForm::kSpiral: {
      std::string text = size + ":";
      for (int k = 0; k < 12; ++k) text += (k > 0 ? "," : "") + std::to_string(label.pentagons[k]);
      return text;
    }
  }
  return "";
}

// The text with each number's leading zeros dropped (a lone 0 kept).
std::string withoutLeadingZeros(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    const bool startsNumber = digit && (i == 0 || text[i - 1] < '0' || text[i - 1] > '9');
    if (startsNumber)
      while (text[i] == '0' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') ++i;
    result += text[i];
  }
  return result;
}

// The text as a label reads its numbers: an isomer's number (after "-" or "(") beyond a
// thousand million as 1000000001, a spiral's position (after ":" or ",") beyond a million
// as 1000001, past every face; sizes and group names as they are.
std::string asRead(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    const char before = i > 0 ? text[i - 1] : '\0';
    if (!digit || (before != '-' && before != '(' && before != ':' && before != ',')) {
      result += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const std::string digits = text.substr(i, end - i);
    const long long largest = before == '-' || before == '(' ? 1000000000LL : 1000000LL;
    result +=
        digits.size() > 12 || std::stoll(digits) > largest ? std::to_string(largest + 1) : digits;
    i = end;
  }
  return result;
}

std::string checkLabel(const std::string& text) {
  if (text.find('\0') != std::string::npos) return "";
  IsomerLabel label;
  Message message;
  switch (readIsomerLabel(text.c_str(), label, message)) {
    case LabelReading::kNotALabel:
      return "";
    case LabelReading::kWrong:
      return message.text[0] != '\0' ? "" : "a refusal that says no reason";
    case LabelReading::kLabel:
      break;
  }
  if (!cages::fullereneExists(label.atoms)) return "a size no fullerene has was taken";
  const std::size_t c =
      text.find_first_of("Cc", label.form == LabelForm::kNumber || label.form == LabelForm::kSpiral
                                   ? 0
                                   : text.find('-') + 1);
  if (c == std::string::npos) return "a label without its size";
  if (writtenBack(label, text[c]) != asRead(withoutLeadingZeros(text)))
    return "read as " + writtenBack(label, text[c]);
  return "";
}

std::string checkIndex(const std::string& bytes) {
  if (bytes.size() < 2) return "";
  const int atoms = 20 + 2 * (static_cast<unsigned char>(bytes[0]) % 60);
  const bool isolated = (static_cast<unsigned char>(bytes[1]) & 1) != 0;
  const std::string file = bytes.substr(2);
  IsomerIndex index;
  if (!decodeIsomerIndex(reinterpret_cast<const unsigned char*>(file.data()), file.size(), atoms,
                         isolated, index))
    return "";
  const Bytes again = encodeIsomerIndex(index);
  if (std::string(reinterpret_cast<const char*>(again.data()), again.size()) != file)
    return "an index accepted is not what its isomers are written as";
  return "";
}

}  // namespace

std::string checkIsomer(const std::string& input) {
  if (input.empty()) return "";
  const std::string rest = input.substr(1);
  return static_cast<unsigned char>(input[0]) % 2 == 0 ? checkLabel(rest) : checkIndex(rest);
}
