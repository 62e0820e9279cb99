#pragma once
// Version 9 already kept the version-10 sections and keys; its dates were
// "year,month,day" and its report header lines had keys of their own. The
// translation copies the file key by key and changes only those.
#include <string_view>

#include "converted_file.h"

// `content` is the whole old file. A key it lacks reads as empty and is written
// so; the answer names every key and schedule row the file lacks and every row
// it holds only in part (missing_values.h). Every schedule row it holds is
// written, also past the last row index: the new file's check names an index
// that disagrees with them.
TranslationProblem ConvertIniFile(std::string_view content, ConvertedFile& file,
                                  const ProgressReport& progress);
