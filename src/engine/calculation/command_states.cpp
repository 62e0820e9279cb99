#include "command_states.h"

#include <utility>

#include "form.h"
#include "ids.h"
#include "main_window_extras.h"
#include "program_modes.h"
#include "ui.h"

int UpdateCommandStates(Workbench& bench) {
  Form& form = bench.form;
  WindowExtras& window = bench.window;
  SessionState& session = bench.session;

  const bool startingUp = session.FormParam == FormParamValue::ModeStart;
  if (startingUp) {
    bench.ui.SetCursorShape(CursorShape::Startup);
    session.FormParam = FormParamValue::ModeHold;
  }

  const bool hasRows = form.ListRowCount(GadgetScheduleGrid) > 0;
  const int tab = session.CurrentTab;
  const bool inGrid = form.HasFocus(GadgetScheduleGrid);

  const bool unsaved = session.DataModified || session.EditPending;
  window.SetMenuItemEnabled(MenuFileSave, unsaved);
  window.SetMenuItemEnabled(MenuFileSaveAs, unsaved);
  window.SetToolbarButtonEnabled(MenuFileSave, unsaved);

  const bool printable = hasRows && tab != 2;
  window.SetPrintSubmenuEnabled(printable);
  window.SetToolbarButtonEnabled(MenuPrintSchedule, printable);
  window.SetToolbarButtonEnabled(MenuPrintCoupons, printable);
  form.SetEnabled(GadgetPrintButton, printable);
  form.SetEnabled(GadgetExportButton, printable);

  window.SetToolbarButtonEnabled(MenuToolExportGrid, hasRows && tab == 0);

  const bool editable = hasRows && tab == 0 && inGrid;
  form.SetEnabled(GadgetInsertButton, editable);
  form.SetEnabled(GadgetDeleteButton, editable);
  window.SetToolbarButtonEnabled(MenuToolInsertPayment, editable);
  window.SetToolbarButtonEnabled(MenuToolDeletePayment, editable);
  form.SetEnabled(GadgetResetButton, editable && bench.program.GridModified);

  window.SetToolbarButtonEnabled(MenuToolCopyCalcValues, tab == 2);

  window.RedrawMenuBar();
  if (startingUp) session.FormParam = FormParamValue::ModeStart;
  return 0;
}

namespace {

constexpr const char* CommentBoldTip = "Print this comment in Bold text";

const std::pair<GadgetId, const char*> MainToolTips[] = {
    {GadgetContractDateButton, "Pick the date from a pop-up calendar"},
    {GadgetFirstPaymentButton, "Pick the date from a pop-up calendar"},
    {GadgetOddDaysButton, "Click to have the program calculate the 'Odd days to first payment'"},
    {GadgetCalcButton,
     "Accepts current entries, calculates Periodic Payment (optional), and displays schedule in "
     "the Amortization grid"},
    {GadgetClearButton, "Clears all current entries and reinitializes form for new data"},
    {GadgetInsertButton, "Insert a NEW payment before the currently selected payment"},
    {GadgetDeleteButton, "Delete the currently selected payment"},
    {GadgetPrintButton, "Print the schedule as shown above"},
    {GadgetExportButton, "Export the grid's values to an ASCII text file"},
    {GadgetResetButton, "Discard all changes and restore the original schedule"},
    {BoldToggleOf(0), CommentBoldTip},
    {BoldToggleOf(1), CommentBoldTip},
    {BoldToggleOf(2), CommentBoldTip},
    {BoldToggleOf(3), CommentBoldTip},
    {BoldToggleOf(4), CommentBoldTip},
    {GadgetEditHeader, "View, add, or edit custom header text for this borrower/report"},
    {GadgetCommentsSave,
     "Save and use your new/changed report Comments/Disclaimers for this session"},
    {GadgetCommentsCancel, "Discard any changes to your report Comments/Disclaimers"},
    {GadgetCalcButtonCalc,
     "Accepts entries and calculates 'zero' variable (or payment if no zero entry)"},
    {GadgetCalcButtonClear,
     "Clear all Loan Calculator AND Breakeven Calculator entries ... reinitialize form for new "
     "data"},
    {GadgetCalcButtonCopy, "Copy above entries to the Amortization Data/Schedule form"},
    {GadgetBreakevenCalc, "Calculate the number of months it will to recoup the cost of refinancing"},
    {GadgetBreakevenPrint, "Output the current breakeven calculation to the printer"},
};

}  // namespace

int SetMainToolTips(Workbench& bench) {
  const bool show = bench.window.MenuItemChecked(MenuShowToolTips);
  for (const auto& [gadget, tip] : MainToolTips) bench.window.SetToolTip(gadget, show ? tip : "");
  return 0;
}
