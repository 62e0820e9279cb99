// The loan term in years and months, or in weeks for weekly and bi-weekly
// loans. A months entry of twelve or more is folded into years.
#include <QWidget>

#include <optional>
#include <string>

#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "program_state.h"
#include "term_fold.h"
#include "whole_number.h"

namespace {

// Only one of the three holds the focus at a time: they share one snapshot.
EntryField TermField(GadgetId gadget) {
  return {gadget, LoanTermMask, false, false, false, ScrollRule::None, GadgetTermYears};
}

const char* TermHelp(GadgetId gadget) {
  return gadget == GadgetTermWeeks
             ? "Enter the loan term in WEEKS -OR- the number of weeks to a 'balloon' payment (Weekly or "
               "Bi-weekly schedule only!)"
             : "Enter the loan term in years/months -OR- the number of years/months to a 'balloon' payment";
}

GadgetId TermGadgetOf(const QWidget* window) {
  for (GadgetId gadget : {GadgetTermYears, GadgetTermMonths, GadgetTermWeeks})
    if (GadgetWidget(gadget) == window) return gadget;
  return static_cast<GadgetId>(0);
}

// The months field after its check: folds twelve months or more into years.
// Returns false when the user kept the years already entered (the focus is then
// back in the months field); `yearsBefore` receives the years text before the fold.
bool FoldTerm(Form& form, std::string& yearsBefore) {
  yearsBefore = form.Text(GadgetTermYears);
  const std::optional<FoldedTerm> folded = FoldMonths(LeadingWholeNumber(form.Text(GadgetTermMonths)));
  if (!folded) return true;
  if (LeadingWholeNumber(yearsBefore) > 0) {
    Program.IgnoreLostFocus = true;
    if (AskUser(TermFoldQuestion(yearsBefore, *folded), TermFoldTitle, mb::YesNo | mb::IconQuestion | mb::DefButton2) !=
        mb::IdYes) {
      Program.LastFocusGadget = GadgetTermMonths;
      RecalcDeclined = true;
      ReturnFocusTo(GadgetTermMonths);
      return false;
    }
    Program.IgnoreLostFocus = false;
  }
  form.SetText(GadgetTermYears, FormatNumber(static_cast<double>(folded->years), TermYearsMonthsMask, false));
  form.SetText(GadgetTermMonths, FormatNumber(static_cast<double>(folded->months), TermYearsMonthsMask, false));
  return true;
}

void LeaveTermField(const EntryField& field) {
  Form& form = *LoanForm();
  if (SkipLostFocus() || !CheckLeftEntry(field)) return;
  std::string yearsBefore = form.Text(GadgetTermYears);
  if (field.gadget == GadgetTermMonths && !FoldTerm(form, yearsBefore)) return;
  // A fold changes the years too: that change needs the same consent, and a
  // refusal takes both fields back.
  const bool yearsChanged = form.Text(GadgetTermYears) != yearsBefore;
  if (ConfirmEntryChange(field, yearsChanged) == EntryChange::Refused && yearsChanged)
    form.SetText(GadgetTermYears, yearsBefore);
}

}  // namespace

int OnLoanTermEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId gadget = TermGadgetOf(event.Window);
  if (gadget == 0) return EventPassThrough;
  const EntryField field = TermField(gadget);
  switch (event.EventCode) {
    case EventFocus: return EntryGotFocus(field, TermHelp(gadget));
    case EventChar: return EntryTyped(event, field, static_cast<GadgetId>(0));
    case EventContextMenu: return 0;
    case EventLostFocus: LeaveTermField(field); break;
  }
  return EventPassThrough;
}
