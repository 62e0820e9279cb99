// The report tab's style, print-format and totals choices. The style and the
// totals are part of the loan; the print format is only how this session prints.
#include "event_binding.h"
#include "event_codes.h"
#include "form.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"

namespace {

const char* StyleHelp(GadgetId option) {
  switch (option) {
    case GadgetStyleColumnar:
      return "Print the Amortization Schedule in a classic columnar format with NO grid dislpayed";
    case GadgetStylePlainGrid: return "Print the Amortization Schedule in columnar format enclosed in a grid";
    case GadgetStyleFancyGrid:
      return "Print the Amortization Schedule in columnar format enclosed in a grid with shaded headings";
    default: return "Print the year-end and grand totals ONLY";
  }
}

// The fiscal year-end lists count only while annual totals go by a fiscal year.
void ApplyFiscalListsRule(Form& form) {
  const bool fiscal = form.Enabled(GadgetFiscalYear) && form.State(GadgetFiscalYear) == 1;
  form.SetEnabled(GadgetFiscalMonth, fiscal);
  form.SetEnabled(GadgetFiscalDay, fiscal);
}

void ApplyAnnualTotalsRule(Form& form) {
  const bool totals = form.State(GadgetAnnualTotals) == 1;
  form.SetEnabled(GadgetCalendarYear, totals);
  form.SetEnabled(GadgetFiscalYear, totals);
  ApplyFiscalListsRule(form);
}

void ChooseStyle(GadgetId option) {
  Form& form = Shell()->form;
  form.SetState(option, 1);
  Program.LastFocusGadget = option;
  Session.ReportStyleOption = option - GadgetStyleColumnar;
  const bool summary = option == GadgetStyleSummary;
  if (summary) {
    // The summary is made of the annual totals, so they are printed.
    if (form.State(GadgetAnnualTotals) != 1) Session.DataModified = true;
    form.SetState(GadgetAnnualTotals, 1);
    ApplyAnnualTotalsRule(form);
  }
  form.SetEnabled(GadgetPrintNumbers, !summary);
  form.SetEnabled(GadgetAnnualTotals, !summary);
}

// Lost focus of an option group: the change counts even when the program moved
// the focus, and the latch is consumed after.
void OptionLeft(GadgetId option) {
  if (ChoiceChanged(option)) MarkLoanChanged();
  Program.IgnoreLostFocus = false;
}

void CheckBoxLeft(GadgetId box) {
  if (SkipChoiceLeft()) return;
  if (ChoiceChanged(box)) MarkLoanChanged();
}

}  // namespace

int OnReportStyleEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId option = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus: return ChoiceGotFocus(option, StyleHelp(option));
    case EventClick: ChooseStyle(option); break;
    case EventChar: return EnterMovesOn(event);
    case EventKeyDown:
      // The arrows choose a style as a click does. The control's own arrow
      // handling would move a second time, so the key stops here.
      if (const GadgetId chosen = ArrowChoice(event, GadgetStyleColumnar, 4)) {
        ChooseStyle(chosen);
        return 0;
      }
      break;
    case EventLostFocus: OptionLeft(option); break;
  }
  return EventPassThrough;
}

int OnPrintFormatOption(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId option = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus:
      return ControlGotFocus(
          option, option == GadgetUsePdf
                      ? "Mark to print this Amortization Schedule using an external PDF viewer/application (such "
                        "as Acrobat Reader, FoxIt, etc.)"
                      : "Mark to print this Amortization Schedule using the program's internal HTML format");
    case EventChar: return EnterMovesOn(event);
    case EventKeyDown:
      if (ArrowChoice(event, static_cast<GadgetId>(GadgetUsePdf - 1), 2)) return 0;
      break;
  }
  return EventPassThrough;
}

int OnPaymentNumberEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      return ChoiceGotFocus(GadgetPrintNumbers, "Print the sequential payment number to the left of each Due Date");
    case EventChar: return EnterMovesOn(event);
    case EventLostFocus: CheckBoxLeft(GadgetPrintNumbers); break;
  }
  return EventPassThrough;
}

int OnAnnualTotalsEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      return ChoiceGotFocus(GadgetAnnualTotals, "Mark to print annual totals on the Amortization Schedule");
    case EventClick: ApplyAnnualTotalsRule(Shell()->form); break;
    case EventChar: return EnterMovesOn(event);
    case EventLostFocus: CheckBoxLeft(GadgetAnnualTotals); break;
  }
  return EventPassThrough;
}

int OnTotalsYearOption(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId option = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus:
      return ChoiceGotFocus(option, option == GadgetFiscalYear
                                        ? "Mark to print annual totals using a Fiscal year basis"
                                        : "Mark to print annual totals using a Calendar year basis");
    case EventClick: ApplyFiscalListsRule(Shell()->form); break;
    case EventChar: return EnterMovesOn(event);
    case EventKeyDown:
      if (ArrowChoice(event, GadgetCalendarYear, 2)) {
        ApplyFiscalListsRule(Shell()->form);
        return 0;
      }
      break;
    case EventLostFocus: OptionLeft(option); break;
  }
  return EventPassThrough;
}
