#pragma once
// The stored numbers of a data file as the loan's fields show them, in the
// user's separators, and a field's text as the plain number the data file's
// encoders take. A value too long for its field is reported, never cut.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A field's number text in the locale's separators, as ValLocale reads it, as
// the plain number the encoders take: "1.234,56" in a "," locale gives "1234.56".
std::string PlainNumber(std::string_view fieldText);

// How a field shows a stored number: the stored value is in units of
// 10^-storedDecimals; the field shows `shownDecimals` decimals, cut (amounts,
// as their keyword mask has it) or rounded half up (rates), with the whole
// digits grouped by thousands or not, and holds at most `wholeDigits` of them.
struct FieldShape {
  int storedDecimals;
  int shownDecimals;
  bool rounded;
  bool grouped;
  size_t wholeDigits;
};
// Hundredths shown as "###,###,##0.00".
inline constexpr FieldShape AmountField{2, 2, false, true, 9};
// Ten-thousandths of a percent shown as "#0.0000".
inline constexpr FieldShape RateField{4, 4, true, false, 2};
// Ten-thousandths shown as "##0.0000": the variable-rate options and the schedule's rates.
inline constexpr FieldShape WideRateField{4, 4, true, false, 3};
// A saved schedule row written with a decimal point holds plain amounts.
inline constexpr FieldShape PlainAmountField{0, 2, false, true, 9};

// The stored value (a decimal number with "." as the data file's decimal read
// takes it; none reads as 0) as the field shows it, in the locale's separators:
// "124902489" as an amount gives "1,249,024.89". Nothing when the field cannot
// hold it.
std::optional<std::string> StoredValueText(std::string_view stored, const FieldShape& shape);

// A stored count (the odd days, a term, the payment counts, the late fee's
// days) as the whole number it is: blank reads as 0, "-12", " 7" and "1e2"
// as -12, 7 and 100. Nothing when the text is more than one number or not a
// whole one ("12abc", "1.5"), which no count field shows. A number of more
// than 18 digits reads as the largest of 18, of its sign: no field holds either.
std::optional<int64_t> StoredCount(std::string_view stored);
