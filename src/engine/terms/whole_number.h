#pragma once
// Whole numbers as plain digits, independent of any locale, and back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string WholeNumberText(int64_t value);
// The whole number the text begins with, after blanks and an optional "+" or
// "-"; nothing when no digit stands there.
std::optional<int64_t> WholeNumberAtStart(std::string_view text);
// WholeNumberAtStart, 0 when there is none.
int64_t LeadingWholeNumber(std::string_view text);
