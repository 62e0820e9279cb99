// The Payment Coupons command's book: composed from the loan on screen while
// the please-wait window counts the coupons, written to the program folder and
// opened in the user's PDF viewer. Every failure is told here, over a wait
// window that no longer stays on top.
#include "coupon_book_command.h"

#include <QCoreApplication>

#include "coupon_book.h"
#include "coupon_input.h"
#include "coupon_input_fill.h"
#include "coupon_run.h"
#include "main_shell.h"
#include "pdf_viewer.h"
#include "preferences.h"
#include "program_state.h"
#include "ui.h"

namespace {

void TellCouponMessage(Ui& ui, const CouponMessage& message) {
  ui.MessageBox(message.text, message.title, message.flags);
}

// The wait window's text and bar follow the coupons; after the last one it
// says the book is being saved and opened.
CouponProgress WaitWindowProgress(Ui& ui) {
  return [&ui](int printed, int count) {
    if (!ui.PleaseWaitOpen()) return;
    ui.SetPleaseWaitProgress(static_cast<int>(static_cast<long long>(printed) * 100 / count));
    QCoreApplication::processEvents();
    if (printed < count) return;
    ui.SetPleaseWaitText("Saving and opening the Payment Coupons PDF file\r\n\r\n... Please Wait ...");
    QCoreApplication::processEvents();
  };
}

}  // namespace

void PrintCouponsToPdf(int order, int cutLines) {
  MainShell* shell = Shell();
  if (!shell) return;
  Ui& ui = shell->ui;
  const CouponBookInput input = FillCouponBookInput(shell->form);
  const CouponBookOptions options{order != 0 ? CouponOrderReadyToCut : CouponOrderSequential, cutLines == 1};
  const CouponRunPaths paths = CouponPathsIn(Program.ProgramFolder);
  if (ui.PleaseWaitOpen()) {
    ui.SetPleaseWaitText("Composing " + std::to_string(input.rows.size()) + " payment coupons...");
    ui.SetPleaseWaitProgress(0);
    ui.SetPleaseWaitOnTop(true);
  }
  const CouponRunResult result = RunCouponBook(input, options, paths, WaitWindowProgress(ui));

  // Without the pack or the picture file nothing was composed: the wait window
  // goes before the message, as there is nothing more to wait for.
  if (result.stopped) {
    if (ui.PleaseWaitOpen()) ui.ClosePleaseWait();
  } else if (!result.messages.empty() && ui.PleaseWaitOpen()) {
    ui.SetPleaseWaitOnTop(false);
  }
  for (const CouponMessage& message : result.messages) TellCouponMessage(ui, message);
  if (result.written) {
    const std::string viewer = PreferredPdfViewer(PrefPdfViewerMode, PrefPdfViewerPath);
    OpenPdfReportOrTell(ui, viewer, paths.pdf, CouponViewerMessage(viewer, paths.pdf).text);
  }
  if (ui.PleaseWaitOpen()) ui.SetPleaseWaitOnTop(false);
}
