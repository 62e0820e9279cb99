#include "file_name_utf8.h"

#include "cp1252.h"
#include "utf8_check.h"

namespace {

// The length of the UTF-8 sequence a lead byte opens; 1 for a byte that opens none.
std::size_t SequenceLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::string FileNameUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
    const std::string_view sequence = bytes.substr(i, length);
    if (static_cast<unsigned char>(bytes[i]) >= 0x80 &&
        !(sequence.size() == length && length > 1 && IsValidUtf8(sequence))) {
      text += Cp1252ToUtf8(bytes.substr(i, 1));
      ++i;
      continue;
    }
    text += sequence;
    i += sequence.size();
  }
  return text;
}

