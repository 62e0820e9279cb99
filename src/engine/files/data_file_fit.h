#pragma once
// The loader's side of the format's rules for numbers and choices
// (data_file_rules.h): the message that refuses a file breaking one, as it
// refuses one of an older format, rather than cut digits from a value the user
// saved or figure the loan on a value nobody wrote; and the message that names
// the report and display options read as their defaults.
#include <string>
#include <vector>

#include "data_file_rules.h"

// The refusal: the file, why, and the key with its value.
std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit);

// What the user is told of report and display options read as their
// defaults: the file, and each key with its value and the default.
std::string DefaultedOptionsMessage(const std::string& path, const std::vector<DefaultedOption>& options);
