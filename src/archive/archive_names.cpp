#include "archive_names.h"

#include <algorithm>
#include <cstddef>

#include "file_name_length.h"
#include "path_parts.h"
#include "text_scan.h"

namespace {

std::string ReplaceFilePart(std::string_view field, const std::string& name) { return FolderPart(field) + name; }

}  // namespace

bool EndsWithZip(std::string_view name) {
  return name.size() >= 4 && textkit::UpperAscii(name.substr(name.size() - 4)) == ".ZIP";
}

std::string ExtensionOf(std::string_view path) {
  const std::string name = FilePart(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string WithExtension(std::string_view path) {
  std::string named(path);
  if (named.ends_with('.')) return named + "zip";
  if (FilePart(named).find('.') == std::string::npos) return named + ".zip";
  return named;
}

std::string ArchivePathFor(std::string_view field, const std::string& dataFolder, const std::string& homeFolder) {
  const std::string_view name = textkit::Trim(field);
  if (name.empty() || name.starts_with('/')) return std::string(name);
  if (name.starts_with("~/")) return homeFolder + std::string(name.substr(1));
  return dataFolder + "/" + std::string(name);
}

std::string WithDateSuffix(std::string_view field, Date64 today) {
  const std::string name(textkit::Trim(FilePart(field)));
  if (name.empty()) return std::string(field);
  return ReplaceFilePart(field, FittedName(name.substr(0, name.size() - std::min<size_t>(4, name.size())),
                                           Date64Format("%yy%mm%dd", today) + ".zip"));
}

std::string WithoutDateSuffix(std::string_view field) {
  const std::string name(textkit::Trim(FilePart(field)));
  if (name.empty()) return std::string(field);
  return ReplaceFilePart(field, name.substr(0, name.size() - std::min<size_t>(10, name.size())) + ".zip");
}
