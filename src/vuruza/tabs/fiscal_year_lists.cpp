// The fiscal year-end month and day lists of the report tab: the day list
// follows the month, and Escape brings back the choice the list had on focus.
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "fiscal_year_days.h"
#include "ids.h"
#include "main_shell.h"
#include "option_combo.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"

int OnFiscalYearEndEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId list = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus:
      return ComboGotFocus(list, ScrollRule::None,
                           list == GadgetFiscalMonth ? "Select the calendar month for the Fiscal Year End"
                                                     : "Select the calendar day for the Fiscal Year End");
    case EventSelectionChanged:
      if (Program.LastFocusGadget == GadgetFiscalMonth) FollowFiscalMonth(Shell()->form);
      break;
    case EventChar: return ComboTyped(event, list);
    case EventLostFocus:
      if (SkipLeavingChecks()) break;
      if (Shell()->form.State(list) != ComboSnapshot(list)) MarkLoanChanged();
      break;
  }
  return EventPassThrough;
}
