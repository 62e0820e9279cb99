#include "file_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "command_states.h"
#include "command_steps.h"
#include "data_file_open.h"
#include "data_file_save.h"
#include "data_folder_check.h"
#include "date_text.h"
#include "end_field_edit.h"
#include "file_dialogs.h"
#include "file_name.h"
#include "file_name_length.h"
#include "field_protocol.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "preferences.h"
#include "program_modes.h"
#include "program_state.h"
#include "safe_replace.h"
#include "save_as_name.h"
#include "shown_comments.h"
#include "text_scan.h"
#include "unstorable_text.h"
#include "whole_number.h"

bool ClearCancelled = false;
bool ClearClickFromNew = false;

namespace {

bool IsDate(const Form& form, GadgetId field) {
  const std::string text(textkit::Trim(form.Text(field)));
  return !text.empty() && TextToDateStrict(text, UserDateMask) == 1;
}

// The fields a loan cannot do without, in the order the user meets them.
bool InputLooksComplete(const Form& form) {
  if (AmountOf(form, GadgetLoanAmount) == 0) return false;
  if (!IsDate(form, GadgetContractDate)) return false;
  int64_t term = 0;
  for (GadgetId field : {GadgetTermYears, GadgetTermMonths, GadgetTermWeeks})
    term += LeadingWholeNumber(StripThousands(form.Text(field)));
  if (term <= 0) return false;
  if (AmountOf(form, GadgetPeriodicPayment) == 0) return false;
  return IsDate(form, GadgetFirstPaymentDate);
}

int Ask(Workbench& bench, const std::string& text, const std::string& title, int flags) {
  return bench.ui.MessageBox(text, title, flags);
}

// False when a text the data file stores holds a character the file cannot:
// the user has been told which, and the field has the focus.
bool LoanTextsStorable(Workbench& bench) {
  std::array<GadgetId, 1 + BorrowerGadgets.size()> texts{GadgetLoanName};
  std::copy(BorrowerGadgets.begin(), BorrowerGadgets.end(), texts.begin() + 1);
  for (GadgetId field : texts) {
    const std::string refusal = UnstorableTextMessage(bench.form.Text(field));
    if (refusal.empty()) continue;
    Program.IgnoreLostFocus = true;
    Ask(bench, refusal, IllegalEntryTitle, mb::Ok | mb::IconStop);
    ActivateMainWindow();
    bench.form.SetFocus(field);
    Program.IgnoreLostFocus = false;
    return false;
  }
  return true;
}

// The comment lines and Bold toggles on screen are the loan's comments as the
// user sees them: a save takes them in first, as "Save changes to Comments"
// does. False when a line was refused; it has the focus.
bool TakeCommentsOnScreen() {
  switch (TakeShownComments()) {
    case CommentsTaken::Refused: return false;
    case CommentsTaken::Changed: Session.DataModified = true; break;
    case CommentsTaken::Unchanged: break;
  }
  return true;
}

}  // namespace

void NewCommand(Workbench& bench) {
  CloseVarRateWindow();
  LeaveEditForClearing();
  // The field that loses the focus to the button takes the flag as "skip your
  // check": the form is about to be emptied anyway.
  Program.IgnoreLostFocus = true;
  ClearClickFromNew = true;
  if (bench.clickButton) bench.clickButton(GadgetClearButton);
  ClearClickFromNew = false;
}

void OpenCommand(Workbench& bench) {
  CloseVarRateWindow();
  LeaveEditForClearing();
  Program.IgnoreLostFocus = true;
  // The dialog starts in the data folder: one gone is said before the form is touched.
  if (!DataFolderThere(bench.ui)) {
    Program.IgnoreLostFocus = false;
    ReturnFocus();
    return;
  }
  if (Session.DataModified) {
    const int answer = Ask(bench, "You have not saved your current data.\r\n\r\nDo you want to do so now?",
                           "CAUTION", mb::YesNoCancel | mb::IconQuestion);
    if (answer == mb::IdYes) SaveAsCommand(bench);
    if (answer != mb::IdNo) {
      Program.IgnoreLostFocus = false;
      // The field left for the question goes on with what it holds.
      if (answer == mb::IdCancel) ReturnFocus();
      return;
    }
  }
  Program.IgnoreLostFocus = false;
  Session.DataModified = false;
  Program.GridModified = false;
  Program.SaveModifiedSchedule = false;
  ClearCancelled = false;
  if (bench.clickButton) bench.clickButton(GadgetClearButton);
  if (ClearCancelled) {
    ClearCancelled = false;
    return;
  }

  ShowIdleNotice();
  Program.SuppressEvents = true;
  if (Session.CurrentTab != TabSchedule) SelectTab(TabSchedule);
  Session.FormParam = FormParamValue::ModeOpen;
  const std::string path(textkit::Trim(OpenDataFileDialog(bench, "", 1)));
  // Only a load that read options as their defaults leaves the loan changed;
  // the calculation of a file without saved rows does not.
  const bool changedByLoading = !path.empty() && Session.DataModified;
  if (!path.empty()) {
    // A file without a saved schedule brings only the terms: build the schedule
    // from them. FormParam stays ModeOpen during that calculation.
    if (bench.form.ListRowCount(GadgetScheduleGrid) == 0) {
      SetMainCursor("wait");
      if (bench.clickButton) bench.clickButton(GadgetCalcButton);
    }
  }
  Session.DataFileName = path;

  Session.FormParam = FormParamValue::ModeIdle;
  Session.DataModified = changedByLoading;
  UpdateCommandStates(bench);
  Program.SuppressEvents = false;
  SetMainCursor("normal");
  bench.form.SetFocus(GadgetLoanName);
  RetakeLoanFormSnapshots();
  Session.DataModified = changedByLoading;
}

void SaveCommand(Workbench& bench) {
  CloseVarRateWindow();
  if (!EndFocusedEdit() || !TakeCommentsOnScreen()) return;
  if (!Session.DataModified) {
    Ask(bench, "There are no changes to save ...\r\nreturning to program.", "Please note...",
        mb::Ok | mb::IconInformation);
    ActivateMainWindow();
    return;
  }
  if (!LoanTextsStorable(bench)) return;
  if (textkit::Trim(Session.DataFileName).empty()) {
    SaveAsCommand(bench);
    return;
  }
  switch (SaveOverDataFile(bench)) {
    case SaveOverResult::Written:
      Session.DataModified = false;
      OpenedLoanName = bench.form.Text(GadgetLoanName);
      break;
    case SaveOverResult::SaveElsewhere: SaveAsCommand(bench); return;
    case SaveOverResult::NotWritten: break;
  }
  ActivateMainWindow();
}

void SaveAsCommand(Workbench& bench) {
  CloseVarRateWindow();
  if (!EndFocusedEdit() || !TakeCommentsOnScreen()) return;
  if (!LoanTextsStorable(bench)) return;
  const std::optional<std::string> folder = LoanFileFolder(bench.ui, Session.DataFileName);
  if (!folder) {
    // As a save given up: the loan on screen is still unsaved.
    Session.DataModified = true;
    ReturnFocus();
    return;
  }
  if (!Session.DataModified && !InputLooksComplete(bench.form) &&
      Ask(bench,
          "It appears that the Data Input is incomplete...\r\n\r\nDo you want to save the data anyway?",
          "Please confirm...", mb::YesNo | mb::IconQuestion) == mb::IdNo) {
    ActivateMainWindow();
    return;
  }

  const FileDialogRequest request = SaveAsRequest(Session.DataFileName, *folder);
  SaveAsName name;
  while (true) {
    const std::string chosen(textkit::Trim(bench.dialogs.SaveFileName(request).Bytes()));
    if (chosen.empty()) {
      Session.DataModified = true;
      SetMainCursor("normal");
      ReturnFocus();
      return;
    }
    name = CheckSaveAsName(chosen);
    if (name.verdict == SaveAsVerdict::Accept) break;
    if (name.verdict == SaveAsVerdict::WrongType) {
      if (Ask(bench,
              "All Vantorel data files must bear a file extension of '.vnx' ...\r\n\r\n"
              "Do you want to try again?",
              "Invalid File Type", mb::YesNo | mb::IconInformation) == mb::IdYes)
        continue;
      ActivateMainWindow();
      return;
    }
    if (name.verdict == SaveAsVerdict::IllegalName) {
      Ask(bench, "The selected/entered filename contains illegal characters...\r\n\r\nPlease try again.",
          "Illegal file name", mb::Ok | mb::IconInformation);
      continue;
    }
    if (name.verdict == SaveAsVerdict::TooLong) {
      Ask(bench, FileNameTooLongMessage(name.path), "Illegal file name", mb::Ok | mb::IconInformation);
      continue;
    }
    if (Ask(bench,
            "The file '" + CapitalsForMessage(FileName(name.path)) + "' already exists." +
                "\r\n\r\nDo you want to delete the existing data file of the same name?" +
                "\r\n(Note: This action CANNOT be undone!)",
            "File Already Exists", mb::YesNo | mb::IconQuestion | mb::DefButton2) == mb::IdYes)
      break;
  }

  const auto write = [&bench, &name] { return SaveDataFile(bench, name.path) == 1; };
  bool written = false;
  if (name.verdict == SaveAsVerdict::Exists) {
    const ReplaceResult result = ReplaceFile(name.path, write);
    if (result == ReplaceResult::Refused) {
      SetMainCursor("normal");
      Ask(bench, "Please investigate and try again.", "Unable to delete existing file...",
          mb::Ok | mb::IconExclamation);
      ActivateMainWindow();
      return;
    }
    written = result == ReplaceResult::Written;
  } else {
    written = write();
  }
  if (written) {
    Session.DataFileName = name.path;
    bench.form.SetFileNameText(GadgetFileNameLabel, "Filename:  ", FileName(name.path));
    Session.DataModified = false;
    OpenedLoanName = bench.form.Text(GadgetLoanName);
  }
  SetMainCursor("normal");
  ActivateMainWindow();
}
