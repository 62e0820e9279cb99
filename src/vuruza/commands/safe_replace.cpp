#include "safe_replace.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "atomic_file_write.h"

namespace fs = std::filesystem;

namespace {

// A file without the owner's write bit is read-only: like a read-only file on
// Windows it is not deleted, so it is not replaced either.
bool ReadOnly(const std::string& path) {
  std::error_code error;
  const fs::perms perms = fs::status(path, error).permissions();
  return !error && (perms & fs::perms::owner_write) == fs::perms::none;
}

// The old file's new name beside it, short whatever its own name's length;
// "" when it cannot move.
std::string MoveAside(const std::string& path) {
  if (ReadOnly(path)) return "";
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string aside = NextTemporaryPathBeside(path);
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(path, aside, error);
    return error ? "" : aside;
  }
  return "";
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& path, const std::function<bool()>& write) {
  const std::string aside = MoveAside(path);
  if (aside.empty()) return ReplaceResult::Refused;
  std::error_code error;
  if (write()) {
    fs::remove(aside, error);
    return ReplaceResult::Written;
  }
  fs::rename(aside, path, error);
  return ReplaceResult::NotWritten;
}
