#pragma once
// Saving the loan on screen, and on request its modified schedule, as a data file.
#include <string>

#include "workbench.h"

// Writes the file at `path` whole or not at all: a new file starts from the
// skeleton, an existing one keeps its other lines and keys. 1 when written;
// 0 for an empty path or after the "File error" message, with the old file and
// DataModified as they were. Does not set DataFileName.
int SaveDataFile(Workbench& bench, const std::string& path);
