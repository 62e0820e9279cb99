#pragma once
// The version-10 data file as the converter builds it: a frame of comment lines
// and empty sections, then the keys (of data_file_keys.h) in the order the
// translators deliver them, each added after its section's last key. The whole
// file is built in memory and written once, so a failed conversion never leaves
// half a file behind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data_file_keys.h"
#include "data_file_rules.h"
#include "date64.h"
#include "ini_document.h"

class ConvertedFile {
 public:
  // `fromVersion` is the old file's version as a whole number (decimal text);
  // `now` the local time the conversion ran.
  ConvertedFile(const std::string& fromVersion, Date64 now);

  // Adds the key, or replaces its value when the section holds it already.
  void Write(const DataFileKey& key, std::string_view value);
  // The saved schedule's rows, each under its number, with one look through the
  // section however many rows there are: a schedule of any length is written in one pass.
  // `announced` rows were named by the old last row index; when fewer are
  // written (the rest left out), the last row index names the last row written.
  void WriteRows(const std::vector<std::pair<std::string, std::string>>& rows, std::int64_t announced);
  // The key's value came from that line of an old line-by-line file (1 = the first).
  void FromOldLine(const DataFileKey& key, size_t line);
  // The saved rows came from consecutive lines, row 0 from `line`.
  void RowsFromOldLine(size_t line) { rowsLine_ = line; }
  // Where keys not placed by FromOldLine lie in the old file: a version-9
  // file holds them under their own names.
  using OldKeyLine = std::function<size_t(const std::string& section, const std::string& key)>;
  void OldKeysAt(OldKeyLine lineOf) { oldKeyLine_ = std::move(lineOf); }
  // That line; 0 for a key that came from no line of its own.
  size_t OldLineOf(const std::string& section, const std::string& key) const;

  // The file's first value the main program would refuse it for
  // (data_file_rules.h), as its loader reads the file, or that would drop
  // its saved rows (a row it cannot read, a count that disagrees with the
  // rows, a flag of 0 beside them); nothing when it opens whole.
  std::optional<UnfitValue> FirstUnfitValue() const;

  // Writes each report or display option outside its list as its default,
  // as the main program would read it (OptionsReadAsDefaults); the options so
  // written, with the values they held.
  std::vector<DefaultedOption> WriteOptionsAsDefaults();

  // The file's bytes: Windows-1252 text, CR LF line ends.
  std::string Bytes() const;

 private:
  IniDocument document_;
  std::map<std::pair<std::string, std::string>, size_t> oldLines_;
  size_t rowsLine_ = 0;
  OldKeyLine oldKeyLine_;
};

// What the translators of old files report while they work: the progress bar, 0 to 100.
using ProgressReport = std::function<void(int percent)>;

// What a translator answers: "" when the old file was whole; otherwise what it
// lacked and how that was read, the note the log gives the converted file
// ("incomplete file: missing and read as empty: [input] name; 0 schedule rows written").
using TranslationProblem = std::string;

// The text every header line carries after its text: Arial 11, plain, centred.
inline constexpr std::string_view kHeaderLineLook = "~Arial~11~0~0~0~1";

// The old header lines, each trimmed, run together; "~" becomes "-" because it
// separates the fields of a header line.
std::string JoinHeaderText(const std::vector<std::string>& lines);
// h1 to h4: the whole joined text in the first line, the other lines empty.
void WriteHeaderLines(const std::string& joined, ConvertedFile& file);

// The fields of one saved schedule row, in every version.
inline constexpr size_t kScheduleRowFields = 10;

// The tenth field of a saved schedule row: "a,b" with both leading numbers
// above 0 becomes "a+1,b" (further parts dropped); anything else stays.
std::string RenumberRowField10(std::string_view field);
