// The frequency lists and the interest bases they allow, the grid and PDF font
// lists, and the fiscal year-end month and day of the preferences window.
#include "event_binding.h"
#include "event_codes.h"
#include "fiscal_year_days.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preference_handler_kit.h"
#include "preference_handlers.h"
#include "preference_items.h"
#include "preference_rules.h"
#include "preferences.h"
#include "preferences_form.h"
#include "preferences_window.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {

constexpr const char* kFrequencyHelp =
    "Select the frequency of payments to be used as the program default for all NEW schedules";

bool Canadian() { return IsOn(GadgetPrefCdn); }

// The interest bases follow the frequency shown in the list in use.
void ApplyFrequencyRule(bool canadian) {
  Form& form = PrefsForm();
  const int item = form.State(canadian ? GadgetPrefFrequencyCdn : GadgetPrefFrequency);
  ApplyAccrualChoice(form, AccrualForFrequency(canadian, item, SelectedBasis(form), PrefInterestBasis));
}

int FrequencyValue(bool canadian) {
  return canadian ? PrefsForm().State(GadgetPrefFrequencyCdn) + kCanadianFrequencyBase
                  : PrefsForm().State(GadgetPrefFrequency);
}

void RebuildFiscalDays() {
  Form& form = PrefsForm();
  const int month = form.State(GadgetPrefFiscalMonth);
  const int oldDay = form.State(GadgetPrefFiscalDay);
  const bool wasLast = oldDay == form.ItemCount(GadgetPrefFiscalDay) - 1;
  form.ClearItems(GadgetPrefFiscalDay);
  for (const PreferenceItem& item : FiscalDayItems(FiscalMonthDays(month)))
    form.AddItem(GadgetPrefFiscalDay, item.text, item.data);
  form.SetState(GadgetPrefFiscalDay, FiscalDayAfterMonth(month, oldDay, wasLast));
}

}  // namespace

int OnCanadianOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus:
      ShowPrefsHelp(gadget == GadgetPrefNonCdn ? "Mark this option for all loans EXCEPT Canadian Mortgages"
                                               : "Mark this option for Canadian Mortgage loans ONLY");
      break;
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventKeyDown: {
      const GadgetId target = ArrowTarget(event, GadgetPrefNonCdn, 2);
      if (target == 0) break;
      ClickButton(GadgetWidget(target));
      return 0;
    }
    case EventClick: {
      const bool canadian = gadget == GadgetPrefCdn;
      Enable({canadian ? GadgetPrefFrequencyCdn : GadgetPrefFrequency}, true);
      ApplyFrequencyRule(canadian);
      Enable({canadian ? GadgetPrefFrequency : GadgetPrefFrequencyCdn}, false);
      MarkChangedIf(FrequencyValue(canadian) != PrefFrequency);
      break;
    }
  }
  return EventPassThrough;
}

int OnFrequencyChanged(EventRecord& event) {
  const bool canadian = GadgetOf(event) == GadgetPrefFrequencyCdn;
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp(kFrequencyHelp); break;
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventSelectionChanged:
    case EventLostFocus:
      if (!(canadian && IsOn(GadgetPrefBasis360x360))) ApplyFrequencyRule(canadian);
      if (event.EventCode == EventLostFocus) MarkChangedIf(FrequencyValue(canadian) != PrefFrequency);
      break;
  }
  return EventPassThrough;
}

int OnAccrualOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus: {
      const char* help[] = {
          "Accrue interest using equal 30 day months (conventional amortization)",
          "Calculate interest on exact number of days in payment period (365/365 method)",
          "Calculate interest on exact number of days in payment period, but using a 360 day accrual factor"};
      ShowPrefsHelp(help[gadget - GadgetPrefBasis360x360]);
      break;
    }
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventKeyDown: {
      const GadgetId target = ArrowTarget(event, GadgetPrefBasis360x360, 3);
      if (target == 0) break;
      SelectPrefsOption(GadgetPrefBasis360x360, 3, target - GadgetPrefBasis360x360);
      PrefsForm().SetFocus(target);
      return 0;
    }
    case EventLostFocus:
      if (Canadian() && !IsOn(GadgetPrefBasis360x360)) {
        PrefsUi().MessageBox(
            "ALL Canadian Mortgage loans are computed using 360/360 interest calculations (Equal 30 day "
            "months).\r\n\r\nThe interest accrual basis will be changed to the 'Equal 30 Day Months' option.",
            "Please note...", mb::Ok | mb::IconInformation);
        Program.SuppressEvents = true;
        SelectPrefsOption(GadgetPrefBasis360x360, 3, 0);
        Program.SuppressEvents = false;
        MarkChangedIf(PrefInterestBasis != 0);
        PrefsForm().SetFocus(GadgetPrefFixedPrincipal);
      } else if (IsOn(gadget)) {
        MarkChangedIf(gadget - GadgetPrefBasis360x360 != PrefInterestBasis);
      }
      break;
  }
  return EventPassThrough;
}

int OnGridFontChanged(EventRecord& event) {
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp("Select a font for displaying values in the Amortization data grid"); break;
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventLostFocus: MarkChangedIf(PrefsForm().State(GadgetPrefGridFont) != PrefGridFont); break;
  }
  return EventPassThrough;
}

int OnPdfFontChanged(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  Form& form = PrefsForm();
  const int item = form.State(gadget);
  switch (event.EventCode) {
    case EventFocus: {
      const char* help[] = {"Select the font name to use for PDF formatted Amortization Schedules",
                            "Select the font size to use for PDF formatted Amortization Schedules",
                            "Select the font 'weight' to use for PDF formatted Amortization Schedules"};
      ShowPrefsHelp(help[gadget - GadgetPrefPdfFont]);
      break;
    }
    case EventChar:
      if (EnterMovesOn(event, gadget == GadgetPrefPdfWeight ? GadgetPrefHtmlFormat : G(0))) return 0;
      break;
    case EventLostFocus:
      if (gadget == GadgetPrefPdfFont) MarkChangedIf(form.ItemText(gadget, item) != PrefPdfFont);
      if (gadget == GadgetPrefPdfSize) MarkChangedIf(form.ItemData(gadget, item) != PrefPdfSize);
      if (gadget == GadgetPrefPdfWeight) MarkChangedIf(form.ItemText(gadget, item) != PrefPdfWeight);
      break;
  }
  return EventPassThrough;
}

int OnFiscalYearEndChanged(EventRecord& event) {
  const GadgetId gadget = GadgetOf(event);
  Form& form = PrefsForm();
  switch (event.EventCode) {
    case EventFocus:
      ShowPrefsHelp(gadget == GadgetPrefFiscalMonth ? "Select the MONTH to be used for Fiscal Year-End"
                                                    : "Select the DAY to be used for Fiscal Year-End");
      break;
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventSelectionChanged:
      if (gadget == GadgetPrefFiscalMonth) RebuildFiscalDays();
      break;
    case EventLostFocus:
      if (!IsOn(GadgetPrefAnnualTotals) || !IsOn(GadgetPrefFiscalYear)) break;
      if (gadget == GadgetPrefFiscalDay) {
        if (form.State(gadget) == 0 && form.State(GadgetPrefFiscalMonth) > 0)
          form.SetState(gadget, form.ItemCount(gadget) - 1);
        MarkChangedIf(form.State(gadget) != PrefFiscalYearEnd[1]);
      } else {
        if (form.State(gadget) == 0) form.SetState(gadget, 12);
        MarkChangedIf(form.State(gadget) != PrefFiscalYearEnd[0]);
      }
      break;
  }
  return EventPassThrough;
}
