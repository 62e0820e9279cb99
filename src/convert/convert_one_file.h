#pragma once
// The life of one old data file in a conversion run: the questions, the
// refusals, the translation and the new file, each recorded in the log.
#include <string>

#include "conversion_log.h"
#include "convert_files.h"

enum class FileOutcome {
  Converted,       // the new file is written, from a whole old file
  Incomplete,      // the new file is written, and the log notes what the old file lacked
  Declined,        // a Sample file the user chose not to convert; nothing logged
  Kept,            // not overwritten: offered again by the next run
  Failed,          // could not be read or written: offered again by the next run
  CannotConvert,   // too old or already version 10
  NotALoanFile,    // no loan data file of any version (a letter, a picture, an empty file)
  NotInUsFormat,   // saved with numbers or dates not in the U.S. form: no file written
  WouldNotOpen,    // the new file would hold a value the main program refuses: none written
};

FileOutcome ConvertOneFile(const ConversionSetup& setup, const std::string& path,
                           ConversionLog& log, ConverterUi& ui);
