#pragma once
// The fields that show the data file's stored amounts and rates: how many
// decimals each shows of a stored value and how many whole
// digits it holds. A value wider than its field is no value of the format, as
// one cut to fit would be another; how a field spells the digits in the user's
// separators is the engine's (stored_field_text.h).
#include <cstddef>
#include <optional>
#include <string_view>

#include "data_file_numbers.h"

// The stored value is in units of 10^-storedDecimals; the field shows
// `shownDecimals` decimals (a stored value with more is none of the field's),
// with the whole digits grouped by thousands or not, and holds at most
// `wholeDigits` of them.
struct FieldShape {
  int storedDecimals;
  int shownDecimals;
  bool grouped;
  size_t wholeDigits;
};
// Hundredths shown as "###,###,##0.00".
inline constexpr FieldShape AmountField{2, 2, true, 9};
// Ten-thousandths of a percent shown as "#0.0000".
inline constexpr FieldShape RateField{4, 4, false, 2};
// Ten-thousandths shown as "##0.0000": the variable-rate options and the schedule's rates.
inline constexpr FieldShape WideRateField{4, 4, false, 3};
// A saved schedule row written with a decimal point holds plain amounts.
inline constexpr FieldShape PlainAmountField{0, 2, true, 9};

// The digits the field shows of the stored value (a decimal number as the
// data file's decimal read takes it; none reads as 0): the whole digits and
// exactly `shownDecimals` decimals. Nothing when the field cannot hold them:
// too many whole digits, or a digit other than 0 past its last decimal.
std::optional<StoredDigits> ShownDigits(std::string_view stored, const FieldShape& shape);
