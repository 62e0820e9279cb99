#include "converted_file.h"

#include "old_value_text.h"
#include "text_scan.h"

namespace {

constexpr const char* kSections[] = {"version", "input",  "report", "comments",
                                     "coupons", "header", "grid"};

std::string FrameText(const std::string& fromVersion, Date64 now) {
  std::string frame =
      "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
      "; (unless you've received instructions from Tech Support to do so)\r\n"
      ";\r\n"
      "; This file was originally 'converted' from a v" +
      fromVersion + " structure for use with the v10 edition : " +
      Date64Format("%yyyy-%mm-%dd @ %hh:%ii", now) + "\r\n";
  for (const char* section : kSections) frame += std::string(" \r\n[") + section + "]\r\n";
  return frame;
}

}  // namespace

ConvertedFile::ConvertedFile(const std::string& fromVersion, Date64 now)
    : document_(IniDocument::Parse(FrameText(fromVersion, now))) {
  Write("version", "ver", "10.0");
}

void ConvertedFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  document_.Set(section, key, value);
}

void ConvertedFile::WriteKeys(std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& keys) {
  document_.SetKeys(section, keys);
}

std::string ConvertedFile::Bytes() const { return document_.Bytes(); }

std::string JoinHeaderText(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += textkit::Trim(line);
  return textkit::ReplaceAll(joined, "~", "-");
}

void WriteHeaderLines(const std::string& joined, ConvertedFile& file) {
  const std::string look(kHeaderLineLook);
  const std::string_view text = textkit::Trim(joined);
  file.Write("header", "h1", std::string(text) + look);
  for (const char* key : {"h2", "h3", "h4"}) file.Write("header", key, look);
}

std::string RenumberRowField10(std::string_view field) {
  const std::vector<std::string> parts = FieldsOf(field, ",", 2);
  const int64_t a = WholeNumberValue(parts[0]);
  const int64_t b = WholeNumberValue(parts[1]);
  if (a <= 0 || b <= 0) return std::string(field);
  return std::to_string(a + 1) + "," + parts[1];
}
