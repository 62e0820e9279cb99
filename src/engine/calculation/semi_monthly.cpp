#include "date_text.h"
#include "schedule_limits.h"
#include "loan_engine.h"
#include "loan_messages.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"

void LoanEngine::SetSemiMonthlyDays() {
  const int item = form_.State(GadgetFrequency);
  if (item < FreqSemiMonthly1st16th || item > FreqSemiMonthly15th30th) return;
  const int pair = item - 4;
  state.SemiMonthlyDays[0] = static_cast<int16_t>(pair);
  state.SemiMonthlyDays[1] = static_cast<int16_t>(SemiMonthlyPairs[pair][0]);
  state.SemiMonthlyDays[2] = static_cast<int16_t>(SemiMonthlyPairs[pair][1]);
}

namespace {

// A due day of 30 stands for the last day of February.
Date64 DueDayIn(int year, int month, int day) {
  if (month == 2 && day == 30) day = Date64DaysInMonth(year, 2);
  return Date64Make(year, month, day, 0, 0, 0);
}

}  // namespace

// Moves the first payment to the first due day of the pair that lies more than
// two days after the contract date.
bool LoanEngine::CorrectSemiMonthlyDate() {
  const Date64 contract = TextToDate(form_.Text(GadgetContractDate), UserDateMask);
  // Without a contract date there is no day to correct towards.
  if (contract <= 0) {
    StopWith(GadgetContractDate, MsgContractDateInvalid, TitleCheckDates, mb::IconExclamation,
             false);
    return false;
  }
  auto& days = state.SemiMonthlyDays;
  const std::string entered = form_.Text(GadgetFirstPaymentDate);
  int year = Date64Year(contract);
  int month = Date64Month(contract);
  int k = days[1] > Date64Day(contract) ? 1 : 2;
  Date64 date = DueDayIn(year, month, days[k]);
  form_.SetText(GadgetFirstPaymentDate, FormatDate64Locale(date));
  const Date64 limit = AddToDate(contract, DateUnitDays, 2, 0);
  while (date <= limit) {
    if (k == 1) {
      k = 2;
    } else {
      k = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    // The next due day of the pair lies beyond the dates the program can hold:
    // the entered date stays as it was.
    if (year > Date64Year(LastDueDate())) {
      form_.SetText(GadgetFirstPaymentDate, entered);
      StopWith(GadgetFirstPaymentDate, DatesBeyondRangeText(1), TitleCheckDates,
               mb::IconExclamation, false);
      return false;
    }
    date = DueDayIn(year, month, days[k]);
    form_.SetText(GadgetFirstPaymentDate, FormatDate64Locale(date));
  }
  days[3] = static_cast<int16_t>(k);
  return true;
}
