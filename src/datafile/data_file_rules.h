#pragma once
// What a loan data file's numbers and choices may hold: every number key is
// blank or wholly one number of its key's kind (data_file_numbers.h); an
// amount, a rate or a count the loan shows is no wider than its field; each
// of the loan's terms picked from a list names an item of the list; each date
// key holds a date or none. The main program refuses a file that breaks one
// of these rather than figure the loan on digits cut from a value, on the
// digits a value begins with, on a choice nobody made or on today for a date
// nobody wrote, and the converter writes no such file: the rules are the
// format's, and both stand on them here. A report or display option outside
// its list changes no figure: both read it as its default instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data_file_keys.h"

namespace datafile {

// The widest counts the loan's fields show.
inline constexpr int64_t LargestTerm = 9999;  // weeks, or years beside up to 11 months
inline constexpr int64_t LargestOddDays = 999;
inline constexpr int64_t LargestPaymentCount = 999999;  // interest-free or interest-only payments
inline constexpr int64_t LargestVarRateTerm = 9999;     // years or months of the variable-rate options
inline constexpr int64_t LargestLateFeeDays = 99999;

// The items of the lists the loan's terms are picked from.
inline constexpr size_t InterestBasisItemCount = 3;
inline constexpr size_t RateTypeItemCount = 2;
inline constexpr size_t FrequencyItemCount = 18;
// The line between the ordinary and the Canadian frequencies: no frequency.
inline constexpr int FrequencySeparatorItem = 10;
inline constexpr size_t YesNoItemCount = 2;
// The semi-monthly day pairs 1 to 4 (0, as a loan of another frequency may
// save it, reads as the first).
inline constexpr int64_t SemiMonthlyPairCount = 4;
// The report styles, the summary only the last.
inline constexpr int64_t ReportStyleCount = 4;
// The fiscal year-end lists: "- month -" and the twelve months, "- day -" and 31 days.
inline constexpr int64_t FiscalMonthItems = 13;
inline constexpr int64_t FiscalDayItems = 32;
// The days the day list offers under a month item: the month's days, February's
// 28, and all 31 under "- month -".
constexpr int64_t FiscalMonthDayCount(int64_t monthItem) {
  switch (monthItem) {
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}
// The header choice of no header.
inline constexpr int64_t NoHeader = -99;

}  // namespace datafile

// Whether the stored frequency index (`freq`) keeps its term in weeks rather than months.
bool TermInWeeks(long long frequency);

enum class Unfit {
  TooLarge,  // a number too long for its field
  Negative,  // a count below zero: its field takes none
  NoNumber,  // not wholly a number of its key's kind ("12abc", "1e2"), or a count that is no whole one
  Unlisted,  // a choice's list has no item of that number, or it is no whole number
  NoDate,    // a date key holds text that is no date (blank is none, and reads as today)
  RowUnread, // a saved row, the rows' flag or count, or a payment recorded beside them, that drops the rows
};

struct UnfitValue {
  std::string section;
  std::string key;
  std::string value;
  Unfit why = Unfit::TooLarge;
};

// "holds a value too large for its field" and the like, after the key's name.
const char* UnfitReason(Unfit why);

// A key's value as the main program reads it; "" for a missing key.
using StoredValueOf = std::function<std::string(const DataFileKey& key)>;

// The first value that breaks a rule: the number keys not wholly numbers of
// their kind and the date keys holding text that is no stored date
// (IsStoredDateValue), in the table's order; then the amounts, rates and
// counts wider than their fields where the program shows them; then the
// counts outside their fields (the term below zero) and the choices that
// name no item of their lists. Nothing when the file keeps every rule. The
// report and display options are not among them (OptionsReadAsDefaults).
std::optional<UnfitValue> FirstUnfitValue(const StoredValueOf& valueOf);

// A report or display option (the report style, payment numbers, annual
// totals, year type and fiscal year end of [report], the two include-comments
// boxes, the late-fee box, the header choice) holding a value its list does
// not have: no figure or row of the loan depends on it, so it is read as its
// default (`byDefault`, as the key stores it), which the next save writes.
struct DefaultedOption {
  std::string section;
  std::string key;
  std::string value;
  std::string byDefault;
};
// Every such option of the file, in the table's order; a blank one keeps its
// meaning, and the fiscal year end counts for a fiscal year only, its day
// outside the list when the month it is read with has no such day.
std::vector<DefaultedOption> OptionsReadAsDefaults(const StoredValueOf& valueOf);
