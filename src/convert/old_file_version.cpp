#include "old_file_version.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data_file_keys.h"
#include "decimal_text.h"
#include "ini_document.h"
#include "old_value_text.h"
#include "text_scan.h"

namespace {

constexpr int64_t kDigitCap = 100'000'000'000'000'000;  // 10^17
constexpr char kEndOfFileMark = '\x1A';  // Ctrl-Z
// What may stand after the mark that ends a file: more of them, blanks, line ends.
constexpr std::string_view kAfterEndOfFile = "\x1A \t\r\n";

std::string_view FirstLine(std::string_view content) {
  return content.substr(0, content.find_first_of("\r\n"));
}

// Digits, and a decimal point or comma with digits behind it.
bool IsVersionNumber(std::string_view text) {
  size_t pos = 0;
  const auto digits = [&] {
    const size_t start = pos;
    while (pos < text.size() && textkit::IsDigit(text[pos])) ++pos;
    return pos > start;
  };
  if (!digits()) return false;
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    ++pos;
    if (!digits()) return false;
  }
  return pos == text.size();
}

// Out-of-range values stay the largest float instead of leaving its range.
float ToFloat(double value) {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace

std::string OldFileText(std::string_view content) {
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  // Only a mark that ends the file, blanks and line ends after it aside (an
  // editor or a copy may add some): a Ctrl-Z with text after it is no end
  // mark, and that text is read as it stands.
  const size_t lastText = content.find_last_not_of(kAfterEndOfFile);
  const size_t mark = content.find(kEndOfFileMark, lastText == std::string_view::npos ? 0 : lastText + 1);
  if (mark != std::string_view::npos) content = content.substr(0, mark);
  std::string text;
  text.reserve(content.size());
  for (size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
    if (c == '\r' || c == '\n') text += "\r\n";
    else text += c;
  }
  return text;
}

float OldFileVersion(std::string_view content) {
  const std::string_view line = FirstLine(content);
  float version = line.find('.') != std::string_view::npos
                      ? ToFloat(textkit::ParseDoublePrefix(line))
                      : static_cast<float>(WholeNumberValue(line));
  if (version != 0.0f) return version;
  // Find's view points into the document, which must outlive it.
  const IniDocument document = IniDocument::Parse(content);
  const auto ver = document.Find(datafile::FileVersion.section, datafile::FileVersion.name);
  if (!ver) return 0.0f;
  return static_cast<float>(textkit::LeadingNumber(*ver, kDigitCap));
}

bool IsLoanDataFile(std::string_view content) {
  const std::string_view line = textkit::Trim(FirstLine(content));
  if (IsVersionNumber(line)) return true;
  const std::string skeleton = DataFileSkeleton();
  if (line == FirstLine(skeleton)) return true;
  const IniDocument document = IniDocument::Parse(content);
  for (const char* section : datafile::Sections)
    if (document.HasSection(section)) return true;
  return false;
}

std::string RoundedVersionText(float version) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return textkit::FixedPointText(std::nearbyint(static_cast<double>(version)), 0);
}
