#include "ini_values.h"

#include "cp1252.h"
#include "stored_path.h"

namespace {

constexpr std::size_t kMaxValueLength = 1023;

// The value's bytes as the file holds them, cut to the longest value we read.
std::string FileValueIn(const IniDocument& document, const std::string& section, const std::string& key) {
  const auto found = document.Find(Utf8ToCp1252(section), Utf8ToCp1252(key));
  return found ? std::string(found->substr(0, kMaxValueLength)) : "";
}

}  // namespace

std::string PrefValueIn(const IniDocument& document, const std::string& section,
                        const std::string& key) {
  return Cp1252ToUtf8(FileValueIn(document, section, key));
}

std::string PrefPathIn(const IniDocument& document, const std::string& section, const std::string& key) {
  return PathFromStoredBytes(FileValueIn(document, section, key));
}

IniEntries PrefSectionBytesIn(const IniDocument& document, const std::string& section) {
  IniEntries entries = document.Entries(Utf8ToCp1252(section));
  for (auto& entry : entries) entry.second = entry.second.substr(0, kMaxValueLength);
  return entries;
}

IniKeys PrefSectionIn(const IniDocument& document, const std::string& section) {
  IniKeys keys;
  const IniEntries entries = PrefSectionBytesIn(document, section);
  keys.reserve(entries.size());
  for (const auto& [name, value] : entries) keys.emplace_back(Cp1252ToUtf8(name), Cp1252ToUtf8(value));
  return keys;
}
