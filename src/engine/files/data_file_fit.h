#pragma once
// The loader's side of the format's rules for numbers and choices
// (data_file_rules.h): the message that refuses a file breaking one, as it
// refuses one of an older format, rather than cut digits from a value the user
// saved or figure the loan on a value nobody wrote.
#include <string>

#include "data_file_rules.h"

// The refusal: the file, why, and the key with its value.
std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit);
