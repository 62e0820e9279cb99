// The loan amount, the interest rate and the periodic payment, and the file-name
// display above the form.
#include "count_options.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "number_masks.h"
#include "number_text.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {

const EntryField kLoanAmount{GadgetLoanAmount, MoneyMask, true, true, false, ScrollRule::Top, GadgetLoanAmount};
const EntryField kInterestRate{GadgetInterestRate, InterestRateMask, true, true, false, ScrollRule::Up,
                               GadgetInterestRate};
const EntryField kPayment{GadgetPeriodicPayment, MoneyMask, true, true, false, ScrollRule::Up,
                          GadgetPeriodicPayment};

std::string RateHelp() {
  return "Enter the 'contract' interest rate using the format 'xx" + DecimalSeparator + "xxxx' (e.g.: 10" +
         DecimalSeparator + "75)";
}

// The protocol's events for one money or rate field; `followUp` runs after
// every accepted visit, whether the value changed or not.
template <typename FollowUp>
int MoneyOrRateEvent(EventRecord& event, const EntryField& field, const std::string& help, FollowUp followUp) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return EntryGotFocus(field, help);
    case EventChar: return EntryTyped(event, field, static_cast<GadgetId>(0));
    case EventContextMenu: return 0;
    case EventLostFocus:
      if (SkipLostFocus() || !CheckLeftEntry(field)) break;
      if (ConfirmEntryChange(field) == EntryChange::Refused) break;
      followUp(*LoanForm());
      break;
  }
  return EventPassThrough;
}

}  // namespace

int OnLoanAmountEvent(EventRecord& event) {
  return MoneyOrRateEvent(event, kLoanAmount, "Enter the loan amount... use only numbers and decimal point",
                          [](Form& form) {
                            Shell()->engine.state.Principal = ValLocale(StripThousands(form.Text(GadgetLoanAmount)));
                          });
}

int OnInterestRateEvent(EventRecord& event) {
  return MoneyOrRateEvent(event, kInterestRate, RateHelp(), [](Form& form) { ApplyRateToCounts(form); });
}

int OnPeriodicPaymentEvent(EventRecord& event) {
  return MoneyOrRateEvent(
      event, kPayment,
      "Enter the 'scheduled' Periodic Payment amount (or zero to compute payment based on Term entered)",
      [](Form& form) { form.SetEnabled(GadgetEqualize, EqualizeRuleHolds(form)); });
}

// The display never keeps the focus: it passes it two controls on.
int OnFilenameEvent(EventRecord& event) {
  if (event.EventCode == EventFocus) {
    SendKeys("\t");
    SendKeys("\t");
  }
  return EventPassThrough;
}
