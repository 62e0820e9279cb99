#pragma once
// The whole numbers a data file stores (hundredths of amounts, ten-thousandths
// of rates) to and from the fields' text, digit by digit. No value passes
// through a double on its way, so none loses a cent however large it is, and a
// value too long for its field is reported, never cut.
#include <optional>
#include <string>
#include <string_view>

// --- Writing -------------------------------------------------------------
// How digits beyond the stored decimals are dropped: cut toward zero (what the
// main program has always written), or rounded to the nearest with halves away
// from zero (the converter, whose old files were written rounded).
enum class StoredRounding { Cut, Nearest };

// A plain decimal number (blanks, a sign, digits, "." and decimals, an
// exponent; no grouping) as a whole number of 10^-decimals:
// ("1234.567", 2) gives "123456". "0" when the text holds no number.
std::string StoredWholeNumber(std::string_view number, int decimals,
                              StoredRounding rounding = StoredRounding::Cut);
// The main program's two stored kinds: an amount as whole hundredths
// ("1234.56" gives "123456"), a percentage as whole ten-thousandths ("7.25"
// gives "72500"), exactly, however many digits the number has; further
// decimals are cut.
std::string CentsValue(std::string_view number);
std::string RateValue(std::string_view number);

// A field's number text in the locale's separators, as ValLocale reads it, as
// the plain number the encoders take: "1.234,56" in a "," locale gives "1234.56".
std::string PlainNumber(std::string_view fieldText);

// --- Reading -------------------------------------------------------------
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

// Whether the stored text, blanks around it aside, is one number as the decimal
// read takes it and nothing more: "-12.5" is, "", "abc", "nan" and "12x" are not.
bool IsStoredNumber(std::string_view stored);

// -1, 0 or 1: the sign of the stored value (0 also when it holds no number).
int StoredValueSign(std::string_view stored);
