#include "settings_store.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cp1252.h"
#include "ini_cache.h"
#include "ini_document.h"

namespace {

constexpr std::size_t kMaxReadLength = 254;

std::string ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config";
  return "";
}

// A name with a line break, a key path with "]" or a value name with "=" would
// not read back as itself.
bool UsableNames(std::string_view keyPath, std::string_view valueName) {
  return keyPath.find_first_of("\r\n]") == std::string_view::npos &&
         valueName.find_first_of("\r\n=") == std::string_view::npos;
}

std::string ReadStoredText(const std::string& keyPath, const std::string& valueName, std::size_t maxLength) {
  std::string value;
  ReadIniFile(SettingsFilePath(), [&](const IniDocument& document) {
    const auto found = document.Find(Utf8ToCp1252(keyPath), Utf8ToCp1252(valueName));
    if (found && found->size() <= maxLength) value = *found;
  });
  return Cp1252ToUtf8(value);
}

}  // namespace

std::string SettingsFilePath() {
  const std::string home = ConfigHome();
  return home.empty() ? "" : home + "/Vantorel/settings.ini";
}

std::string RegReadString(RegistryRoot, const std::string& keyPath, const std::string& valueName) {
  return ReadStoredText(keyPath, valueName, kMaxReadLength);
}

std::string RegReadWholeString(RegistryRoot, const std::string& keyPath, const std::string& valueName) {
  return ReadStoredText(keyPath, valueName, std::string::npos);
}

std::int32_t RegWriteString(RegistryRoot, const std::string& keyPath,
                            const std::string& valueName, const std::string& value) {
  const std::string path = SettingsFilePath();
  if (path.empty()) return 0;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const std::string section = Utf8ToCp1252(keyPath);
  bool keyExisted = false;
  bool written = false;
  if (UsableNames(keyPath, valueName)) {
    written = EditIniFile(path, [&](IniDocument& document) {
      keyExisted = document.HasSection(section);
      document.Set(section, Utf8ToCp1252(valueName), ValueReadBackWhole(Utf8ToCp1252(value)));
      return true;
    }).ok();
  } else {
    ReadIniFile(path, [&](const IniDocument& document) { keyExisted = document.HasSection(section); });
  }
  if (written) return 2;
  return keyExisted ? 1 : 0;
}

std::int32_t RegRemoveValue(RegistryRoot, const std::string& keyPath,
                            const std::string& valueName) {
  bool removed = false;
  const bool written = EditIniFile(SettingsFilePath(), [&](IniDocument& document) {
    removed = document.RemoveKey(Utf8ToCp1252(keyPath), Utf8ToCp1252(valueName));
    return removed;
  }).ok();
  return written && removed ? 1 : 0;
}
