#pragma once
// Version 9 already kept the version-10 sections and keys; its dates were
// "year,month,day" and its report header lines had keys of their own. The
// translation copies the file key by key and changes only those.
#include <string_view>

#include "converted_file.h"

// `content` is the whole old file. A key it lacks reads as empty and is written
// so; the answer notes a cut-off file (no [grid] section with a `gsave` key) and
// a schedule row that its `totp` announces but the file lacks.
TranslationProblem ConvertIniFile(std::string_view content, ConvertedFile& file,
                                  const ProgressReport& progress);
