#pragma once
// The conversion log Data/Convert.log in the program folder: Windows-1252 text
// with CR LF, to which every run appends one block. It is only ever opened for
// appending, so nothing once written can be lost, whatever happens to a run.
#include <string>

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
  // One line (UTF-8 here, the file names in it as their bytes) and its CR LF:
  // a name of Windows-1252 bytes is written as those bytes.
  void Line(const std::string& text);
  void Close();

 private:
  int fd_ = -1;
};
