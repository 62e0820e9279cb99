#pragma once
// One conversion run: every checked old data file of the available list is
// converted into a version-10 file in the target folder, and what became of
// each is appended to the conversion log.
#include <cstddef>
#include <string>
#include <vector>

#include "date64.h"

// The run's way to the user and to the converter's window: message boxes
// (codes of message_box_codes.h), the status bar and the progress bar.
class ConverterUi {
 public:
  virtual ~ConverterUi() = default;
  virtual int MessageBox(const std::string& text, const std::string& title, int flags) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  // 0 to 100.
  virtual void SetProgress(int percent) = 0;
};

struct AvailableFile {
  std::string path;  // full path of the old data file
  bool checked = true;
};

struct ConversionSetup {
  std::string programFolder;  // the log goes to its Data folder
  std::string targetFolder;   // ends with "/"
  // The local time, asked at each date written to the log or the new files.
  Date64 (*now)() = &Date64Now;
};

struct ConversionResult {
  // 1 when the run took place, whatever became of the single files; 0 when the
  // log could not be opened or created, and then no file was touched.
  int ran = 0;
  // Indices into the list of the files converted, rising.
  std::vector<size_t> converted;
  // Of those, the files that lacked values (each noted in the log).
  size_t incomplete = 0;
  // Files that could not be read or written; they stay checked.
  size_t failed = 0;
  // Files not converted since they hold numbers or dates that are not in the
  // U.S. form the old versions wrote (each named in the log); they are unchecked.
  size_t notInUsFormat = 0;
  // Files not converted since the new file would hold a value the main program
  // refuses (each named in the log with its key and value); they are unchecked.
  size_t wouldNotOpen = 0;
  // Files skipped as too old or as version 10 already; they are unchecked.
  size_t skipped = 0;
  // Files that are no loan data files at all; they are unchecked.
  size_t notLoanFiles = 0;
  // Sample files the user chose not to convert, and files not written over an
  // existing file at the user's answer; they stay checked.
  size_t declined = 0;

  // Every checked file is counted once: converted, or in one of the other counts.
  size_t NotConverted() const { return failed + notInUsFormat + wouldNotOpen + skipped + notLoanFiles + declined; }
};

// Converted and refused files (too old, already version 10, not in the U.S.
// form, one the main program would not open, no loan data file) are unchecked in `files`; files declined, not
// overwritten or failed stay checked, so a second run offers them again.
ConversionResult ConvertFiles(const ConversionSetup& setup, std::vector<AvailableFile>& files,
                              ConverterUi& ui);
