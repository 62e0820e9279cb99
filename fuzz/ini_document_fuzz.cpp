// The INI reader: any bytes come back unchanged from a parse, and setting,
// finding and removing keys agree with each other, before and after the
// document is written out and read again; a value kept whole comes back whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "ini_document.h"

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What a key set to `value` reads back as: line breaks blanked, trimmed, one pair of quotes off.
std::string ReadBack(std::string_view value) {
  std::string clean(value);
  for (char& c : clean)
    if (c == '\r' || c == '\n') c = ' ';
  std::string_view v = Trim(clean);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

// Names compare as Windows does; only names that differ in ASCII letters
// ignoring case are taken as surely different.
bool SurelyDifferent(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = a[i], y = b[i];
    if (x >= 0x80 || y >= 0x80) continue;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(x) != lower(y)) return true;
  }
  return false;
}

struct Name {
  std::string section;
  std::string key;
};

// Section and key names as the file shows them, at most `limit`.
std::vector<Name> NamesIn(std::string_view bytes, std::size_t limit) {
  std::vector<Name> names;
  std::string section;
  while (!bytes.empty() && names.size() < limit) {
    const auto lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view body = Trim(line);
    if (body.starts_with('[')) {
      section = std::string(Trim(body.substr(1, body.find(']') - 1)));
    } else if (!body.starts_with(';') && body.find('=') != std::string_view::npos) {
      names.push_back({section, std::string(Trim(body.substr(0, body.find('='))))});
    }
  }
  return names;
}

void CheckOthersKept(const IniDocument& before, const IniDocument& after, const Name& changed,
                     const std::vector<Name>& names, bool wholeSection) {
  for (const Name& other : names) {
    const bool sameSection = !SurelyDifferent(other.section, changed.section);
    if (sameSection && (wholeSection || !SurelyDifferent(other.key, changed.key))) continue;
    FUZZ_CHECK(before.Find(other.section, other.key) == after.Find(other.section, other.key));
  }
}

void CheckSet(const IniDocument& original, const Name& name, std::string_view value,
              const std::vector<Name>& names) {
  IniDocument doc = original;
  doc.Set(name.section, name.key, value);
  const std::string expected = ReadBack(value);
  FUZZ_CHECK(doc.Find(name.section, name.key) == std::optional<std::string_view>(expected));
  const IniDocument reread = IniDocument::Parse(doc.Bytes());
  FUZZ_CHECK(reread.Bytes() == doc.Bytes());
  FUZZ_CHECK(reread.Find(name.section, name.key) == std::optional<std::string_view>(expected));
  CheckOthersKept(original, reread, name, names, false);

  // Set as ValueReadBackWhole gives it, a value comes back as it is, its line breaks blanked.
  std::string whole(value);
  for (char& c : whole)
    if (c == '\r' || c == '\n') c = ' ';
  doc = original;
  doc.Set(name.section, name.key, ValueReadBackWhole(value));
  FUZZ_CHECK(doc.Find(name.section, name.key) == std::optional<std::string_view>(whole));
  FUZZ_CHECK(IniDocument::Parse(doc.Bytes()).Find(name.section, name.key) == std::optional<std::string_view>(whole));
}

void CheckRemove(const IniDocument& original, const Name& name, const std::vector<Name>& names) {
  IniDocument doc = original;
  const bool had = original.Find(name.section, name.key).has_value();
  FUZZ_CHECK(doc.RemoveKey(name.section, name.key) == had);
  FUZZ_CHECK(!IniDocument::Parse(doc.Bytes()).Find(name.section, name.key));
  CheckOthersKept(original, IniDocument::Parse(doc.Bytes()), name, names, false);

  doc = original;
  FUZZ_CHECK(doc.RemoveSection(name.section) == original.HasSection(name.section));
  const IniDocument reread = IniDocument::Parse(doc.Bytes());
  FUZZ_CHECK(!reread.HasSection(name.section));
  CheckOthersKept(original, reread, name, names, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const IniDocument doc = IniDocument::Parse(bytes);
  FUZZ_CHECK(doc.Bytes() == bytes);

  const std::vector<Name> names = NamesIn(bytes, 8);
  // The values set are the file's own lines, quotes, blanks and all.
  const std::string_view value = bytes.substr(bytes.size() / 2, 40);
  for (const Name& name : names) {
    if (name.key.empty()) continue;
    CheckSet(doc, name, value, names);
    CheckRemove(doc, name, names);
  }
  CheckSet(doc, {"fuzz added", "new key"}, value, names);
  return 0;
}
