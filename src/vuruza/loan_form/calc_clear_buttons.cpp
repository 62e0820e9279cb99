// "Calc &Schedule" and "Clear &Values" below the loan form.
#include <QTableWidget>

#include <cstdio>
#include <string>

#include "attention_colour.h"
#include "colours.h"
#include "command_states.h"
#include "command_steps.h"
#include "data_file_format.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "file_commands.h"
#include "file_queries.h"
#include "form.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "ids.h"
#include "kept_reports.h"
#include "loan_form_handlers.h"
#include "loan_state_clear.h"
#include "main_shell.h"
#include "menu_commands.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_grid.h"
#include "ui.h"
#include "window_helpers.h"

namespace {

std::string InProgramFolder(const std::string& name) {
  const std::string& folder = Program.ProgramFolder;
  return folder.empty() ? name : folder + "/" + name;
}

// The reports' and the header editor's working files; one that is missing or
// held open elsewhere stays without a word, and a report the user was told to
// open by hand stays for them.
void DeleteWorkingFiles() {
  for (const std::string& path : {TempHeaderPath(Program.ProgramFolder), InProgramFolder("~tmpCoupons.pdf"),
                                  InProgramFolder("~tmpSchd.pdf")})
    if (FileExists(path) && !ReportKeptForUser(path)) std::remove(path.c_str());
}

void EmptyScheduleList(Form& form) {
  form.ClearList(GadgetScheduleGrid);
  form.SetText(GadgetGridCaption, CaptionSchedule);
}

// Unlike the form's other buttons, these two do not record themselves in
// LastFocusGadget: a refused calculation or a cancelled clear sends the focus
// back there. Returns true for a click that is the button's own.
bool ButtonEvent(EventRecord& event, const char* help, int& result) {
  if (event.EventCode != EventFocus) return ButtonClicked(event, result);
  Shell()->window.SetStatusText(help);
  result = EventPassThrough;
  return false;
}

void CalcSchedule() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  if (Program.GridModified || Program.SaveModifiedSchedule) {
    const int answer = shell.ui.MessageBox(
        "This action will clear any modifications you've made to the 'Review/Modify' grid.\r\n\r\nDo you want to "
        "continue?",
        "Please confirm action", mb::YesNo | mb::IconQuestion);
    if (answer != mb::IdYes) {
      ReturnFocus();
      return;
    }
    shell.ui.ActivateMainWindow();
  }
  Program.GridModified = false;
  Program.SaveModifiedSchedule = false;
  EmptyScheduleList(form);
  ClearAttention(GadgetOddDays);
  ClearAttention(GadgetFirstPaymentDate);
  if (shell.engine.AcceptLoanInput() == 1) {
    form.SetFocus(GadgetScheduleGrid);
    form.SelectListRow(GadgetScheduleGrid, 0);
    if (auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid))) list->scrollToTop();
  } else if (GadgetWidget(Program.LastFocusGadget)) {
    form.SetFocus(static_cast<GadgetId>(Program.LastFocusGadget));
  }
  shell.ui.SetCursorShape(CursorShape::Normal);
  Program.SuppressEvents = false;
}

void ClearValues(EventRecord& event) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  if (Session.DataModified) {
    const int answer =
        shell.ui.MessageBox("You have not saved your current input/changes.\r\n\r\nDo you want to do so now?",
                            "CAUTION", mb::YesNoCancel | mb::IconQuestion);
    if (answer == mb::IdYes) {
      ClearCancelled = true;
      form.SetFocus(GadgetLoanName);
      EventRecord saveAs = event;
      saveAs.EventCode = EventCommand;
      saveAs.Data2 = MenuFileSaveAs;
      OnMenuCommand(saveAs);
      return;
    }
    if (answer != mb::IdNo) {
      ClearCancelled = true;
      ReturnFocus();
      return;
    }
  }
  ClearCancelled = false;
  DeleteWorkingFiles();
  for (auto& comment : Session.ScheduleComments) comment = {"", ""};
  shell.extras.SetToolbarButtonEnabled(MenuFileSave, false);
  ClearAttention(GadgetOddDays);
  ClearAttention(GadgetFirstPaymentDate);
  ClearLoanState(shell.bench);

  Program.SuppressEvents = true;
  ResetLoanForm(shell.bench);
  form.SetColours(GadgetOddDays, ColorDefault, ColorKeep);
  form.SetColours(GadgetFirstPaymentDate, ColorDefault, ColorKeep);
  UpdateCommandStates(shell.bench);
  shell.extras.ScrollToTop(GadgetInputArea);
  SelectTab(TabSchedule);
  Program.SuppressEvents = false;
  if (!form.HasFocus(GadgetLoanName)) form.SetFocus(GadgetLoanName);
  RetakeLoanFormSnapshots();
}

}  // namespace

int OnCalcScheduleButton(EventRecord& event) {
  if (Program.SuppressEvents || !Shell()) return EventPassThrough;
  int result = EventPassThrough;
  if (ButtonEvent(event,
                  "Click to accept current input, calculate Periodic Payment (optional), and display schedule in the "
                  "Amortization grid",
                  result))
    CalcSchedule();
  return result;
}

int OnClearValuesButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  if (event.EventCode == EventClick && ClearClickFromNew) {
    // The skip flag New set is still up when the focus came from the schedule
    // list or was here already: nothing took it on the way, and it is no refusal.
    ClearClickFromNew = false;
    Program.IgnoreLostFocus = false;
    ClearValues(event);
    return EventPassThrough;
  }
  int result = EventPassThrough;
  if (ButtonEvent(event, "Click to clear all current entries and reinitialize form for new data input", result))
    ClearValues(event);
  return result;
}
