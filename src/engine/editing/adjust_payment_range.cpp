#include "adjust_payment_range.h"

#include <cmath>

#include "engine_state.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "number_masks.h"
#include "number_text.h"
#include "regular_payments.h"
#include "row_money.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "ui.h"

int AdjustPaymentRange(Workbench& bench, int column, const std::string& newAmount,
                       bool applyToLater) {
  Form& form = bench.form;
  Ui& ui = bench.ui;
  ProgramState& program = bench.program;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int first = bench.session.SelectedRow;

  ui.SetCursorShape(CursorShape::Wait);
  const double amount = ValLocale(newAmount);
  const int changed = column == 6 ? ColEscrow : ColOther;
  const int interestOnly = CountOf(form, GadgetInterestOnlyCount);

  int last = first;
  double step = 1;
  if (applyToLater) {
    last = grid.HighestRow();
    if (!ui.PleaseWaitOpen()) ui.ShowPleaseWait();
    // Wide enough for every row number of a weekly schedule.
    ui.SetPleaseWaitText("Adjusting payments " + FormatNumber(first, PleaseWaitCountMask, false) +
                         " thru " + FormatNumber(last, PleaseWaitCountMask, false) +
                         "...\r\n\r\n\r\n* DO NOT INTERRUPT *");
    ui.SetPleaseWaitProgress(0);
    ui.SetPleaseWaitOnTop(true);
    step = 100.0 / (last - first + 1);
  }

  int beyondRange = -1;
  for (int r = first; r <= last; ++r) {
    auto& row = grid[r];
    const std::string& status = row[ColStatus];
    const bool inserted =
        status.find(',') != std::string::npos && StatusCode(status) == StatusInserted;
    // Inserted payments keep their own amounts, and interest-only ones
    // collect none. Only the edited column changes: each row keeps the other
    // amount it has, which may differ from the edited row's.
    if (r == first || (!inserted && !IsInterestOnlyPayment(grid, r, interestOnly))) {
      double escrow = CellNumber(row[ColEscrow]);
      double other = CellNumber(row[ColOther]);
      (changed == ColEscrow ? escrow : other) = amount;
      double payment = CellNumber(row[ColPayment]);
      if (r > first) payment -= CellNumber(row[ColEscrow]) + CellNumber(row[ColOther]);
      payment += escrow + other;
      if (!AmountWithinRange(escrow) || !AmountWithinRange(other) || !AmountWithinRange(payment)) {
        beyondRange = r;
        break;
      }
      row[ColPayment] = StandardText(payment);
      row[ColEscrow] = StandardText(escrow);
      row[ColOther] = StandardText(other);
      program.SuppressEvents = true;
      form.SetListCell(GadgetScheduleGrid, r, ColPayment + 1, row[ColPayment]);
      form.SetListCell(GadgetScheduleGrid, r, ColEscrow + 1, row[ColEscrow]);
      form.SetListCell(GadgetScheduleGrid, r, ColOther + 1, row[ColOther]);
      program.SuppressEvents = false;
    }
    if (last > first && ui.PleaseWaitOpen())
      ui.SetPleaseWaitProgress(static_cast<int>(std::lround((r - first + 1) * step)));
  }

  form.SelectListRow(GadgetScheduleGrid, first);
  if (ui.PleaseWaitOpen()) ui.ClosePleaseWait();
  ui.SetCursorShape(CursorShape::Normal);
  return beyondRange;
}
