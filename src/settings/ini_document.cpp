#include "ini_document.h"

#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t";
// A CR in a value is written back as a blank: at either end of a value it is trimmed as one.
constexpr std::string_view kValueBlanks = " \t\r";
constexpr std::string_view kNewLine = "\r\n";

// Looked at from each end byte by byte: a load trims every line of the file.
std::string_view Trim(std::string_view s, std::string_view blanks = kBlanks) {
  const auto blank = [blanks](char c) { return blanks.find(c) != std::string_view::npos; };
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && blank(s[first])) ++first;
  while (last > first && blank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

// Upper and lower case of the Windows-1252 letters, which is how Windows compares names.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
  }
}

// A name as SameName compares it: equal names fold to equal texts.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
  return folded;
}

// A value in a pair of double or single quotes, which reading takes off.
bool IsQuotedPair(std::string_view value) {
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// CR and LF in a value become blanks, so a value can never add lines of its own.
std::string CleanValue(std::string_view value) {
  std::string clean(value);
  // Nearly every value holds neither, which two searches tell quickest: a
  // save sets a value for every row of a long schedule.
  if (value.find('\r') == std::string_view::npos && value.find('\n') == std::string_view::npos) return clean;
  for (char& c : clean)
    if (c == '\r' || c == '\n') c = ' ';
  return clean;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string ValueReadBackWhole(std::string_view value) {
  if (value.empty()) return "";
  const auto blank = [](char c) { return kValueBlanks.find(c) != std::string_view::npos || c == '\n'; };
  if (!blank(value.front()) && !blank(value.back()) && !IsQuotedPair(value)) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

std::string ValueQuotesKept(std::string_view value) {
  // A line break in the value is written as a blank, which reading trims too.
  if (!IsQuotedPair(Trim(value, " \t\r\n"))) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

IniDocument::Line IniDocument::MakeLine(std::string text, std::string end) {
  Line line;
  line.text = std::move(text);
  line.end = std::move(end);
  const std::string_view body = Trim(line.text);
  if (body.starts_with('[')) {
    line.kind = Kind::Section;
    line.name = Trim(body.substr(1, body.find(']') - 1));
  } else if (!body.starts_with(';')) {
    const auto eq = body.find('=');
    if (eq != std::string_view::npos) {
      line.kind = Kind::Key;
      line.name = Trim(body.substr(0, eq));
    }
  }
  return line;
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  // Room for every line, counted as the line ends are found.
  std::size_t lines = 1;
  for (auto lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n', lf + 1)) ++lines;
  doc.lines_.reserve(lines);
  while (!bytes.empty()) {
    const auto lf = bytes.find('\n');
    if (lf == std::string_view::npos) {
      doc.lines_.push_back(MakeLine(std::string(bytes), ""));
      break;
    }
    const bool crlf = lf > 0 && bytes[lf - 1] == '\r';
    const std::size_t textSize = crlf ? lf - 1 : lf;
    doc.lines_.push_back(MakeLine(std::string(bytes.substr(0, textSize)),
                                  std::string(bytes.substr(textSize, lf + 1 - textSize))));
    bytes.remove_prefix(lf + 1);
  }
  return doc;
}

std::optional<std::pair<std::size_t, std::size_t>> IniDocument::SectionRange(
    std::string_view section) const {
  const std::string_view name = Trim(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != Kind::Section || !SameName(lines_[i].name, name)) continue;
    std::size_t last = i + 1;
    while (last < lines_.size() && lines_[last].kind != Kind::Section) ++last;
    return std::pair{i, last};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::KeyLine(std::size_t first, std::size_t last,
                                                std::string_view key) const {
  const std::string_view name = Trim(key);
  for (std::size_t i = first; i < last; ++i)
    if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, name)) return i;
  return std::nullopt;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const auto range = SectionRange(section);
  if (!range) return std::nullopt;
  const auto at = KeyLine(range->first + 1, range->second, key);
  if (!at) return std::nullopt;
  return ValueOf(lines_[*at]);
}

std::optional<std::size_t> IniDocument::LineNumber(std::string_view section, std::string_view key) const {
  const auto range = SectionRange(section);
  if (!range) return std::nullopt;
  const auto at = KeyLine(range->first + 1, range->second, key);
  if (!at) return std::nullopt;
  return *at + 1;
}

std::string_view IniDocument::ValueOf(const Line& line) {
  const std::string& text = line.text;
  std::string_view value = Trim(std::string_view(text).substr(text.find('=') + 1), kValueBlanks);
  if (IsQuotedPair(value)) value = value.substr(1, value.size() - 2);
  return value;
}

bool IniDocument::HasSection(std::string_view section) const {
  return SectionRange(section).has_value();
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const auto range = SectionRange(section))
    for (std::size_t i = range->first + 1; i < range->second; ++i)
      if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
  return names;
}

std::vector<std::pair<std::string_view, std::string_view>> IniDocument::Entries(
    std::string_view section) const {
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  if (const auto range = SectionRange(section))
    for (std::size_t i = range->first + 1; i < range->second; ++i)
      if (lines_[i].kind == Kind::Key) entries.emplace_back(lines_[i].name, ValueOf(lines_[i]));
  return entries;
}

std::size_t IniDocument::AddedKeyLine(std::pair<std::size_t, std::size_t> range) const {
  std::size_t at = range.second;
  while (at > range.first + 1 && Trim(lines_[at - 1].text).empty()) --at;
  return at;
}

// A new line never goes after a last line that lacks its line end.
void IniDocument::EndLineBefore(std::size_t index) {
  if (index > 0 && lines_[index - 1].end.empty()) lines_[index - 1].end = kNewLine;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string clean = CleanValue(value);
  const auto range = SectionRange(section);
  if (range) {
    if (const auto at = KeyLine(range->first + 1, range->second, key)) {
      Line& line = lines_[*at];
      line.text.erase(line.text.find('=') + 1).append(clean);
      return;
    }
  }
  std::string keyLine = std::string(Trim(key)) + "=" + clean;
  if (range) {
    const std::size_t at = AddedKeyLine(*range);
    EndLineBefore(at);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  MakeLine(std::move(keyLine), std::string(kNewLine)));
    return;
  }
  EndLineBefore(lines_.size());
  lines_.push_back(MakeLine("[" + std::string(Trim(section)) + "]", std::string(kNewLine)));
  lines_.push_back(MakeLine(std::move(keyLine), std::string(kNewLine)));
}

void IniDocument::SetKeys(std::string_view section,
                          const std::vector<std::pair<std::string, std::string>>& keys) {
  if (keys.empty()) return;
  std::size_t first = 0;
  if (!HasSection(section)) {
    Set(section, keys[0].first, keys[0].second);
    first = 1;
  }
  const auto range = *SectionRange(section);
  // The first line of each name; new keys are numbered on from `at`, where
  // they go in together once every key has been set.
  const std::size_t at = AddedKeyLine(range);
  std::unordered_map<std::string, std::size_t> lineOf;
  lineOf.reserve(at - range.first + keys.size());
  for (std::size_t i = range.first + 1; i < at; ++i)
    if (lines_[i].kind == Kind::Key) lineOf.try_emplace(FoldedName(lines_[i].name), i);
  std::vector<Line> added;
  added.reserve(keys.size());
  for (std::size_t k = first; k < keys.size(); ++k) {
    const std::string_view key = Trim(keys[k].first);
    const std::string clean = CleanValue(keys[k].second);
    const auto [found, isNew] = lineOf.try_emplace(FoldedName(key), at + added.size());
    if (isNew) {
      added.push_back(MakeLine(std::string(key) + "=" + clean, std::string(kNewLine)));
    } else {
      Line& line = found->second < at ? lines_[found->second] : added[found->second - at];
      line.text.erase(line.text.find('=') + 1).append(clean);
    }
  }
  if (added.empty()) return;
  EndLineBefore(at);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  const auto range = SectionRange(section);
  if (!range) return false;
  bool removed = false;
  std::size_t last = range->second;
  while (const auto at = KeyLine(range->first + 1, last, key)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
    --last;
    removed = true;
  }
  return removed;
}

bool IniDocument::RemoveSection(std::string_view section) {
  bool removed = false;
  while (const auto range = SectionRange(section)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->first),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->second));
    removed = true;
  }
  return removed;
}

std::string IniDocument::Bytes() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + line.end.size();
  std::string out;
  out.reserve(size);
  for (const Line& line : lines_) out.append(line.text).append(line.end);
  return out;
}
