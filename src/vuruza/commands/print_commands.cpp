#include "print_commands.h"

#include "form.h"
#include "ids.h"
#include "preview_window.h"

#include <QCoreApplication>

#include <string>

#include "command_steps.h"
#include "coupon_book_command.h"
#include "coupon_style_window.h"
#include "gadget_registry.h"
#include "message_box_codes.h"
#include "numbered_widgets.h"
#include "pdf_report_commands.h"
#include "program_modes.h"
#include "program_state.h"
#include "text_scan.h"
#include "ui.h"
#include "whole_number.h"

namespace {

// False, after telling the user, when there is no schedule to print.
bool HaveSchedule(Workbench& bench) {
  if (bench.form.ListRowCount(GadgetScheduleGrid) > 0) return true;
  bench.ui.MessageBox("You must generate (or load) an Amortization Schedule before attempting to print.",
                      "Unable to proceed...", mb::Ok | mb::IconInformation);
  ActivateMainWindow();
  return false;
}

// Fiscal-year totals need the year's last month and day. False, with the focus
// on the combo still to be chosen, when one is missing.
bool FiscalYearEndChosen(Workbench& bench) {
  Form& form = bench.form;
  if (form.State(GadgetAnnualTotals) != 1 || form.State(GadgetFiscalYear) != 1) return true;
  for (GadgetId combo : {GadgetFiscalMonth, GadgetFiscalDay}) {
    if (form.State(combo) >= 1) continue;
    bench.ui.MessageBox(
        "When using the 'Fiscal Year' totals option you MUST select a month and day for the fiscal year end....\r\n"
        "- OR -\r\nChange your selection to the 'Calendar Year' option.",
        "Incomplete entry", mb::Ok | mb::IconExclamation);
    Program.IgnoreLostFocus = true;
    if (Session.CurrentTab != TabReport) SelectTab(TabReport);
    form.SetFocus(combo);
    Program.IgnoreLostFocus = false;
    return false;
  }
  return true;
}

// The coupons carry the borrower's name and address; each missing line may be
// accepted once. False when the user goes back to fill one in.
bool BorrowerComplete(Workbench& bench) {
  struct Line {
    GadgetId field;
    int label;
  };
  constexpr Line kLines[] = {{GadgetBorrowerName, 387}, {GadgetBorrowerAddress1, 388}, {GadgetBorrowerCity, 390}};
  Form& form = bench.form;
  for (const Line& line : kLines) {
    if (!textkit::Trim(form.Text(line.field)).empty()) continue;
    const std::string caption = form.Text(static_cast<GadgetId>(line.label));
    if (bench.ui.MessageBox("The " + caption + " field on the Borrower's Info tab is incomplete...\r\n\r\n" +
                                "Do you want to print the Payment Coupons without this information?",
                            "Missing data", mb::YesNo | mb::IconQuestion | mb::DefButton2) == mb::IdYes)
      return true;
    SelectTab(TabBorrower);
    form.SetFocus(line.field);
    return false;
  }
  return true;
}

void OpenPleaseWait(Ui& ui) {
  if (!ui.PleaseWaitOpen()) ui.ShowPleaseWait();
  ui.SetPleaseWaitText("Please wait...");
  ui.SetPleaseWaitProgress(0);
}

// What every print command puts back before it returns.
void EndPrintCommand(Workbench& bench) {
  if (bench.ui.PleaseWaitOpen()) bench.ui.ClosePleaseWait();
  Session.FormParam = FormParamValue::ModeIdle;
  Program.SuppressEvents = false;
  SetMainCursor("normal");
  ActivateMainWindow();
  ReturnFocus();
}

}  // namespace

void PrintScheduleCommand(Workbench& bench) {
  if (!HaveSchedule(bench) || !FiscalYearEndChosen(bench)) return;
  ShowIdleNotice();
  SetMainCursor("wait");
  OpenPleaseWait(bench.ui);
  const bool summary = bench.form.State(GadgetStyleSummary) == 1;
  if (bench.form.State(GadgetUsePdf) == 1) {
    if (summary) PrintSummaryToPdf(bench);
    else PrintScheduleToPdf(bench);
  } else {
    Session.FormParam = summary ? "1~Amortization Summary Report" : "0~Amortization Schedule";
    PreviewWindow(bench);
    ActivateMainWindow();
    if (bench.ui.PleaseWaitOpen()) bench.ui.ClosePleaseWait();
    CloseNumberedWindow(WindowReportPreview);
  }
  EndPrintCommand(bench);
}

void PrintCouponsCommand(Workbench& bench) {
  if (!HaveSchedule(bench) || !BorrowerComplete(bench)) return;
  ShowIdleNotice();
  Session.FormParam = "-9";
  SetMainCursor("wait");
  CouponStyleWindow();
  CloseNumberedWindow(WindowCouponStyle);
  const std::string choice(textkit::Trim(Session.FormParam));
  if (!choice.empty() && LeadingWholeNumber(choice) >= 0) {
    QCoreApplication::processEvents();
    OpenPleaseWait(bench.ui);
    const auto fields = textkit::SplitAt(choice, "|");
    const int order = static_cast<int>(LeadingWholeNumber(fields[0]));
    const int cutLines = fields.size() > 1 ? static_cast<int>(LeadingWholeNumber(fields[1])) : 0;
    PrintCouponsToPdf(order, cutLines);
  }
  EndPrintCommand(bench);
}
