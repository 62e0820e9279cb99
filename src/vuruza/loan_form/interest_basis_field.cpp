// The interest basis. A basis the payment frequency cannot use is put right at
// once; the odd days exist only on the 360/360 basis.
#include "attention_colour.h"
#include "date64.h"
#include "date_text.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "frequency_basis_rules.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "loan_terms.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "option_combo.h"
#include "program_state.h"
#include "text_scan.h"

namespace {

void ShowBasisTip() {
  MainShell& shell = *Shell();
  shell.extras.SetToolTip(GadgetInterestBasis,
                          shell.form.ItemText(GadgetInterestBasis, shell.form.State(GadgetInterestBasis)));
}

// The first payment date and the odd days as the basis has them.
void FollowBasis() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const Date64 workDate = shell.engine.state.WorkDate;
  if (workDate > 0) form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(workDate));
  const bool equalMonths = form.State(GadgetInterestBasis) == Basis360x360;
  if (!equalMonths) {
    form.SetText(GadgetOddDays, "0");
    ClearAttention(GadgetOddDays);
  } else if (textkit::Trim(form.Text(GadgetOddDays)).empty()) {
    form.SetText(GadgetOddDays, "0");
  }
  form.SetEnabled(GadgetOddDays, equalMonths);
  form.SetEnabled(GadgetOddDaysButton, equalMonths);
}

void BasisChosen() {
  Form& form = *LoanForm();
  const int frequency = form.State(GadgetFrequency);
  const BasisCorrection correction = CorrectBasis(frequency, form.ItemText(GadgetFrequency, frequency),
                                                  form.State(GadgetInterestBasis), ComboSnapshot(GadgetInterestBasis));
  if (!correction.message.empty()) {
    Tell(correction.message, BasisCorrectionTitle, mb::Ok | mb::IconInformation);
    Program.SuppressEvents = true;
    form.SetState(GadgetInterestBasis, correction.basis);
    if (correction.resetOddDaysColour) ClearAttention(GadgetOddDays);
    Program.SuppressEvents = false;
  }
  FollowBasis();
  ShowBasisTip();
}

}  // namespace

int OnAccrualMethodEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      ShowBasisTip();
      return ComboGotFocus(GadgetInterestBasis, ScrollRule::Up,
                           "Select 360/360 (equal 30 day months), 365/365 (exact days accrual), or 365/360 (exact days "
                           "but using a 360 day accrual factor)");
    case EventSelectionChanged: BasisChosen(); break;
    case EventChar: return ComboTyped(event, GadgetInterestBasis);
    case EventContextMenu: return 0;
    case EventLostFocus:
      if (SkipLeavingChecks()) break;
      ConfirmComboChange(GadgetInterestBasis);
      Program.IgnoreLostFocus = false;
      FollowBasis();
      ShowBasisTip();
      break;
  }
  return EventPassThrough;
}
