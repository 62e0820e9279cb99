#include "ini_snapshot.h"

#include <sys/stat.h>

#include "cp1252.h"
#include "ini_cache.h"

namespace {

constexpr std::size_t kMaxValueLength = 1023;

// Enough for a save that replaces the file while we read it many times over;
// a file that keeps failing for another reason is not waited on for long.
constexpr int kReadTries = 50;

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

IniSnapshot::IniSnapshot(const std::string& path) {
  for (int tries = 0; tries < kReadTries; ++tries) {
    if (ReadIniFile(path, [this](const IniDocument& document) { document_ = document; })) return;
    if (!IsRegularFile(path)) return;
  }
}

std::string IniSnapshot::Text(const std::string& section, const std::string& key) const {
  return PrefValueIn(document_, section, key);
}

IniKeys IniSnapshot::Section(const std::string& section) const {
  return PrefSectionIn(document_, section);
}

std::string PrefValueIn(const IniDocument& document, const std::string& section,
                        const std::string& key) {
  std::string value;
  if (const auto found = document.Find(Utf8ToCp1252(section), Utf8ToCp1252(key)))
    value = found->substr(0, kMaxValueLength);
  return Cp1252ToUtf8(value);
}

IniKeys PrefSectionIn(const IniDocument& document, const std::string& section) {
  IniKeys keys;
  const auto entries = document.Entries(Utf8ToCp1252(section));
  keys.reserve(entries.size());
  for (const auto& [name, value] : entries)
    keys.emplace_back(Cp1252ToUtf8(name), Cp1252ToUtf8(value.substr(0, kMaxValueLength)));
  return keys;
}
