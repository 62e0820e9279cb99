#pragma once
// The conversion log Data/Convert.log in the program folder: Windows-1252 text
// with CR LF, to which every run appends one block. It is only ever opened for
// appending, so nothing once written can be lost, whatever happens to a run.
#include <string>
#include <string_view>

// One line of the log as it is written: its words in Windows-1252, and each
// file name or path among them as a stored path is (stored_path.h), so a path
// Windows-1252 cannot hold (a home folder named in Polish or Japanese) keeps
// its own bytes and names its folder instead of reading "?".
class LogLine {
 public:
  explicit LogLine(std::string_view words = "") { Words(words); }
  // UTF-8 words; a file name's bytes among them are written as those bytes.
  LogLine& Words(std::string_view words);
  LogLine& Path(std::string_view path);
  LogLine& Then(const LogLine& more);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class ConversionLog {
 public:
  ConversionLog() = default;
  ~ConversionLog();
  ConversionLog(const ConversionLog&) = delete;
  ConversionLog& operator=(const ConversionLog&) = delete;

  static std::string PathIn(const std::string& programFolder);

  // Opens the log for appending, creating the Data folder and the file when
  // missing; a log that already holds data first gets the separator line and a
  // line holding one blank. False when the log cannot be opened or created.
  bool Open(const std::string& programFolder);
  // The line and its CR LF.
  void Line(const LogLine& line);
  void Close();

 private:
  int fd_ = -1;
};
