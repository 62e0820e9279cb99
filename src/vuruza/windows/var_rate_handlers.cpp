// The variable-rate dialog's fields, worst-case box and buttons.
#include "var_rate_handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>

#include <cstdint>
#include <optional>
#include <string>

#include "beep.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "loan_terms.h"
#include "main_shell.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "program_state.h"
#include "qt_form.h"
#include "term_fold.h"
#include "text_scan.h"
#include "var_rate_rules.h"
#include "whole_number.h"
#include "window_helpers.h"

namespace {

// The dialog's fields: whole counts, then the two rates in percent.
constexpr EntryField kVarRateFields[] = {
    {GadgetVarFirstYears, VarRateTermMask, false, false, false, ScrollRule::None, GadgetVarFirstYears},
    {GadgetVarFirstMonths, VarRateTermMask, false, false, false, ScrollRule::None, GadgetVarFirstMonths},
    {GadgetVarEveryYears, VarRateTermMask, false, false, false, ScrollRule::None, GadgetVarEveryYears},
    {GadgetVarEveryMonths, VarRateTermMask, false, false, false, ScrollRule::None, GadgetVarEveryMonths},
    {GadgetVarCap, VarRateLimitMask, true, false, false, ScrollRule::None, GadgetVarCap},
    {GadgetVarMaxChange, VarRateLimitMask, true, false, false, ScrollRule::None, GadgetVarMaxChange},
};

QtForm g_varRateForm;

const EntryField* VarRateFieldOf(int gadget) {
  for (const EntryField& field : kVarRateFields)
    if (field.gadget == gadget) return &field;
  return nullptr;
}

std::string TextOf(GadgetId gadget) { return g_varRateForm.Text(gadget); }
int64_t WholeOf(GadgetId gadget) { return LeadingWholeNumber(TextOf(gadget)); }
QCheckBox* WorstCaseBox() { return qobject_cast<QCheckBox*>(GadgetWidget(GadgetVarWorstCase)); }

// Beside the loan form's input column, as the main window's questions are:
// centred on the dialog, which stands right of the column, a box wider than
// the dialog covered the column's figures, the Periodic Payment among them.
int AskOverVarRate(const std::string& text, const std::string& title, int flags) {
  *VarRateFields().latch = true;
  QWidget* dialog = WindowWidget(WindowVarRateOptions);
  const QWidget* form = GadgetWidget(GadgetInputArea);
  const int answer =
      form ? ShowMessageBoxClearOf(dialog, *form, text, title, flags) : ShowMessageBox(dialog, text, title, flags);
  if (QWidget* window = WindowWidget(WindowVarRateOptions)) window->activateWindow();
  *VarRateFields().latch = false;
  return answer;
}

int Refuse(GadgetId gadget) {
  ReturnFocusTo(gadget, VarRateFields());
  return 0;
}

int FoldFirstMonths() {
  const std::optional<FoldedTerm> folded = FoldFirstAdjustmentMonths(WholeOf(GadgetVarFirstMonths));
  if (!folded) return 1;
  const std::string years(textkit::Trim(TextOf(GadgetVarFirstYears)));
  if (WholeOf(GadgetVarFirstYears) > 0 &&
      AskOverVarRate(FirstAdjustmentFoldQuestion(years, *folded), FirstAdjustmentFoldTitle,
                     mb::YesNo | mb::IconQuestion) != mb::IdYes)
    return Refuse(GadgetVarFirstMonths);
  g_varRateForm.SetText(GadgetVarFirstYears, WholeNumberText(folded->years));
  g_varRateForm.SetText(GadgetVarFirstMonths, WholeNumberText(folded->months));
  return 1;
}

int LeaveVarRateField(const EntryField& field) {
  if (SkipLostFocus(VarRateFields())) return 1;
  if (!CheckLeftEntry(field, VarRateFields())) return 0;
  return field.gadget == GadgetVarFirstMonths ? FoldFirstMonths() : 1;
}

// Ends the loop with its result once the entries passed the checks.
void TryAccept() {
  if (CheckVarRateEntries() == 1) EndVarRateDialog(1);
}

// What the fields take typed: the counts digits only, other characters
// refused with the beep; the rates anything, which leaving them checks.
// Bound as typing, the rule holds for what is pasted or dropped too.
int VarRateFieldTyped(EventRecord& event) {
  const EntryField* field = VarRateFieldOf(GadgetIdOf(event.Window));
  const int c = event.WParam;
  if (!field || field->decimals || c < ' ' || (c >= '0' && c <= '9')) return EventPassThrough;
  BeepAsterisk();
  return 0;
}

}  // namespace

EntryWindow& VarRateFields() {
  static EntryWindow window;
  if (!window.form) {
    window.form = &g_varRateForm;
    window.ask = AskOverVarRate;
  }
  return window;
}

void EnableVarRateLimits() {
  const bool worstCase = WorstCaseBox() && WorstCaseBox()->isChecked();
  for (int gadget : {GadgetVarCap, GadgetVarMaxChange})
    if (QWidget* field = GadgetWidget(gadget)) field->setEnabled(worstCase);
}

void BindVarRateHandlers(QWidget& dialog) {
  for (const EntryField& field : kVarRateFields)
    SetEventHandler(GadgetWidget(field.gadget), EventChar, VarRateFieldTyped);
  QObject::connect(qobject_cast<QAbstractButton*>(GadgetWidget(GadgetVarWorstCase)), &QAbstractButton::clicked,
                   &dialog, [] { OnVarRateField(GadgetVarWorstCase, EventClick); });
  QObject::connect(qobject_cast<QAbstractButton*>(GadgetWidget(GadgetVarAccept)), &QAbstractButton::clicked, &dialog,
                   TryAccept);
  QObject::connect(qobject_cast<QAbstractButton*>(GadgetWidget(GadgetVarCancel)), &QAbstractButton::clicked, &dialog,
                   [] { EndVarRateDialog(0); });
  QObject::connect(qobject_cast<QAbstractButton*>(GadgetWidget(GadgetVarHelp)), &QAbstractButton::clicked, &dialog,
                   [] { OpenHelpTopic(VarRateHelpTopic); });
}

void OnVarRateEnter() {
  const int focused = GadgetIdOf(QApplication::focusWidget());
  if (focused == GadgetVarAccept) TryAccept();
  else if (focused == GadgetVarCancel) EndVarRateDialog(0);
  else SendKeys("\t");
}

int CheckVarRateEntries() {
  VarRateEntries entries{WholeOf(GadgetVarFirstYears), WholeOf(GadgetVarFirstMonths), WholeOf(GadgetVarEveryYears),
                         WholeOf(GadgetVarEveryMonths), WorstCaseBox() && WorstCaseBox()->isChecked(),
                         ValLocale(TextOf(GadgetVarMaxChange))};
  const VarRateDoubt doubt = DoubtAbout(entries);
  if (doubt == VarRateDoubt::None) return 1;
  if (AskOverVarRate(VarRateDoubtQuestion(doubt), VarRateDoubtTitle, mb::YesNo | mb::IconQuestion | mb::DefButton2) !=
      mb::IdYes) {
    const GadgetId field = doubt == VarRateDoubt::NoFirstAdjustment    ? GadgetVarFirstYears
                      : doubt == VarRateDoubt::NoLaterAdjustments ? GadgetVarEveryYears
                                                                  : GadgetVarMaxChange;
    return Refuse(field);
  }
  if (doubt == VarRateDoubt::NoFirstAdjustment) {
    if (MainShell* shell = Shell()) shell->form.SetState(GadgetRateType, RateFixed);
  } else if (doubt == VarRateDoubt::NoMaxChange && WorstCaseBox()) {
    WorstCaseBox()->setChecked(false);
    EnableVarRateLimits();
  }
  return 1;
}

int OnVarRateField(int gadget, int eventType) {
  if (Program.SuppressEvents) return 1;
  const EntryField* field = VarRateFieldOf(gadget);
  if (eventType == EventFocus && field) EntryGotFocus(*field, "", VarRateFields());
  if (eventType == EventLostFocus && field) return LeaveVarRateField(*field);
  if (eventType == EventClick && gadget == GadgetVarWorstCase) EnableVarRateLimits();
  return 1;
}

bool OnVarRateFieldEvent(QObject* watched, QEvent* event) {
  const int gadget = GadgetIdOf(qobject_cast<QWidget*>(watched));
  if (event->type() == QEvent::FocusIn) OnVarRateField(gadget, EventFocus);
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window in front, or a list opening, is no move of the user's.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        OnVarRateField(gadget, EventLostFocus) == 0)
      QApplication::beep();
  }
  return false;
}
