// The late-fee terms of the Borrower Info tab: the days a payment may be late,
// and a fixed amount or a percentage of the payment, never both above zero.
// They type like the loan form's number fields but are left by rules of their
// own: they feed only the coupons, so no schedule is asked about.
#include <cmath>
#include <string>

#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "ids.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"
#include "text_scan.h"

namespace {

const EntryField kDays{GadgetLateFeeDays, LateFeeDaysMask, false, false, false, ScrollRule::None, GadgetLateFeeDays};
const EntryField kAmount{GadgetLateFeeAmount, MoneyMask, true, false, false, ScrollRule::None,
                         GadgetLateFeeAmount};
const EntryField kPercent{GadgetLateFeePercent, LateFeePercentMask, true, false, false, ScrollRule::None,
                          GadgetLateFeePercent};
constexpr auto kLateFeeTab = static_cast<GadgetId>(0);

const EntryField& LateFeeFieldOf(GadgetId gadget) {
  switch (gadget) {
    case GadgetLateFeeDays: return kDays;
    case GadgetLateFeeAmount: return kAmount;
    default: return kPercent;
  }
}

std::string Help(GadgetId gadget) {
  switch (gadget) {
    case GadgetLateFeeDays: return "Enter the number of DAYS after payment due date when Late Fee is applied";
    case GadgetLateFeeAmount: return "Enter a 'flat' FIXED amount for the Late Fee to be assessed";
    default:
      return "Enter a percentage (using format 'xx" + DecimalSeparator +
             "xxxx') of the scheduled payment to be assessed as Late Fee";
  }
}

double FeeValueOf(const std::string& text) { return ValLocale(StripThousands(textkit::Trim(text))); }

// With a fixed amount the percentage is not needed, and the percentage is the
// last term: both go on to the borrower's name.
GadgetId EnterTarget(GadgetId gadget) {
  if (gadget == GadgetLateFeePercent) return GadgetBorrowerName;
  if (gadget == GadgetLateFeeAmount && FeeValueOf(Shell()->form.Text(gadget)) > 0) return GadgetBorrowerName;
  return kLateFeeTab;
}

// The mask shows the value whole: it would otherwise lose its leading digits.
bool Fits(double value, const std::string& shown, const EntryField& field) {
  const int decimals = field.decimals ? (field.gadget == GadgetLateFeeAmount ? 2 : 4) : 0;
  return std::fabs(FeeValueOf(shown) - value) < std::pow(10.0, -decimals);
}

void LateFeeLeft(const EntryField& field) {
  if (QuitRequested) return;
  Form& form = Shell()->form;
  const double value = FeeValueOf(form.Text(field.gadget));
  const std::string text(textkit::Trim(FormatNumber(value, field.mask, field.decimals)));
  if (!Fits(value, text, field)) {
    // A box of our own is what took the focus: the entry waits for the next time.
    if (Program.IgnoreLostFocus) {
      Program.IgnoreLostFocus = false;
      return;
    }
    Program.IgnoreLostFocus = true;
    ShowRefusal(field.gadget, NumberEntryFaultText(NumberEntryFault::TooManyDigits));
    ReturnFocusTo(field.gadget);
    return;
  }
  form.SetText(field.gadget, text);
  if (value > 0 && field.gadget == GadgetLateFeeAmount) form.SetText(GadgetLateFeePercent, ZeroEntryText(kPercent.mask));
  if (value > 0 && field.gadget == GadgetLateFeePercent) form.SetText(GadgetLateFeeAmount, ZeroEntryText(kAmount.mask));
  if (text != Snapshot(field.snapshotOf)) MarkLoanChanged();
  Program.IgnoreLostFocus = false;
}

}  // namespace

int OnLateFeeTermsEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const EntryField& field = LateFeeFieldOf(GadgetOfEvent(event));
  switch (event.EventCode) {
    case EventFocus: return EntryGotFocus(field, Help(field.gadget));
    case EventChar:
      if (event.WParam == '"') return RefuseDoubleQuote(field.gadget);
      return EntryTyped(event, field, EnterTarget(field.gadget));
    case EventContextMenu: return 0;
    case EventLostFocus: LateFeeLeft(field); break;
  }
  return EventPassThrough;
}
