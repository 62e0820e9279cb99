// The rate type. "Variable Rate" opens the variable-rate options, and so does a
// right click while it is shown; the loan keeps the options the dialog accepted
// and the zero options while the rate is fixed.
#include <QApplication>
#include <QCheckBox>
#include <QPoint>
#include <QScrollArea>
#include <QWidget>

#include <array>
#include <string>

#include "calendar_window.h"
#include "command_states.h"
#include "command_steps.h"
#include "confirm_recalc.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "loan_state_clear.h"
#include "loan_terms.h"
#include "main_shell.h"
#include "number_text.h"
#include "option_combo.h"
#include "program_modes.h"
#include "program_state.h"
#include "var_rate_window.h"
#include "whole_number.h"
#include "window_helpers.h"

namespace {

// Set while the dialog was opened by a right click: its accepted options are
// then a change of their own, confirmed before they replace the loan's.
bool VarRateRightClick = false;

bool ShowsVariable() { return LoanForm()->State(GadgetRateType) == RateVariable; }

void ZeroVarRateOpts() { Shell()->engine.state.VarRateOpts = FixedRateOptions(); }

void ShowRateTypeTip() {
  Shell()->extras.SetToolTip(GadgetRateType, ShowsVariable() ? "Right-click to see Variable Rate options" : "");
}

std::string RateTypeHelp() {
  std::string help = "Select a FIXED or VARIABLE rate type for this loan";
  if (ShowsVariable()) help += "    (RIGHT-click to review/edit the current Variable Rate options)";
  return help;
}

// The options as the hidden dialog still holds them.
std::array<std::string, 7> DialogOptions() {
  const Form& form = *LoanForm();
  std::array<std::string, 7> opts;
  for (int i = 0; i < 6; ++i) opts[i] = form.Text(static_cast<GadgetId>(GadgetVarFirstYears + i));
  opts[6] = form.State(static_cast<GadgetId>(GadgetVarWorstCase)) == 1 ? "1" : "0";
  return opts;
}

void RestoreSnapshot() {
  Program.IgnoreLostFocus = false;
  RestoreComboSnapshot(GadgetRateType);
  RecalcDeclined = true;
}

// Where the dialog opens: by the input area's right edge, level with the list.
void PlaceDialog() {
  QWidget* combo = GadgetWidget(GadgetRateType);
  auto* area = qobject_cast<QScrollArea*>(GadgetWidget(GadgetInputArea));
  const QPoint at = combo->mapToGlobal(QPoint(0, 0));
  PopupPosX = area ? area->mapToGlobal(QPoint(area->width() - 5, 0)).x() : at.x();
  PopupPosY = at.y() - 2;
}

void TakeDialogOptions() {
  MainShell& shell = *Shell();
  const std::array<std::string, 7> chosen = DialogOptions();
  auto& opts = shell.engine.state.VarRateOpts;
  if (!VarRateRightClick) {
    opts = chosen;
    return;
  }
  VarRateRightClick = false;
  if (chosen == opts) return;
  if (ConfirmRecalc() == 1) {
    RestoreSnapshot();
    return;
  }
  Program.IgnoreLostFocus = false;
  opts = chosen;
  Session.DataModified = true;
}

void RunVarRateDialog() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  PlaceDialog();
  Session.FormParam = FormParamValue::ModeInit;
  CloseVarRateWindow();
  VarRateWindow();
  const std::string result = Session.FormParam;
  if (result == FormParamValue::ModeOkay) {
    TakeDialogOptions();
  } else if (result == FormParamValue::ModeCancel &&
             12 * LeadingWholeNumber(form.Text(static_cast<GadgetId>(GadgetVarFirstYears))) +
                     LeadingWholeNumber(form.Text(static_cast<GadgetId>(GadgetVarFirstMonths))) <=
                 0) {
    Program.SuppressEvents = true;
    form.SetState(GadgetRateType, RateFixed);
    Program.SuppressEvents = false;
  }
  if (!ShowsVariable()) ZeroVarRateOpts();
  CloseVarRateWindow();
  shell.ui.ActivateMainWindow();
  MoveFocusQuietly(GadgetRateType);
  Session.FormParam = FormParamValue::ModeIdle;
  if (result == FormParamValue::ModeOkay) SendKeys("\t");
}

void RateTypeChosen() {
  Form& form = *LoanForm();
  if (form.State(GadgetRateType) != ComboSnapshot(GadgetRateType)) {
    if (ConfirmRecalc() == 1) {
      RestoreSnapshot();
    } else {
      Program.IgnoreLostFocus = false;
      Session.DataModified = true;
    }
  }
  Program.IgnoreLostFocus = false;
  if (ShowsVariable()) RunVarRateDialog();
  if (!ShowsVariable()) ZeroVarRateOpts();
  ShowRateTypeTip();
}

void LeaveRateType() {
  if (SkipLeavingChecks()) return;
  MainShell& shell = *Shell();
  if (shell.form.State(GadgetRateType) != ComboSnapshot(GadgetRateType)) {
    Session.DataModified = true;
    UpdateCommandStates(shell.bench);
    if (!ShowsVariable()) ZeroVarRateOpts();
  }
  ShowRateTypeTip();
}

}  // namespace

int OnRateTypeEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return ComboGotFocus(GadgetRateType, ScrollRule::Up, RateTypeHelp());
    case EventContextMenu:
      if (ShowsVariable()) {
        if (!LoanForm()->HasFocus(GadgetRateType)) LoanForm()->SetFocus(GadgetRateType);
        // Also when the window was not yet active and the focus event is still to
        // come: the combo is where the user is, and where the focus returns.
        Program.LastFocusGadget = GadgetRateType;
        VarRateRightClick = true;
        event.EventCode = EventSelectionChanged;
        OnRateTypeEvent(event);
      }
      return 0;
    case EventSelectionChanged: RateTypeChosen(); break;
    case EventChar: return ComboTyped(event, GadgetRateType);
    case EventLostFocus: LeaveRateType(); break;
  }
  return EventPassThrough;
}
