#include "ini_values.h"

#include "cp1252.h"
#include "stored_path.h"

namespace {

// The value's bytes as the file holds them, cut to the longest value read.
std::string FileValueIn(const IniDocument& document, const std::string& section, const std::string& key,
                        std::size_t limit) {
  const auto found = document.Find(Utf8ToCp1252(section), Utf8ToCp1252(key));
  return found ? std::string(found->substr(0, limit)) : "";
}

}  // namespace

std::string PrefValueIn(const IniDocument& document, const std::string& section, const std::string& key,
                        std::size_t limit) {
  return Cp1252ToUtf8(FileValueIn(document, section, key, limit));
}

std::string PrefPathIn(const IniDocument& document, const std::string& section, const std::string& key) {
  // A path is read whole: one cut at the text limit would name another folder.
  return PathFromStoredBytes(FileValueIn(document, section, key, IniWholeValues));
}

IniEntries PrefSectionBytesIn(const IniDocument& document, const std::string& section, std::size_t limit) {
  IniEntries entries = document.Entries(Utf8ToCp1252(section));
  for (auto& entry : entries) entry.second = entry.second.substr(0, limit);
  return entries;
}

IniKeys PrefSectionIn(const IniDocument& document, const std::string& section, std::size_t limit) {
  IniKeys keys;
  const IniEntries entries = PrefSectionBytesIn(document, section, limit);
  keys.reserve(entries.size());
  for (const auto& [name, value] : entries) keys.emplace_back(Cp1252ToUtf8(name), Cp1252ToUtf8(value));
  return keys;
}
