#include "data_file_names.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// Letter case is folded for ASCII letters only: the other bytes of a name are
// whatever encoding the folder's names were made in.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EndsInDataFileExtension(std::string_view name) {
  constexpr std::string_view extension = ".vnx";
  return name.size() > extension.size() &&
         std::ranges::equal(name.substr(name.size() - extension.size()), extension,
                            [](char a, char b) { return Lower(a) == b; });
}

}  // namespace

std::vector<std::string> DataFilesIn(const std::string& folder, DataFileKinds kinds, DataFileOrder order) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!EndsInDataFileExtension(name)) continue;
    std::error_code kind;
    if (kinds == DataFileKinds::RegularFiles ? it->is_regular_file(kind) : !it->is_directory(kind))
      names.push_back(std::move(name));
  }
  // Bytes compare unsigned, as std::string's own order has them.
  const auto inCase = order == DataFileOrder::LowerCaseNames
                          ? +[](char c) { return static_cast<unsigned char>(Lower(c)); }
                          : +[](char c) { return static_cast<unsigned char>(Upper(c)); };
  std::sort(names.begin(), names.end(), [inCase](const std::string& a, const std::string& b) {
    return std::ranges::lexicographical_compare(a, b, {}, inCase, inCase);
  });
  return names;
}
