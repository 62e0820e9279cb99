#pragma once
// The whole numbers a data file stores (hundredths of amounts, ten-thousandths
// of rates) to and from plain decimal numbers, digit by digit. No value passes
// through a double on its way, so none loses a cent however large it is. The
// locale's text of the fields is the engine's (stored_field_text.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data_file_keys.h"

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

// --- Reading -------------------------------------------------------------
// The stored value (a decimal number with "." as the data file's decimal read
// takes it; none reads as 0) in units of 10^-decimals, exactly, however many
// digits it has: "-124902489" of hundredths gives "-", "1249024" and "89".
struct StoredDigits {
  bool negative = false;
  std::string whole;     // no leading zeros, "0" for none
  std::string fraction;  // every decimal the value has
  // No digit but 0, whichever sign: what a negative value shows without its "-".
  bool IsZero() const;
};
StoredDigits StoredValueDigits(std::string_view stored, int decimals);

// Whether the stored text, blanks around it aside, is wholly one number of the
// kind `encoding` writes: digits after one sign at most, with one decimal point
// among them for an amount or a rate (Cents, Rate) and one or two between
// groups of digits for a version ("10.9", "10.9.2"); no exponent, no grouping,
// nothing more. Blank text is none, nor is the value of a key of another kind.
bool IsWholeStoredNumber(DataFileEncoding encoding, std::string_view stored);

// A count's or a choice's stored value (WholeNumber, State) read whole, blanks
// aside; nothing when the text is blank or not wholly a whole number ("2abc",
// "2.0", "1e2", "--5"). More than 18 digits read as the largest number of 18,
// of its sign: no field holds either.
std::optional<int64_t> StoredInteger(std::string_view stored);

// -1, 0 or 1: the sign of the stored value (0 also when it holds no number).
int StoredValueSign(std::string_view stored);
