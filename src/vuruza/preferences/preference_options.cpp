// The check boxes, option groups and style pictures of the preferences window:
// help sentences, Enter, the controls that depend on them, and the changed flag.
#include <functional>
#include <map>

#include "colours.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "ids.h"
#include "preference_handler_kit.h"
#include "preference_handlers.h"
#include "preferences.h"
#include "preferences_form.h"
#include "preferences_window.h"
#include "preferences_working.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {

void FollowAnnualTotals() {
  const bool totals = IsOn(GadgetPrefAnnualTotals);
  Enable({GadgetPrefCalendarYear, GadgetPrefFiscalYear}, totals);
  Enable({GadgetPrefFiscalMonth, GadgetPrefFiscalDay}, totals && IsOn(GadgetPrefFiscalYear));
}

void ShadeSampleLike(int option) {
  ShadeRowSample(PrefsForm(), RowShadeRGB[option - GadgetPrefLightBlue + 1]);
}

void FollowUseColor() {
  const bool colour = IsOn(GadgetPrefUseColor);
  Enable({GadgetPrefLightBlue, GadgetPrefLightBlue + 1, GadgetPrefGoldenrod}, colour);
  if (!colour) {
    ShadeRowSample(PrefsForm(), kRowShadeGrey);
    return;
  }
  for (int option = GadgetPrefLightBlue; option <= GadgetPrefGoldenrod; ++option)
    if (IsOn(G(option))) ShadeSampleLike(option);
}

struct CheckBox {
  const char* help;
  std::function<int()> saved;
  GadgetId enterTo;  // 0: a Tab
  std::function<void()> follow;
};

const std::map<int, CheckBox>& CheckBoxes() {
  static const std::map<int, CheckBox> boxes{
      {GadgetPrefToolTips,
       {"Mark to display a popup Help box when mouse is positioned over a command button or other control",
        [] { return PrefToolTips; }, G(0), nullptr}},
      {GadgetPrefFixedPrincipal,
       {"Mark to use the Periodic Payment as a 'fixed' principal payment & add accrued interest for each payment "
        "period",
        [] { return PrefFixedPrincipal; }, G(0), nullptr}},
      {GadgetPrefFullPayLast,
       {"Mark this option to adjust the final scheduled payment (+ or -) for full payout of remaining principal "
        "balance",
        [] { return PrefFullPayLast; }, GadgetPrefRate, nullptr}},
      {GadgetPrefCommentsOnSchedule,
       {"Mark this option to print Comments at the end of Amortization Schedules",
        [] { return PrefCommentOptions[0]; }, G(0), nullptr}},
      {GadgetPrefCommentsOnSummary,
       {"Mark this option to print Comments on Summary Reports", [] { return PrefCommentOptions[1]; },
        GadgetPrefEditHeader, nullptr}},
      {GadgetPrefIncludeHeader,
       {"Mark this option to print the default Header text on all Amortiztion Schedules",
        [] { return PrefIncludeHeader; }, G(0), nullptr}},
      {GadgetPrefNameFooter,
       {"Mark to print your name (as a 'footer') on your printed reports", [] { return PrefNameFooter; }, G(0),
        nullptr}},
      {GadgetPrefPaymentNumbers,
       {"Mark this option to print the sequential payment number to the left of each Due Date",
        [] { return PrefPaymentNumbers; }, G(0), nullptr}},
      {GadgetPrefAnnualTotals,
       {"Mark this option to print annual totals for each calendar or fiscal year in the schedule",
        [] { return PrefYearTotals; }, G(0), FollowAnnualTotals}},
      {GadgetPrefHideEscrow,
       {"Mark this option to hide the 'escrow' payment columns when empty (on printed Amortization Schedules)",
        [] { return PrefHideEscrow; }, GadgetPrefNameFooter, nullptr}},
      {GadgetPrefLateFee,
       {"Mark to calculate and print a Late Fee 'notice' on the Payment Coupons", [] { return PrefLateFee; }, G(0),
        [] {
          Enable({GadgetPrefLateFeeDays, GadgetPrefLateFeeAmount, GadgetPrefLateFeePercent}, IsOn(GadgetPrefLateFee));
        }}},
      {GadgetPrefUseColor,
       {"Mark to enable use of color in the printed report (otherwise gray)", [] { return PrefUseColor; }, G(0),
        FollowUseColor}},
  };
  return boxes;
}

int CheckBoxEvent(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  const auto found = CheckBoxes().find(gadget);
  if (found == CheckBoxes().end()) return EventPassThrough;
  const CheckBox& box = found->second;
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp(box.help); break;
    case EventChar:
      // Without colour there is nothing further in the section to go to.
      if (gadget == GadgetPrefUseColor && event.WParam == '\r' && !IsOn(gadget)) return 0;
      if (EnterMovesOn(event, box.enterTo)) return 0;
      break;
    case EventClick:
      if (box.follow) box.follow();
      MarkChangedIf(PrefsForm().State(gadget) != box.saved());
      break;
  }
  return EventPassThrough;
}

// An arrow key: "click" runs the option's click work, else it is only selected.
int MoveWithArrow(const EventRecord& event, GadgetId first, int count, bool click) {
  const GadgetId target = ArrowTarget(event, first, count);
  if (target == 0) return EventPassThrough;
  if (click) {
    ClickButton(GadgetWidget(target));
  } else {
    SelectPrefsOption(first, count, target - first);
    PrefsForm().SetFocus(target);
    if (first == GadgetPrefLightBlue) ShadeSampleLike(target);
  }
  return 0;
}

}  // namespace

int OnTooltipsToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnPaymentOptionToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnCommentOptionToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnNameFooterToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnPaymentNumberToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnAnnualTotalsToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnHideEscrowToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnLateFeeToggled(EventRecord& event) { return CheckBoxEvent(event); }
int OnUseColorToggled(EventRecord& event) { return CheckBoxEvent(event); }

int OnReportFormatOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus:
      ShowPrefsHelp(gadget == GadgetPrefHtmlFormat
                        ? "Mark to preview/print Amortization Schedules using the internal HTML format"
                        : "Mark to preview/print Amortization Schedules using a PDF format");
      break;
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventKeyDown: return MoveWithArrow(event, GadgetPrefHtmlFormat, 2, true);
    case EventClick: {
      const bool pdf = IsOn(GadgetPrefPdfFormat);
      Enable({GadgetPrefPdfFont, GadgetPrefPdfSize, GadgetPrefPdfWeight}, pdf);
      Enable({GadgetPrefSelectFont}, !pdf);
      if (IsOn(gadget)) MarkChangedIf(gadget - GadgetPrefHtmlFormat != PrefPdfFormat);
      break;
    }
  }
  return EventPassThrough;
}

int OnReportStyleOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp("Use mouse or arrow keys to select a default style to be used for your printed reports"); break;
    case EventChar:
      if (event.WParam == '\r') return 0;
      break;
    case EventKeyDown: return MoveWithArrow(event, GadgetPrefStyleColumnar, 3, false);
    case EventClick: MarkChangedIf(gadget - GadgetPrefStyleColumnar != PrefReportStyle); break;
  }
  return EventPassThrough;
}

int OnStyleSampleClicked(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const int k = GadgetOf(event) - GadgetPrefStylePicture;
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp("Click to select this style for your printed reports"); break;
    case EventChar:
      if (event.WParam == '\r') {
        ClickButton(event.Window);
        return 0;
      }
      break;
    case EventClick:
      SelectPrefsOption(GadgetPrefStyleColumnar, 3, k);
      PrefsForm().SetFocus(G(GadgetPrefStyleColumnar + k));
      MarkChangedIf(k != PrefReportStyle);
      break;
  }
  return EventPassThrough;
}

int OnRowColorOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus:
      ShowPrefsHelp("Use mouse or arrow keys to select an alternating row color to be used in your printed reports");
      break;
    case EventChar:
      if (EnterMovesOn(event, GadgetPrefUseColor)) return 0;
      break;
    case EventKeyDown: return MoveWithArrow(event, GadgetPrefLightBlue, 3, false);
    case EventClick:
      ShadeSampleLike(gadget);
      MarkChangedIf(gadget - GadgetPrefLightBlue != PrefRowColor);
      break;
  }
  return EventPassThrough;
}

int OnRowColorSample(EventRecord& event) {
  if (event.EventCode != EventFocus) return EventPassThrough;
  PrefsForm().SelectListRow(GadgetPrefRowSample, -1);
  GadgetId next = GadgetPrefUseColor;
  if (IsOn(GadgetPrefUseColor))
    for (int option = GadgetPrefLightBlue; option <= GadgetPrefGoldenrod; ++option)
      if (IsOn(G(option))) next = G(option);
  PrefsForm().SetFocus(next);
  return EventPassThrough;
}

int OnYearTypeOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus:
      ShowPrefsHelp(gadget == GadgetPrefCalendarYear ? "Mark this option to use a Calendar Year for annual totals"
                                                      : "Mark this option to use a Fiscal Year for annual totals");
      if (!IsOn(GadgetPrefAnnualTotals)) {
        PrefsUi().Beep();
        PrefsForm().SetFocus(GadgetPrefAnnualTotals);
        Enable({GadgetPrefCalendarYear, GadgetPrefFiscalYear, GadgetPrefFiscalMonth, GadgetPrefFiscalDay}, false);
      }
      break;
    case EventChar:
      if (EnterMovesOn(event, G(0))) return 0;
      break;
    case EventKeyDown: return MoveWithArrow(event, GadgetPrefCalendarYear, 2, true);
    case EventClick:
      Enable({GadgetPrefFiscalMonth, GadgetPrefFiscalDay}, IsOn(GadgetPrefAnnualTotals) && IsOn(GadgetPrefFiscalYear));
      MarkChangedIf(gadget - GadgetPrefCalendarYear != PrefYearType);
      break;
  }
  return EventPassThrough;
}

int OnPdfViewerOption(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus:
      ShowPrefsHelp("Use mouse or arrow keys to select an 'option' to be used for displaying/printing your PDF "
                    "Format reports");
      break;
    case EventChar:
      if (EnterMovesOn(event, gadget == GadgetPrefPreferredViewer && !IsOn(gadget) ? GadgetPrefDefaultViewer : G(0)))
        return 0;
      break;
    case EventKeyDown: return MoveWithArrow(event, GadgetPrefDefaultViewer, 2, false);
    case EventClick:
      Enable({GadgetPrefViewerPath, GadgetPrefBrowseViewer}, IsOn(GadgetPrefPreferredViewer));
      MarkChangedIf(gadget - GadgetPrefDefaultViewer != PrefPdfViewerMode);
      break;
  }
  return EventPassThrough;
}
