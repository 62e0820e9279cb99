#include "restore_target.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "entry_name_encoding.h"

namespace fs = std::filesystem;

namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The name without a drive letter ("C:").
std::string_view WithoutDrive(std::string_view name) { return HasDriveLetter(name) ? name.substr(2) : name; }

std::vector<std::string> PartsOf(std::string_view name) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

fs::path Resolved(const fs::path& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

// Why the name is refused, its parts (PartsOf, past a drive letter) given; "" when it is not.
std::string ReasonRefused(std::string_view entryName, const std::vector<std::string>& parts) {
  if (std::any_of(entryName.begin(), entryName.end(), IsControl)) return "control character in the name";
  if (entryName.size() > MaxEntryNameBytes) return "name too long";
  if (parts.empty()) return "empty name";
  for (const std::string& part : parts) {
    if (part == "..") return "\"..\" in the name";
    if (part.size() > MaxEntryPartBytes) return "name too long";
  }
  return "";
}

RestoreTarget Refused(std::string shown, std::string reason) {
  RestoreTarget target;
  target.refused = true;
  target.shown = std::move(shown);
  target.reason = std::move(reason);
  return target;
}

}  // namespace

bool LiesIn(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  const fs::path base = Resolved(folder);
  const fs::path resolved = Resolved(path);
  auto b = base.begin();
  for (auto p = resolved.begin(); b != base.end(); ++b, ++p) {
    if (b->empty()) continue;  // a final separator of the folder
    if (p == resolved.end() || *p != *b) return false;
  }
  return true;
}

bool HasOriginalPath(std::string_view entryName) { return WithoutDrive(entryName).starts_with('/'); }

std::string DisplayEntryName(std::string_view entryName) {
  std::string shown(entryName);
  std::replace_if(shown.begin(), shown.end(), IsControl, '?');
  return shown;
}

std::string RestoredFileKey(std::string_view entryName) {
  const std::string_view name = WithoutDrive(entryName);
  const std::vector<std::string> parts = PartsOf(name);
  if (!ReasonRefused(entryName, parts).empty()) return "";
  std::string key(entryName.substr(0, entryName.size() - name.size()));
  if (name.starts_with('/')) key += "/";
  for (const std::string& part : parts) key += part + "/";
  // A folder entry keeps its final "/", which tells it from a file of its name.
  if (!name.ends_with('/')) key.pop_back();
  return key;
}

std::string RefusedNameReason(std::string_view entryName) {
  return ReasonRefused(entryName, PartsOf(WithoutDrive(entryName)));
}

RestoreTarget MapRestoreTarget(std::string_view entryName, const std::string& folder, bool keepPaths) {
  const std::string shown = DisplayEntryName(entryName);
  const std::string_view name = WithoutDrive(entryName);
  const std::vector<std::string> parts = PartsOf(name);
  if (std::string reason = ReasonRefused(entryName, parts); !reason.empty()) return Refused(shown, std::move(reason));

  RestoreTarget target;
  target.directory = name.ends_with('/');
  if (target.directory && !keepPaths) {
    target.passedOver = true;
    target.shown = shown;
    return target;
  }
  fs::path path = folder;
  if (keepPaths) {
    for (const std::string& part : parts) path /= part;
  } else {
    path /= parts.back();
  }
  const fs::path checked = target.directory ? path : path.parent_path();
  if (!LiesIn(checked.string(), folder)) return Refused(shown, "a link leads out of the target folder");
  target.path = path.string();
  target.shown = keepPaths ? target.path : parts.back();
  return target;
}
