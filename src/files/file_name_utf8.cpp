#include "file_name_utf8.h"

#include <cstddef>

#include "cp1252.h"
#include "utf8_check.h"

std::string FileNameUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8CharacterLength(bytes.substr(i));
    // A byte of no UTF-8 character is the Windows-1252 character it stands for.
    text += length == 1 && static_cast<unsigned char>(bytes[i]) >= 0x80 ? Cp1252ToUtf8(bytes.substr(i, 1))
                                                                        : std::string(bytes.substr(i, length));
    i += length;
  }
  return text;
}

