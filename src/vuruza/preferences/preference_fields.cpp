// The text fields of the preferences window: the default rate, the lender's
// name and address, and the late-fee days, amount and percent. They follow the
// field protocol with the window's own status line and boxes; a change only
// flags the window, and no field asks about a schedule.
#include <QApplication>
#include <QWidget>

#include <string>
#include <string_view>

#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "preference_handler_kit.h"
#include "preference_handlers.h"
#include "preferences.h"
#include "preferences_window.h"
#include "program_state.h"
#include "text_scan.h"
#include "unstorable_text.h"
#include "whole_number.h"
#include "window_helpers.h"

namespace {

// A field takes no more than the field of a new loan that receives its value.
constexpr EntryField kRate{GadgetPrefRate, DefaultRateMask, true, false, false, ScrollRule::None, GadgetPrefRate};
constexpr EntryField kNames[] = {
    {GadgetPrefName, "", false, false, false, ScrollRule::None, GadgetPrefName},
    {GadgetPrefAddress, "", false, false, false, ScrollRule::None, GadgetPrefName},
};
constexpr EntryField kLateFees[] = {
    {GadgetPrefLateFeeDays, PrefLateFeeDaysMask, false, false, false, ScrollRule::None, GadgetPrefLateFeeDays},
    {GadgetPrefLateFeeAmount, PrefLateFeeAmountMask, true, false, false, ScrollRule::None, GadgetPrefLateFeeDays},
    {GadgetPrefLateFeePercent, PrefLateFeePercentMask, true, false, false, ScrollRule::None, GadgetPrefLateFeeDays},
};
constexpr const char* kPlaceholderName = "(your name goes here)";
// The tree items of the sections that hold the fields.
constexpr int kLenderItem = 1;
constexpr int kRateItem = 3;
constexpr int kLateFeeItem = 11;

// The window as a window of the field protocol: its latch is IgnoreLostFocus,
// its help goes to its status bar and its boxes are its own.
EntryWindow& Fields() {
  static EntryWindow window;
  if (!window.form) {
    window.form = &PrefsForm();
    window.latch = &Program.IgnoreLostFocus;
    window.showHelp = ShowPrefsHelp;
    window.ask = [](const std::string& text, const std::string& title, int flags) {
      Program.IgnoreLostFocus = true;
      const int answer = PrefsUi().MessageBox(text, title, flags);
      Program.IgnoreLostFocus = false;
      return answer;
    };
  }
  return window;
}

const EntryField& LateFeeField(GadgetId gadget) { return kLateFees[gadget - GadgetPrefLateFeeDays]; }

enum class Leaving { Checked, Counted, Ignored };

// Whether the focus goes to Save, Reset or Cancel. Leaving a field for them
// checks nothing: Cancel and Reset are never blocked by a bad entry, and Save
// checks every field itself.
bool GoingToACommand() {
  QWidget* going = QApplication::focusWidget();
  return going && (going == GadgetWidget(GadgetPrefsCancel) || going == GadgetWidget(GadgetPrefsReset) ||
                   going == GadgetWidget(GadgetPrefsSave));
}

// How a rate or late-fee field is left. Ignored when the window is not the
// active one or is ending, or the program moved the focus. Counted when the
// user went to a command: a value other than the saved one is a change that
// Cancel asks about before it is thrown away and Save checks. Checked otherwise.
Leaving HowLeft() {
  if (QApplication::activeWindow() != WindowWidget(WindowPreferences)) return Leaving::Ignored;
  if (SkipLostFocus(Fields()) || PrefsWindowDone == 1) return Leaving::Ignored;
  return GoingToACommand() ? Leaving::Counted : Leaving::Checked;
}

// The saved default rate against a rate text as leaving the field shows it;
// a text that is no rate differs from every saved one.
bool RateDiffers(const std::string& text) {
  const NumberEntry entry = CheckNumberEntry(StripThousands(text), kRate.mask, true);
  return entry.fault != NumberEntryFault::None || StripThousands(entry.text) != PrefDefaultRate;
}

// The saved late-fee term against the text typed into its field.
bool LateFeeDiffers(GadgetId gadget, std::string_view text) {
  const std::string typed(textkit::Trim(text));
  switch (gadget) {
    case GadgetPrefLateFeeDays: return LeadingWholeNumber(StripThousands(typed)) != PrefLateFeeDays;
    case GadgetPrefLateFeeAmount: return ValLocale(typed) != PrefLateFeeAmount;
    default: return ValLocale(typed) != PrefLateFeePercent;
  }
}

// A value grouped as a formatted number is grouped is taken without its
// thousands separators, which the mask does not show; a separator anywhere
// else is refused, not read as another number ("7,5" as 75).
bool CheckWithoutThousands(const EntryField& field) {
  PrefsForm().SetText(field.gadget, WithoutShownThousands(PrefsForm().Text(field.gadget)));
  return CheckLeftEntry(field, Fields());
}

// At most one of the flat amount and the percent stays above zero: `kept`
// above zero clears the other.
void KeepOneLateFee(GadgetId kept) {
  Form& form = PrefsForm();
  if (ValLocale(form.Text(kept)) <= 0) return;
  if (kept == GadgetPrefLateFeeAmount) form.SetText(GadgetPrefLateFeePercent, ZeroEntryText(PrefLateFeePercentMask));
  if (kept == GadgetPrefLateFeePercent) form.SetText(GadgetPrefLateFeeAmount, ZeroEntryText(PrefLateFeeAmountMask));
}

void LeaveLateFee(GadgetId gadget) {
  const std::string typed(textkit::Trim(PrefsForm().Text(gadget)));
  if (!CheckWithoutThousands(LateFeeField(gadget))) return;
  KeepOneLateFee(gadget);
  MarkChangedIf(LateFeeDiffers(gadget, typed));
}

// Save's check of one number field, as leaving it checks it. A refusal shows
// the field's section first, so the user sees which field is meant.
bool AcceptedForSave(const EntryField& field, int treeItem) {
  if (EntryRefused(field, WithoutShownThousands(PrefsForm().Text(field.gadget))))
    ShowPrefsSectionAndFocus(treeItem, field.gadget);
  return CheckWithoutThousands(field);
}

int NameTyped(const EventRecord& event, const EntryField& field) {
  Form& form = PrefsForm();
  switch (event.WParam) {
    case '\r':
      if (field.gadget == GadgetPrefName) SendKeys("\t");
      else form.SetFocus(GadgetPrefToolTips);
      return 0;
    case 27: {
      const std::string& before = Snapshot(field.snapshotOf, Fields());
      if (!before.empty()) {
        form.SetText(field.gadget, before);
        form.SetFocus(field.gadget);
        form.SelectAllText(field.gadget);
      }
      return 0;
    }
    case '"':
      Fields().ask("The double-quote character cannot be used in this field.", "Please note...",
                   mb::Ok | mb::IconInformation);
      ReturnFocusTo(field.gadget, Fields());
      return 0;
  }
  return EventPassThrough;
}

// The lender's text as leaving its field leaves it, written back: no
// placeholder, no blanks around it, no double quote (a pasted one would be
// taken for the quotes around a stored value).
std::string TidyName(const EntryField& field) {
  Form& form = PrefsForm();
  std::string text = form.Text(field.gadget);
  if (text == kPlaceholderName) text.clear();
  text = textkit::ReplaceAll(textkit::Trim(text), "\"", "");
  form.SetText(field.gadget, text);
  return text;
}

bool NameDiffers(const EntryField& field, const std::string& text) {
  return text != ZideriInfo[field.gadget == GadgetPrefName ? 0 : 1];
}

void LeaveName(const EntryField& field) {
  const std::string text = TidyName(field);
  if (!GoingToACommand() && !StorableFieldText(field.gadget, Fields())) return;
  MarkChangedIf(NameDiffers(field, text));
}

}  // namespace

bool PrefsEntriesAccepted() {
  for (const EntryField& field : kNames) {
    const std::string text = TidyName(field);
    if (!UnstorableTextMessage(text).empty()) ShowPrefsSectionAndFocus(kLenderItem, field.gadget);
    if (!StorableFieldText(field.gadget, Fields())) return false;
    MarkChangedIf(NameDiffers(field, text));
  }
  if (!AcceptedForSave(kRate, kRateItem)) return false;
  MarkChangedIf(RateDiffers(PrefsForm().Text(GadgetPrefRate)));
  if (!IsOn(GadgetPrefLateFee)) return true;
  for (const EntryField& field : kLateFees) {
    const std::string typed(textkit::Trim(PrefsForm().Text(field.gadget)));
    if (!AcceptedForSave(field, kLateFeeItem)) return false;
    MarkChangedIf(LateFeeDiffers(field.gadget, typed));
  }
  // The fee edited last is kept, as leaving its field would have kept it;
  // else the flat amount, as leaving each field in turn would.
  KeepOneLateFee(Fields().focused.gadget == GadgetPrefLateFeePercent ? GadgetPrefLateFeePercent
                                                                     : GadgetPrefLateFeeAmount);
  return true;
}

int OnDefaultRateEvent(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      return EntryGotFocus(kRate,
                           "Enter the default annual interest rate  in the format 'xx" + DecimalSeparator +
                               "xxxx' (e.g.: 10" + DecimalSeparator + "75)",
                           Fields());
    case EventChar: return EntryTyped(event, kRate, static_cast<GadgetId>(0), Fields());
    case EventContextMenu: return 0;
    case EventLostFocus:
      switch (HowLeft()) {
        case Leaving::Checked:
          if (CheckWithoutThousands(kRate)) MarkChangedIf(RateDiffers(PrefsForm().Text(GadgetPrefRate)));
          break;
        case Leaving::Counted: MarkChangedIf(RateDiffers(PrefsForm().Text(GadgetPrefRate))); break;
        case Leaving::Ignored: break;
      }
      break;
  }
  return EventPassThrough;
}

int OnZideriNameEvent(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const EntryField& field = kNames[GadgetOf(event) == GadgetPrefName ? 0 : 1];
  switch (event.EventCode) {
    case EventFocus:
      return EntryGotFocus(field,
                           field.gadget == GadgetPrefName
                               ? "Enter your name (personal or company) as you want it to appear on printed "
                                 "Schedules & Payment Coupons"
                               : "Enter your address, phone number, or other info you want to appear on printed "
                                 "Schedules",
                           Fields());
    case EventChar: return NameTyped(event, field);
    case EventContextMenu: return 0;
    case EventLostFocus: LeaveName(field); break;
  }
  return EventPassThrough;
}

int OnLateFeeEntry(EventRecord& event) {
  if (PrefsFilling()) return EventPassThrough;
  const GadgetId gadget = GadgetOf(event);
  switch (event.EventCode) {
    case EventFocus: {
      const std::string help[] = {
          "Enter the number of DAYS after payment due date when Late Fee is applied",
          "Enter a 'flat' FIXED amount for the Late Fee to be assessed",
          "Enter a percentage (using format 'xx" + DecimalSeparator +
              "xxxx') of the scheduled payment to be assessed as Late Fee"};
      return EntryGotFocus(LateFeeField(gadget), help[gadget - GadgetPrefLateFeeDays], Fields());
    }
    case EventChar: return EntryTyped(event, LateFeeField(gadget), static_cast<GadgetId>(0), Fields());
    case EventContextMenu: return 0;
    case EventLostFocus:
      switch (HowLeft()) {
        case Leaving::Checked: LeaveLateFee(gadget); break;
        case Leaving::Counted: MarkChangedIf(LateFeeDiffers(gadget, PrefsForm().Text(gadget))); break;
        case Leaving::Ignored: break;
      }
      break;
  }
  return EventPassThrough;
}
