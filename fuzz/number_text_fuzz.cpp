// Number text: the decimal reader agrees with the C library's reader in the
// "C" locale; validated number text means the same on either separator pair;
// a number written by a mask reads back as the value rounded to the mask.
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

#include "decimal_text.h"
#include "fuzz_check.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "number_text.h"
#include "test_locales.h"

namespace {

bool Same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// The C library's reader, unaffected by whatever locale the process has.
double Reference(const std::string& text) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(text.c_str(), nullptr, c);
}

// Texts both readers read by the same rule: blanks and tabs only before the
// number, no hexadecimal, no infinity or NaN words.
bool PlainDecimal(std::string_view text) {
  size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string_view::npos) return true;
  if (std::strchr("\n\v\f\r", text[pos]) != nullptr) return false;
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  const std::string_view body = text.substr(pos);
  if (body.starts_with("0x") || body.starts_with("0X")) return false;
  return body.empty() || (body[0] >= '0' && body[0] <= '9') || body[0] == '.';
}

std::string Swapped(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c == '.' ? ',' : c == ',' ? '.' : c;
  return out;
}

void CheckValidation(std::string_view text) {
  double dotValue = 0, commaValue = 0;
  const int32_t dot = ValidateNumberText(text, ".", ",", &dotValue);
  const int32_t comma = ValidateNumberText(Swapped(text), ",", ".", &commaValue);
  FUZZ_CHECK(dot == comma);
  if (dot == 0) return;
  FUZZ_CHECK(Same(dotValue, commaValue));
  // Valid text holds digits, one point, signs, "$", blanks and separators: the
  // number is what stands there without the marks.
  std::string plain;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '.') plain += c;
  const double magnitude = Reference(plain);
  FUZZ_CHECK(Same(dotValue, text.find('-') != std::string_view::npos ? -magnitude : magnitude));
  FUZZ_CHECK((dot < 0) == (text.find('-') != std::string_view::npos));
}

void CheckMaskRoundTrip(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return;
  double value;
  std::memcpy(&value, data, sizeof value);
  // The mask has nine digit positions, and a minus sign takes one of them.
  if (!std::isfinite(value) || value >= 999999999 || value <= -99999999) return;
  const double rounded = textkit::ParseDoublePrefix(textkit::FixedPointText(value, 2));
  for (const LocaleSource& locale : {DotLocale(), CommaLocale()}) {
    LocaleSetup(locale);
    const std::string text = FormatNumber(value, "###,###,##0.00", true);
    FUZZ_CHECK(Same(ValLocale(text), rounded) || (rounded == 0 && ValLocale(text) == 0));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (PlainDecimal(text)) FUZZ_CHECK(Same(textkit::ParseDoublePrefix(text), Reference(text)));
  CheckValidation(text);
  CheckMaskRoundTrip(data, size);
  return 0;
}
