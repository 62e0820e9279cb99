#pragma once
// Version 9 already kept the version-10 sections and keys; its dates were
// "year,month,day" and its report header lines had keys of their own. The
// translation copies the file key by key and changes only those.
#include <string_view>

#include "converted_file.h"

// `content` is the whole old file. The file is damaged when it has no [grid]
// section with a `gsave` key (where a cut-off file ends) or lacks a schedule row
// that its `totp` announces.
TranslationProblem ConvertIniFile(std::string_view content, ConvertedFile& file,
                                  const ProgressReport& progress);
