#include "utility_paths.h"

#include "entry_name_encoding.h"
#include "file_queries.h"
#include "settings_access.h"
#include "text_scan.h"

bool IsWindowsFormPath(std::string_view path) {
  const std::string_view trimmed = textkit::Trim(path);
  return HasDriveLetter(trimmed) || trimmed.find('\\') != std::string_view::npos;
}

std::string ReadPathPref(const SettingsKey& key, const std::string& iniPath) {
  const std::string value = ReadSetting(key, iniPath);
  return textkit::Trim(value).empty() || IsWindowsFormPath(value) ? "" : value;
}

std::string DataFolderFor(const std::string& programFolder, const std::string& iniPath) {
  std::string folder = ReadPathPref(settings::DataFolder, iniPath);
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  if (!folder.empty()) return folder;
  const std::string data = programFolder + "/Data";
  return DirectoryExists(data) ? data : programFolder;
}
