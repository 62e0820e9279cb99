#include "old_data_files.h"

#include <algorithm>
#include <filesystem>

#include "text_scan.h"

std::vector<std::string> DataFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return names;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && textkit::UpperAscii(name.substr(name.size() - 4)) == ".VNX" &&
        !entry.is_directory(error))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return textkit::UpperAscii(a) < textkit::UpperAscii(b);
  });
  return names;
}
