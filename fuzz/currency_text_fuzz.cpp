// Money text: plain number text reads as the exact ten-thousandths, rounded
// half up at the fifth decimal, as whole-number arithmetic on its digits
// gives them; every amount written reads back as itself; a formatted amount
// shows the digits of the amount rounded to cents.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "currency64.h"
#include "currency_format.h"
#include "fuzz_check.h"
#include "locale_settings.h"
#include "test_locales.h"

namespace {

bool Digits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "-"? digits? ("." digits?)? with at least one character.
bool Plain(std::string_view text) {
  const std::string_view body = text.substr(text.starts_with('-') ? 1 : 0);
  const size_t point = body.find('.');
  return !text.empty() && Digits(body.substr(0, point)) &&
         (point == std::string_view::npos || Digits(body.substr(point + 1)));
}

// The amount plain text stands for; nothing for more than 14 whole digits,
// which are left to the saturation rule.
std::optional<Currency64> Reference(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::string_view body = text.substr(negative ? 1 : 0);
  const size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? "" : body.substr(point + 1);
  const size_t lead = std::min(whole.find_first_not_of('0'), whole.size());
  if (whole.size() - lead > 14) return std::nullopt;
  int64_t units = 0;
  for (char c : whole.substr(lead)) units = units * 10 + (c - '0');
  for (size_t i = 0; i < 4; ++i) units = units * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
  if (decimals.size() > 4 && decimals[4] >= '5') ++units;
  return negative ? -units : units;
}

// The amount rounded half up on its magnitude to cents, as "-123.46".
std::string ReferenceCents(Currency64 amount) {
  const bool negative = amount < 0;
  const unsigned __int128 magnitude =
      negative ? -static_cast<__int128>(amount) : static_cast<__int128>(amount);
  const unsigned __int128 cents = (magnitude + 50) / 100;
  auto text = [](unsigned __int128 v) {
    std::string s;
    do s.insert(s.begin(), char('0' + int(v % 10))); while ((v /= 10) != 0);
    return s;
  };
  std::string fraction = text(cents % 100 + 100).substr(1);
  return (negative ? "-" : "") + text(cents / 100) + "." + fraction;
}

std::string DigitsOf(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LocaleSetup(DotLocale());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Currency64 amount = in.ConsumeIntegral<int64_t>();
  FUZZ_CHECK(TextToCurrency(CurrencyToText(amount, 4)) == amount);
  FUZZ_CHECK(CurrencyToText(amount, 2) == ReferenceCents(amount));
  const std::string shown = FormatCurrencyAmount(amount, 2, 1);
  FUZZ_CHECK(DigitsOf(shown) == DigitsOf(ReferenceCents(amount)));
  FUZZ_CHECK((shown.find('-') != std::string::npos) == (amount < 0));

  const std::string text = in.ConsumeRemainingBytesAsString();
  const Currency64 read = TextToCurrency(text);
  const std::string_view trimmed = Trim(text);
  if (!Plain(trimmed)) FUZZ_CHECK(read == 0);
  else if (const std::optional<Currency64> expected = Reference(trimmed)) FUZZ_CHECK(read == *expected);
  else FUZZ_CHECK(read >= 100000000000000LL * 10000 || read <= -100000000000000LL * 10000);
  return 0;
}
