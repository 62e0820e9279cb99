#include "file_name_length.h"

#include "file_name_utf8.h"
#include "utf8_check.h"

namespace {

std::string_view NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The bytes of the character `text` starts with: a well-formed UTF-8 sequence
// whole, any other byte alone.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  return length > 1 && length <= text.size() && IsValidUtf8(text.substr(0, length)) ? length : 1;
}

}  // namespace

bool FileNameTooLong(std::string_view path) { return NameOf(path).size() > kLongestFileName; }

std::string FittedName(std::string_view path, std::string_view added) {
  const std::string_view name = NameOf(path);
  const std::string_view folder = path.substr(0, path.size() - name.size());
  const std::size_t room = added.size() < kLongestFileName ? kLongestFileName - added.size() : 0;
  std::size_t kept = 0;
  while (kept < name.size()) {
    const std::size_t next = CharacterLength(name.substr(kept));
    if (kept + next > room) break;
    kept += next;
  }
  return std::string(folder).append(name.substr(0, kept)).append(added);
}

std::string FileNameTooLongMessage(std::string_view path) {
  const std::string_view name = NameOf(path);
  return "The file name\r\n" + FileNameUtf8(name) + "\r\nis too long: it holds " + std::to_string(name.size()) +
         " bytes, and a file name may hold at most " + std::to_string(kLongestFileName) +
         " (an accented letter takes two, some characters three or four).\r\n\r\nPlease enter a shorter name.";
}
