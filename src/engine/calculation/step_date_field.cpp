#include <cstdint>
#include <string>
#include <string_view>

#include "date64.h"
#include "date_text.h"
#include "ids.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

struct DateFieldOrder {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Positions of the year, month and day fields in the user's date mask.
DateFieldOrder OrderOfUserDateMask() {
  DateFieldOrder order;
  const auto parts = textkit::SplitAt(UserDateMask, DateSeparator);
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    const std::string head = textkit::UpperAscii(parts[i].substr(0, 2));
    if (head == "%Y") order.year = i;
    if (head == "%M") order.month = i;
    if (head == "%D") order.day = i;
  }
  return order;
}

int CurrentYear() { return Date64Year(Date64Now()); }

// A missing year is this year; one or two digits complete to 1971-2070.
int YearOf(std::string_view field) {
  std::string year(textkit::Trim(field));
  if (year.empty()) return CurrentYear();
  if (year.size() == 1) year = "0" + year;
  if (year.size() == 2) {
    const int64_t value = LeadingWholeNumber(year);
    return static_cast<int>((value > 70 ? 1900 : 2000) + value);
  }
  return static_cast<int>(LeadingWholeNumber(year));
}

}  // namespace

int LoanEngine::StepDateField(int keyCode) {
  GadgetId field;
  if (form_.WindowExists(WindowInsertPayment) && form_.HasFocus(GadgetInsDate)) {
    field = GadgetInsDate;
  } else if (form_.WindowExists(WindowMain) &&
             (program_.LastFocusGadget == GadgetContractDate ||
              program_.LastFocusGadget == GadgetFirstPaymentDate)) {
    field = static_cast<GadgetId>(program_.LastFocusGadget);
  } else {
    return 0;
  }

  int amount = 0;
  if (keyCode == 43 || keyCode == 107) amount = 1;
  if (keyCode == 45 || keyCode == 109) amount = -1;
  if (amount != 0) {
    const std::string text = form_.Text(field);
    const auto parts = textkit::SplitAt(text, DateSeparator);
    const DateFieldOrder order = OrderOfUserDateMask();
    auto part = [&](int index) {
      return index < static_cast<int>(parts.size()) ? parts[index] : std::string_view();
    };
    Date64 date = Date64Invalid;
    if (parts.size() >= 3)
      date = Date64Make(YearOf(part(order.year)),
                        static_cast<int>(LeadingWholeNumber(part(order.month))),
                        static_cast<int>(LeadingWholeNumber(part(order.day))), 0, 0, 0);
    // A text that is no date gives way to today's date, not moved.
    if (date == Date64Invalid)
      form_.SetText(field, FormatDate64Locale(Date64Now()));
    else
      form_.SetText(field, FormatDate64Locale(AddToDate(date, DateUnitDays, amount, 0)));
  }
  form_.SelectAllText(field);
  return 0;
}
