#include "ini_file.h"

#include <cerrno>
#include <string_view>

#include "cp1252.h"
#include "file_queries.h"
#include "ini_cache.h"
#include "ini_document.h"
#include "ini_values.h"
#include "stored_path.h"

namespace {

// A name with a line break in it would reach past its own line.
bool UsableName(std::string_view name) {
  return name.find_first_of("\r\n") == std::string_view::npos;
}

// The value as the file holds it: a path so that it reads back whole, blanks
// at its ends too; a text with the quotes around it that reading takes off.
std::string FileValue(const std::string& value, bool isPath) {
  return isPath ? ValueReadBackWhole(StoredPathBytes(value)) : ValueQuotesKept(Utf8ToCp1252(value));
}

std::int32_t WriteValue(const std::string& section, const std::string& key, const std::string& value, bool isPath,
                        const std::string& path) {
  if (!UsableName(section) || !UsableName(key)) return 0;
  const std::string fileSection = Utf8ToCp1252(section);
  const std::string fileKey = Utf8ToCp1252(key);
  const bool written = EditIniFile(path, [&](IniDocument& document) {
    if (value == "DeleteKey") return document.RemoveKey(fileSection, fileKey);
    if (key == "DeleteSection") return document.RemoveSection(fileSection);
    document.Set(fileSection, fileKey, FileValue(value, isPath));
    return true;
  }).ok();
  return written ? 1 : 0;
}

}  // namespace

std::string ReadPref(const std::string& section, const std::string& key, const std::string& path,
                     std::size_t limit) {
  std::string value;
  ReadIniFile(path, [&](const IniDocument& document) { value = PrefValueIn(document, section, key, limit); });
  return value;
}

std::string ReadPrefPath(const std::string& section, const std::string& key, const std::string& path) {
  std::string value;
  ReadIniFile(path, [&](const IniDocument& document) { value = PrefPathIn(document, section, key); });
  return value;
}

std::int32_t WritePref(const std::string& section, const std::string& key,
                       const std::string& value, const std::string& path) {
  return WriteValue(section, key, value, false, path);
}

std::int32_t WritePrefPath(const std::string& section, const std::string& key,
                           const std::string& value, const std::string& path) {
  return WriteValue(section, key, value, true, path);
}

std::int32_t WritePrefKeys(const std::string& section, const std::vector<PrefKey>& keys, const std::string& path,
                           AtomicWriteOutcome* outcome) {
  AtomicWriteOutcome ignored;
  AtomicWriteOutcome& result = outcome != nullptr ? *outcome : ignored;
  result = {AtomicWriteOutcome::Step::Create, 0};
  if (!UsableName(section)) return 0;
  for (const PrefKey& key : keys)
    if (!UsableName(key.name)) return 0;
  if (FileExists(path) == 0) {
    result.error = ENOENT;
    return 0;
  }
  const std::string fileSection = Utf8ToCp1252(section);
  result = EditIniFile(path, [&](IniDocument& document) {
    for (const PrefKey& key : keys)
      document.Set(fileSection, Utf8ToCp1252(key.name), FileValue(key.value, key.isPath));
    return true;
  });
  return result.ok() ? 1 : 0;
}
