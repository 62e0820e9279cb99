#include "ini_values.h"

#include "cp1252.h"

namespace {

constexpr std::size_t kMaxValueLength = 1023;

}  // namespace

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
