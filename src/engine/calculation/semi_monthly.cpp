#include <cstdint>

#include "date64.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "ids.h"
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
  const SemiMonthlyDue due = SemiMonthlyDueAfter(SemiMonthlyDueFrom(contract, days[1], days[2]),
                                                 AddToDate(contract, DateUnitDays, 2, 0), days[1], days[2]);
  // The next due day of the pair lies beyond the dates the program can hold:
  // the entered date stays as it was.
  if (due.date <= 0 || due.date > LastDueDate()) {
    StopWith(GadgetFirstPaymentDate, DatesBeyondRangeText(1), TitleCheckDates, mb::IconExclamation,
             false);
    return false;
  }
  form_.SetText(GadgetFirstPaymentDate, FormatDate64Locale(due.date));
  days[3] = static_cast<int16_t>(due.half);
  return true;
}
