#pragma once
// Saving the loan on screen, and on request its modified schedule, as a data file.
#include <string>

#include "workbench.h"

// Writes the file at `path` whole or not at all: a new file starts from the
// skeleton, an existing one keeps its other lines and keys. 1 when written;
// 0 for an empty path or after the "File error" message, with the old file and
// DataModified as they were. Does not set DataFileName; records what it wrote
// as DataFileContent.
int SaveDataFile(Workbench& bench, const std::string& path);

enum class SaveOverResult {
  Written,
  NotWritten,    // the user has been told why; the file is as it was
  SaveElsewhere  // the user kept the file another program wrote: Save As is next
};
// Save: the loan over its own file, DataFileName. Its other lines and keys are
// kept only while the file still holds what the loan was read from or last
// saved to (DataFileContent). When another program has written it since, the
// user is asked whether to replace it with the loan on screen (No is the
// default, and gives SaveElsewhere); a replaced file is written whole, never
// mixed with what the other program wrote. A file deleted meanwhile is written anew.
SaveOverResult SaveOverDataFile(Workbench& bench);
