#pragma once
// An old data file of versions 6 to 8 read line by line: a line ends at CR LF,
// LF or a lone CR. Reading past the end gives empty lines, and the reader
// remembers the first line the file lacked, so a cut-off file can be told.
#include <cstddef>
#include <string_view>

class OldLineFile {
 public:
  // Positioned behind the first line, which holds the version.
  explicit OldLineFile(std::string_view content);

  // The next line without its line end.
  std::string_view Next();
  // Number (1 = the first line) of the line last read.
  size_t LineNumber() const { return lineNumber_; }
  // Number (1 = the first line) of the first line read that the file lacks; 0 when none.
  size_t FirstMissingLine() const { return firstMissing_; }
  // The line last read lay past the file's end.
  bool LastWasMissing() const { return firstMissing_ != 0 && lineNumber_ >= firstMissing_; }
  // The line last read is the file's last and has no line end: it may have
  // been cut anywhere.
  bool LastWasUnended() const { return unended_; }
  // How many lines the file holds.
  size_t LineCount() const { return lineCount_; }
  // Nothing but blanks and line ends is left after the line last read.
  bool RestIsBlank() const;
  // The whole part of read position / size x 100, at most 100.
  int Progress() const;

 private:
  std::string_view content_;
  size_t position_ = 0;
  size_t lineNumber_ = 0;  // of the line last read
  size_t firstMissing_ = 0;
  size_t lineCount_ = 0;
  bool unended_ = false;
};
