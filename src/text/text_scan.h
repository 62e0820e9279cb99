#pragma once
// Small byte-string helpers shared by the number, date and currency text routines.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textkit {

// ASCII 0-9 only, whatever the locale: the texts may hold UTF-8.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks and tabs off both ends. Inline: nearly every field text and every
// amount of a schedule passes through it.
inline std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t first = 0;
  size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}
inline std::string Trimmed(std::string_view text) { return std::string(Trim(text)); }
// Every occurrence of `what` (an empty `what` changes nothing).
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
// A-Z only: the texts may hold UTF-8, whose bytes must stay as they are.
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
// Split at every occurrence of `separator`; an empty separator gives one field.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator);
// The fields point into the text, so a text that dies at the end of the call
// would leave them pointing at freed memory.
std::vector<std::string_view> SplitAt(std::string&& text, std::string_view separator) = delete;
// The run of digits at `pos` (moved behind it); an empty run reads as 0. The
// value stops growing at `cap` (at most 10^17), so no digit count can overflow.
int64_t ReadDigitRun(std::string_view text, size_t& pos, int64_t cap);
// The leading digits of the text (after blanks), capped as above.
int64_t LeadingNumber(std::string_view text, int64_t cap);
// The text, blanks and tabs around it aside, read whole as one whole number:
// one sign at most, then digits and nothing else. Nothing for any other text
// ("", "2abc", "2.0", "1e2", "--5", "- 5"), which a reader that took its first
// digits would read as a number nobody wrote. More than 18 digits read as the
// largest number of 18, of the sign.
std::optional<int64_t> WholeNumber(std::string_view text);
// The text as a program writes a number into a key's name or a count: digits
// alone, at most 18, without leading zeros ("0", "12"); nothing for any other
// text (" 1", "01", "+1").
std::optional<int64_t> PlainWholeNumber(std::string_view text);

}  // namespace textkit
