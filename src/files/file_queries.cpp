#include "file_queries.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

bool IsBlank(std::string_view path) {
  return path.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::uint8_t FileExists(const std::string& path) {
  if (IsBlank(path)) return 0;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) ? 1 : 0;
}

std::uint8_t DirectoryExists(const std::string& path) {
  if (IsBlank(path)) return 0;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

std::string GetCurrentDir() {
  std::error_code error;
  std::string dir = std::filesystem::current_path(error).string();
  if (error) return "";
  if (dir.ends_with('/')) dir.pop_back();
  return dir;
}

bool SetCurrentDir(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

std::string HomeFolder() {
  std::string home;
  if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0') {
    home = variable;
  } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  }
  while (home.size() > 1 && home.ends_with('/')) home.pop_back();
  return home;
}
