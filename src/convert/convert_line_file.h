#pragma once
// Versions 6 to 8 kept one value per line in a fixed order. The translation
// writes every value into the new file in the version-10 encodings.
#include <string_view>

#include "converted_file.h"
#include "non_us_values.h"

// `content` is the whole old file (its first line the version, `version`).
// Lines past its end read as empty and their keys are written by their rules;
// the answer notes a file that ends before the last line its own layout asks
// for, naming every key and row that came from past its end, and a schedule
// row cut short (missing_values.h). Every line after the saved schedule's
// last row index is one of its rows, also past the rows the index names: the
// new file's check names an index that disagrees with them. Numbers and dates
// are read in the U.S. form whatever the locale; every value not in that form
// (and a version line with a ",") goes to `nonUs`, and reads as 0 or no date.
TranslationProblem ConvertLineFile(std::string_view content, float version, ConvertedFile& file,
                                   const ProgressReport& progress, NonUsValues& nonUs);
