#pragma once
// A term entered as twelve months or more is kept as years and months, the
// months between 0 and 11.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FoldedTerm {
  int64_t years = 0;
  int64_t months = 0;
};

// The years and months that `months` comes to; nothing below twelve months.
std::optional<FoldedTerm> FoldMonths(int64_t months);

inline constexpr const char* TermFoldTitle = "Please Confirm...";
// Asked when the years field already holds `yearsText` (a value above 0): the
// question either confirms the same years or offers to replace them.
std::string TermFoldQuestion(std::string_view yearsText, FoldedTerm folded);
