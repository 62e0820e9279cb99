#include "file_name_length.h"

#include "file_name_utf8.h"
#include "utf8_check.h"

namespace {

std::string_view NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool FileNameTooLong(std::string_view path) { return NameOf(path).size() > kLongestFileName; }

std::string FittedName(std::string_view path, std::string_view added) {
  const std::string_view name = NameOf(path);
  const std::string_view folder = path.substr(0, path.size() - name.size());
  const std::size_t room = added.size() < kLongestFileName ? kLongestFileName - added.size() : 0;
  std::size_t kept = 0;
  while (kept < name.size()) {
    const std::size_t next = Utf8CharacterLength(name.substr(kept));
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
