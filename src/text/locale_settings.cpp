#include "locale_settings.h"

#include <cstddef>
#include <string_view>

#include "date64.h"
#include "date_picture.h"
#include "text_scan.h"

std::string ThousandsSeparator;
std::string DecimalSeparator;
std::string DateSeparator;
std::string ShortDateFormat;
bool ShortDateFixed = false;
std::string DateFormatWarning;
std::string DateFormatHint;
std::string UserDateMask;
std::string StorageDateMask = "%yyyy-%mm-%dd";

namespace {

LocaleSource& Active() {
  static LocaleSource source;
  return source;
}

std::string FormatDay(std::string_view picture, Date64 day, const LocaleSource& names) {
  return FormatDatePicture(picture, Date64Year(day), Date64Month(day), Date64Day(day), names);
}

// Replaces every run as long as the one from the first triple letter to the
// last such letter by the two-letter numeric field. A format with the triple
// counts as changed.
bool NarrowTextField(std::string& format, char letter) {
  const size_t first = format.find(std::string(3, letter));
  if (first == std::string::npos) return false;
  const size_t length = format.rfind(letter) - first + 1;
  format = textkit::ReplaceAll(format, std::string(length, letter), std::string(2, letter));
  return true;
}

// Returns true when the year was widened.
bool WidenYear(std::string& format) {
  const size_t first = format.find('y');
  if (first == std::string::npos) return false;
  size_t count = 0;
  for (size_t i = first; i < format.size(); ++i) count += format[i] == 'y';
  if (count == 4) return false;
  format = textkit::ReplaceAll(format, std::string(count, 'y'), "yyyy");
  return true;
}

std::string HintFromFormat(const std::string& format, const std::string& separator) {
  std::string hint = "%" + format;
  if (!separator.empty()) {
    // A "%" after every separator; the search goes on behind the separator,
    // so a separator of several characters is kept whole.
    for (size_t p = hint.find(separator); p != std::string::npos;
         p = hint.find(separator, p + separator.size() + 1))
      hint.insert(p + separator.size(), "%");
  }
  return textkit::LowerAscii(hint);
}

void WidenField(std::string& mask, std::string_view field, std::string_view widened) {
  const size_t pos = mask.find(field);
  if (pos == std::string::npos) return;
  if (mask.compare(pos + field.size(), field.size(), field) == 0) return;
  mask.replace(pos, field.size(), widened);
}

}  // namespace

const LocaleSource& ActiveLocale() { return Active(); }

void LocaleSetup(const LocaleSource& source) {
  Active() = source;
  StorageDateMask = "%yyyy-%mm-%dd";
  DateFormatWarning.clear();
  ShortDateFixed = false;

  ThousandsSeparator = source.thousandsSeparator;
  DecimalSeparator = source.decimalSeparator;

  DateSeparator = source.dateSeparator;
  const std::string_view trimmedSeparator = textkit::Trim(DateSeparator);
  // "%" and "~" would break our masks and lists: take the locale's own.
  if (trimmedSeparator == "%" || trimmedSeparator == "~") DateSeparator = source.localeDateSeparator;

  ShortDateFormat = std::string(textkit::Trim(source.shortDatePicture));
  const Date64 today = source.today >= 0 ? source.today : Date64Now();

  if (ShortDateFormat.find("MMM") != std::string::npos ||
      ShortDateFormat.find("ddd") != std::string::npos) {
    std::string numeric = ShortDateFormat;
    const bool monthChanged = NarrowTextField(numeric, 'M');
    const bool dayChanged = NarrowTextField(numeric, 'd');
    DateFormatWarning =
        "Your system's default Short Date format (for your Locale) indicates "
        "that text descriptors are used within dates (rather than all numbers), "
        "as in " + FormatDay(ShortDateFormat, today, source) + ".\r\n\r\n";
    if (monthChanged || dayChanged) {
      ShortDateFormat = numeric;
      ShortDateFixed = true;
    }
    DateFormatWarning +=
        "This program uses (and expects) all dates to be "
        "displayed, entered and stored using NUMBERS ONLY for the "
        "day, month and a 4-digit year.  Your current "
        "settings will most likely cause problems during "
        "program execution so, to avoid those problems, dates "
        "will be displayed (and should be entered) in a number ";
  }

  if (WidenYear(ShortDateFormat)) ShortDateFixed = true;

  if (!textkit::Trim(DateFormatWarning).empty() && ShortDateFixed)
    DateFormatWarning += "only format (e.g.: " + FormatDay(ShortDateFormat, today, source) + ").";

  DateFormatHint = HintFromFormat(ShortDateFormat, DateSeparator);
  UserDateMask = DateFormatHint;
  WidenField(UserDateMask, "m", "mm");
  WidenField(UserDateMask, "d", "dd");
  WidenField(UserDateMask, "yy", "yyyy");
}
