#include "data_file_names.h"

#include <algorithm>
#include <filesystem>

#include "text_scan.h"

std::vector<std::string> DataFilesIn(const std::string& folder, DataFileKinds kinds, DataFileOrder order) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.size() <= 4 || textkit::LowerAscii(name.substr(name.size() - 4)) != ".vnx") continue;
    std::error_code kind;
    if (kinds == DataFileKinds::RegularFiles ? it->is_regular_file(kind) : !it->is_directory(kind))
      names.push_back(std::move(name));
  }
  const auto inCase = order == DataFileOrder::LowerCaseNames ? textkit::LowerAscii : textkit::UpperAscii;
  std::sort(names.begin(), names.end(),
            [inCase](const std::string& a, const std::string& b) { return inCase(a) < inCase(b); });
  return names;
}
