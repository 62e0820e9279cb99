#include "stored_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>

#include "cp1252.h"
#include "file_name_utf8.h"
#include "utf8_check.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Whether the bytes are a path's own rather than Windows-1252 characters:
// StoredPathBytes keeps a path's bytes only when Windows-1252 cannot hold it.
bool OwnBytes(std::string_view stored) {
  return IsValidUtf8(stored) || !CharactersOutsideCp1252(FileNameUtf8(stored)).empty();
}

}  // namespace

std::string StoredPathBytes(std::string_view path) {
  if (IsValidUtf8(path) && CharactersOutsideCp1252(path).empty()) return Utf8ToCp1252(path);
  return std::string(path);
}

std::string PathFromStoredBytes(std::string_view stored) {
  if (IsAscii(stored)) return std::string(stored);
  const bool own = OwnBytes(stored);
  const auto likelier = [own](std::string_view name) { return own ? std::string(name) : Cp1252ToUtf8(name); };
  const auto other = [own](std::string_view name) { return own ? Cp1252ToUtf8(name) : std::string(name); };
  if (const std::string whole = likelier(stored); Exists(whole)) return whole;
  std::string path;
  bool found = true;
  for (std::size_t start = 0; start <= stored.size();) {
    const std::size_t end = std::min(stored.find('/', start), stored.size());
    const std::string_view name = stored.substr(start, end - start);
    std::string chosen = likelier(name);
    if (found && !name.empty() && !Exists(path + chosen)) {
      const std::string alternative = other(name);
      if (alternative != chosen && Exists(path + alternative)) chosen = alternative;
      else found = false;
    }
    path += chosen;
    if (end < stored.size()) path += '/';
    start = end + 1;
  }
  return path;
}
