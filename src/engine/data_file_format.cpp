#include "data_file_format.h"

#include "date_text.h"
#include "decimal_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "text_scan.h"
#include "whole_number.h"

std::string DataFileSkeleton() {
  std::string text =
      "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
      "; (unless you've received instructions from Tech Support to do so)\r\n";
  for (const char* section : DataFileSections) text.append(" \r\n[").append(section).append("]\r\n");
  return text;
}

std::string VersionKeyText(std::string_view programVersion) {
  const auto fields = textkit::SplitAt(programVersion, ".");
  std::string text(fields[0]);
  if (fields.size() > 1) text.append(".").append(fields[1]);
  if (fields.size() > 2 && LeadingWholeNumber(fields[2]) > 0) text.append(".").append(fields[2]);
  return text;
}

std::string CentsValue(std::string_view fieldText, std::string_view mask) {
  return FormatNumber(ValLocale(StripThousands(fieldText)) * 100, mask, true);
}

std::string RateValue(std::string_view fieldText) {
  return FormatNumber(ValLocale(StripThousands(fieldText)) * 10000, "########0", true);
}

std::string StorageDateValue(std::string_view fieldText) {
  // A blank field is simply no date; asking the date reader would beep.
  if (textkit::Trim(fieldText).empty()) return "";
  const Date64 date = TextToDate(fieldText, UserDateMask);
  return date > 0 ? DateToText(date, StorageDateMask) : "";
}

std::string CommentValue(std::string_view text, std::string_view boldFlag) {
  const std::string_view trimmed = textkit::Trim(text);
  std::string value(trimmed.empty() ? std::string_view(" ") : trimmed);
  value.append(boldFlag);
  return value;
}

namespace {

// An amount of the grid as the digits it shows: "1,234.56" gives "123456". A
// currency pattern may leave a blank beside the amount; records hold none.
std::string ShownDigits(std::string_view cell) {
  std::string digits = textkit::ReplaceAll(textkit::Trim(cell), ThousandsSeparator, "");
  return textkit::ReplaceAll(digits, DecimalSeparator, "");
}

}  // namespace

std::string GridRowRecord(const AmortizationGrid::Row& row) {
  std::string record = StorageDateValue(row[ColDate]);
  record.append("|").append(RateValue(row[ColRate]));
  for (int column = ColPayment; column <= ColNoIntPaid; ++column)
    record.append("|").append(ShownDigits(row[column]));
  return record.append("|").append(row[ColStatus]);
}

double DecimalValue(std::string_view value) { return textkit::ParseDoublePrefix(value); }

Date64 StorageDate(std::string_view value) {
  const std::string_view text = textkit::Trim(value);
  if (text.empty()) return Date64Invalid;
  return Date64Parse(StorageDateMask, text);
}

CommentLine DecodeComment(std::string_view value) {
  if (value.size() < 2) return {"", "0"};
  return {std::string(textkit::Trim(value.substr(0, value.size() - 1))),
          std::string(value.substr(value.size() - 1))};
}

bool DecodeGridRow(std::string_view record, AmortizationGrid::Row& row) {
  const auto fields = textkit::SplitAt(record, "|");
  const auto field = [&fields](size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
  };
  const Date64 due = StorageDate(field(0));
  if (due <= 0) return false;

  row[ColDate] = FormatDate64Locale(due);
  row[ColRate] = FormatNumber(DecimalValue(field(1)) / 10000, "#0.0000", true);
  // Rows written with a decimal point hold their amounts as they are, not in hundredths.
  const double divisor = field(2).find('.') != std::string_view::npos ? 1 : 100;
  for (int column = ColPayment; column <= ColNoIntPaid; ++column)
    row[column] = FormatNumber(DecimalValue(field(column)) / divisor, "Standard", true);
  row[ColStatus] = std::string(textkit::Trim(field(ColStatus)));
  return true;
}
