#pragma once
// Loading a data file into the form, the report, comment, coupon and header
// settings and, when the file holds one, the modified schedule.
#include <string>

#include "workbench.h"

// 1 when the file was loaded, and DataFileContent records what the loan was
// read from; 0 for an empty path, a file older than format version 10 or one
// holding a number or a choice the format's rules refuse (data_file_rules.h),
// after the "Unable to open file..." message, with the form untouched.
int LoadDataFile(Workbench& bench, const std::string& path);
