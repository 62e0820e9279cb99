// Save, Reset and Cancel of the preferences window, and the buttons that open
// the default comments editor, the header-text editor and the coupon designer.
#include <QApplication>
#include <QFont>
#include <QWidget>

#include <string>

#include "basis_conflict.h"
#include "comment_rows.h"
#include "coupon_design_window.h"
#include "default_comments_window.h"
#include "event_binding.h"
#include "event_codes.h"
#include "file_name_utf8.h"
#include "file_queries.h"
#include "form.h"
#include "gadget_registry.h"
#include "header_text_window.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preference_handlers.h"
#include "preference_handler_kit.h"
#include "preference_popups.h"
#include "preference_rules.h"
#include "preferences.h"
#include "preferences_form.h"
#include "preferences_save.h"
#include "preferences_window.h"
#include "preferences_working.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "text_scan.h"
#include "ui.h"
#include "version_info.h"
#include "window_helpers.h"

namespace {

constexpr int kDataFolderItem = 2;
constexpr int kEditorTextFirst = 530;
constexpr int kEditorBoldFirst = 535;

int TellPrefs(const std::string& text, const std::string& title, int flags) {
  return PrefsUi().MessageBox(text, title, flags);
}

// A button's focus sentence, Enter as a click, and whether the event is its click.
bool PrefsButtonEvent(EventRecord& event, const char* help, int& result) {
  result = EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp(help); break;
    case EventChar:
      if (event.WParam == '\r') {
        ClickButton(event.Window);
        result = 0;
      }
      break;
    case EventClick: return true;
  }
  return false;
}

// The program's own move of the focus: the field it leaves is not checked.
void MovePrefsFocusQuietly(GadgetId gadget) {
  Program.IgnoreLostFocus = true;
  PrefsForm().SetFocus(gadget);
  Program.IgnoreLostFocus = false;
}

void SelectBasis(int basis) {
  Form& form = PrefsForm();
  form.SetState(G(GadgetPrefBasis360x360 + basis), 1);
  for (int i = 0; i < 3; ++i)
    if (i != basis) form.SetState(G(GadgetPrefBasis360x360 + i), 0);
}

// False when the user kept a frequency its basis does not allow.
bool SettleFrequencyAndBasis() {
  Form& form = PrefsForm();
  const bool canadian = form.State(GadgetPrefCdn) == 1;
  const GadgetId list = canadian ? GadgetPrefFrequencyCdn : GadgetPrefFrequency;
  const int code = form.ItemData(list, form.State(list));
  const BasisConflict conflict = BasisConflictOf(canadian, code, SelectedBasis(form));
  switch (conflict) {
    case BasisConflict::None: return true;
    case BasisConflict::CanadianNeedsEqualMonths:
      TellPrefs(FrequencyConflictText(conflict), "Please note...", mb::Ok | mb::IconInformation);
      SelectBasis(0);
      return true;
    case BasisConflict::NeedsExactDays:
    case BasisConflict::NeedsEqualMonths: break;
  }
  PrefsUi().Beep();
  if (TellPrefs(FrequencyConflictText(conflict), kFrequencyConflictTitle, mb::YesNo | mb::IconQuestion) == mb::IdYes) {
    SelectBasis(conflict == BasisConflict::NeedsExactDays ? 1 : 0);
    return true;
  }
  PrefsWindowDone = 0;
  ShowPrefsSectionAndFocus(3, GadgetPrefFrequency);
  return false;
}

// False when the fiscal year lacks its month or day. The selected option is
// stored whatever the annual-totals box says, so an unfinished one stops the
// save even while the box is cleared and the option disabled.
bool FiscalYearComplete() {
  Form& form = PrefsForm();
  if (form.State(GadgetPrefFiscalYear) != 1) return true;
  for (GadgetId list : {GadgetPrefFiscalMonth, GadgetPrefFiscalDay}) {
    if (form.State(list) >= 1) continue;
    PrefsWindowDone = 0;
    TellPrefs("When using the 'Fiscal Year' totals option you MUST select a month and day for the fiscal "
              "year end....\r\n"
              "- OR -\r\nChange your selection to the 'Calendar Year' option.",
              "Incomplete entry", mb::Ok | mb::IconExclamation);
    ShowPrefsSectionAndFocus(9, list);
    return false;
  }
  return true;
}

// False when the data folder shown is no longer there: the user is told, and
// the folder tree has the focus to choose another.
bool DataFolderThere() {
  const std::string folder = PrefsForm().Text(GadgetPrefPathLabel);
  if (DirectoryExists(folder)) return true;
  PrefsWindowDone = 0;
  TellPrefs("Unable to locate your 'default' data folder [ " + FileNameUtf8(folder) + " ]...\r\n\r\n" +
                "Please select an existing folder for your saved data files and PRESS ENTER to accept your "
                "selection (or click the Cancel button to keep your previous settings).",
            "Illegal path...", mb::Ok | mb::IconExclamation);
  ShowPrefsSectionAndFocus(kDataFolderItem, GadgetPrefFolderTree);
  return false;
}

// The saved grid font reaches the schedule list at once.
void ApplyGridFont() {
  const int item = PrefsForm().State(GadgetPrefGridFont);
  QWidget* list = GadgetWidget(GadgetScheduleGrid);
  if (item < 0 || !list) return;
  const QFont* fonts[] = {&FontDialog, &FontArial8, &FontArial9, &FontTahoma8, &FontTimes9};
  list->setFont(*fonts[item < 5 ? item : 0]);
  list->update();
}

void RunEditor(int (*editor)(), const std::string& parameter) {
  PrefsUi().SetCursorShape(CursorShape::Wait);
  if (QWidget* window = WindowWidget(WindowPreferences)) window->setEnabled(false);
  Session.FormParam = parameter;
  editor();
}

void AfterEditor(WindowId editorWindow) {
  if (QWidget* editor = WindowWidget(editorWindow)) editor->close();
  Session.FormParam = FormParamValue::ModeIdle;
  PrefsUi().SetCursorShape(CursorShape::Normal);
  if (QWidget* window = WindowWidget(WindowPreferences)) {
    window->setEnabled(true);
    window->activateWindow();
  }
}

void TakeEditedComments() {
  Form& form = PrefsForm();
  for (int i = 0; i < 5; ++i) {
    const std::string text(textkit::Trim(form.Text(G(kEditorTextFirst + i))));
    const std::string flag = form.State(G(kEditorBoldFirst + i)) == 1 ? "1" : "0";
    WorkingComments[i] = {text, flag};
    if (text != DefaultComments[i][0] || flag != DefaultComments[i][1]) Session.DataModified = true;
  }
  TellPrefs("Your default Comments text will not be saved until you click the 'Save' button below!", "Please note...",
            mb::Ok | mb::IconInformation);
}

}  // namespace

int OnPrefsSave(EventRecord& event) {
  int result;
  if (!PrefsButtonEvent(event, "Click to save your current entries as the program startup defaults", result))
    return result;
  if (!PrefsEntriesAccepted()) {
    PrefsWindowDone = 0;
    return result;
  }
  if (!Session.DataModified) {
    TellPrefs("There are no changes to save...\r\n\r\n... click the Cancel button to close this window.",
              "Please note...", mb::Ok | mb::IconInformation);
    PrefsWindowDone = 0;
    MovePrefsFocusQuietly(GadgetPrefsCancel);
    return result;
  }
  if (!SettleFrequencyAndBasis() || !FiscalYearComplete()) return result;
  if (!DataFolderThere()) return result;
  PrefsUi().SetCursorShape(CursorShape::Wait);
  const int saved = SavePreferences(PrefsForm(), PrefsUi(), PrefsIniPath, GetFileVersion(kOwnProgramFile));
  if (saved == 1) ApplyGridFont();
  PrefsUi().SetCursorShape(CursorShape::Normal);
  SetPrefsWindowDone(saved == 1 ? 1 : 0);
  return result;
}

int OnPrefsReset(EventRecord& event) {
  int result;
  if (!PrefsButtonEvent(event, "Click to reset defaults to the original program settings (requires confirmation)",
                        result))
    return result;
  if (TellPrefs("Do you really want to reset ALL defaults to the original program settings?",
                "PLEASE CONFIRM ACTION...", mb::YesNo | mb::IconQuestion) != mb::IdYes) {
    MovePrefsFocusQuietly(GadgetPrefsReset);
    return 0;
  }
  Program.SuppressEvents = true;
  PrefsUi().SetCursorShape(CursorShape::Wait);
  ResetPreferencesForm(PrefsForm(), Program.ProgramFolder);
  ShowFolderInTree(PrefsForm().Text(GadgetPrefPathLabel));
  Program.SuppressEvents = false;
  Session.DataModified = true;
  PrefsUi().SetCursorShape(CursorShape::Normal);
  SelectPrefsSection(1);
  if (!PrefsForm().HasFocus(GadgetPrefToolTips)) MovePrefsFocusQuietly(GadgetPrefToolTips);
  return result;
}

int OnPrefsCancel(EventRecord& event) {
  int result;
  if (!PrefsButtonEvent(event, "Click to discard any changes and close this window", result)) return result;
  if (PrefsPopupAbsorbsClose()) return 0;
  if (!Session.DataModified) {
    SetPrefsWindowDone(1);
    return result;
  }
  if (TellPrefs("Your changes have not yet been saved...\r\n\r\nDo you want to continue (and discard any changes)?",
                "Please confirm action...", mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes) {
    MovePrefsFocusQuietly(GadgetPrefsCancel);
    return result;
  }
  Session.DataModified = false;
  SetPrefsWindowDone(1);
  return result;
}

int OnEditHeaderOrComments(EventRecord& event) {
  const bool comments = GadgetIdOf(event.Window) == GadgetPrefEditComments;
  int result;
  const std::string help = std::string("Click to Add/Edit the default ") + (comments ? "Comments" : "Header") + " text...";
  if (!PrefsButtonEvent(event, help.c_str(), result)) return result;
  if (!comments) {
    RunEditor(HeaderTextWindow, "Default");
    AfterEditor(WindowHeaderText);
    return result;
  }
  RunEditor(DefaultCommentsWindow, PackCommentRows(WorkingComments));
  if (Session.FormParam == FormParamValue::ModeSave) TakeEditedComments();
  AfterEditor(WindowDefaultComments);
  return result;
}

int OnModifyCouponLayout(EventRecord& event) {
  int result;
  if (!PrefsButtonEvent(event, "Click to customize the Payment Coupon 'layout' (design)", result)) return result;
  RunEditor(CouponDesignWindow, FormParamValue::ModeIdle);
  if (Session.FormParam == FormParamValue::ModeSave)
    TellPrefs("Your Payment Coupon layout has been saved!", "Please note...", mb::Ok | mb::IconInformation);
  AfterEditor(WindowCouponDesign);
  return result;
}
