#include "utility_paths.h"

#include <algorithm>
#include <filesystem>

#include "entry_name_encoding.h"
#include "file_queries.h"
#include "ini_file.h"
#include "text_scan.h"

bool IsWindowsFormPath(std::string_view path) {
  const std::string_view trimmed = textkit::Trim(path);
  return HasDriveLetter(trimmed) || trimmed.find('\\') != std::string_view::npos;
}

std::string ReadPathPref(const std::string& section, const std::string& key, const std::string& iniPath) {
  const std::string value(textkit::Trim(ReadPrefPath(section, key, iniPath)));
  return IsWindowsFormPath(value) ? "" : value;
}

std::string DataFolderFor(const std::string& programFolder, const std::string& iniPath) {
  std::string folder = ReadPathPref("Prefs", "ddir", iniPath);
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  if (!folder.empty()) return folder;
  const std::string data = programFolder + "/Data";
  return DirectoryExists(data) ? data : programFolder;
}

std::vector<std::string> DataFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && textkit::LowerAscii(name.substr(name.size() - 4)) == ".vnx" &&
        it->is_regular_file(error))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return textkit::LowerAscii(a) < textkit::LowerAscii(b);
  });
  return names;
}
