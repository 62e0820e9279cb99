#pragma once
// Whole numbers as plain digits, independent of any locale, and back.
#include <cstdint>
#include <string>
#include <string_view>

std::string WholeNumberText(int64_t value);
// The whole number the text begins with, after blanks and an optional "-"; 0 when none.
int64_t LeadingWholeNumber(std::string_view text);
