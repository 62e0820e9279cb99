#pragma once
// The checks of a variable-rate loan's adjustment options: the months to the
// first adjustment kept below a year, and the questions asked before options
// that make the rate fixed after all are accepted.
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "term_fold.h"

// Months of more than a year to the first adjustment fold into years; nothing
// for twelve months or fewer.
std::optional<FoldedTerm> FoldFirstAdjustmentMonths(int64_t months);
inline constexpr const char* FirstAdjustmentFoldTitle = "Please Confirm...";
// Asked when the years field already holds `yearsText` (a value above 0).
std::string FirstAdjustmentFoldQuestion(std::string_view yearsText, FoldedTerm folded);

// The options as the dialog's fields hold them.
struct VarRateEntries {
  int64_t firstYears = 0;
  int64_t firstMonths = 0;
  int64_t everyYears = 0;
  int64_t everyMonths = 0;
  bool worstCase = false;
  double maxChange = 0;
};

// The first of the doubtful option sets that applies, in the order asked.
enum class VarRateDoubt { None, NoFirstAdjustment, NoLaterAdjustments, NoMaxChange };
VarRateDoubt DoubtAbout(const VarRateEntries& entries);
inline constexpr const char* VarRateDoubtTitle = "Please verify entries...";
std::string VarRateDoubtQuestion(VarRateDoubt doubt);
