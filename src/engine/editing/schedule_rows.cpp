#include "schedule_rows.h"

#include <algorithm>

#include "calculated_rates.h"
#include "command_states.h"
#include "date_text.h"
#include "first_period.h"
#include "form_values.h"
#include "ids.h"
#include "interest_left_unpaid.h"
#include "interest_through.h"
#include "message_box_codes.h"
#include "locale_settings.h"
#include "money_rounding.h"
#include "program_modes.h"
#include "recalc_schedule.h"
#include "recorded_payment.h"
#include "regular_payments.h"
#include "row_money.h"
#include "schedule_snapshot.h"
#include "ui.h"

namespace {

constexpr GadgetId kCarryBoxes[] = {GadgetInsLaterRate, GadgetInsLaterPayment, GadgetInsLaterPrincipal,
                                    GadgetInsLaterEscrow, GadgetInsLaterOther};

// The first scheduled payment from row `from` on, past any payment inserted
// between two due dates; -1 when there is none.
int ScheduledRowFrom(const AmortizationGrid& grid, int from) {
  for (int r = std::max(from, 0); r <= grid.HighestRow(); ++r)
    if (!IsInsertedRow(grid[r])) return r;
  return -1;
}

void MarkModified(Workbench& bench) {
  bench.program.SaveModifiedSchedule = true;
  bench.session.DataModified = true;
  UpdateCommandStates(bench);
}

}  // namespace

void ResetInsertChoices(Form& form, ScheduleEdit& edit) {
  for (int item = ApplyRate; item <= ApplyOther; ++item) {
    form.SetState(kCarryBoxes[item], item == ApplyRate ? 1 : 0);
    edit.ApplyToLater[item] = item == ApplyRate ? 1 : 0;
  }
  form.SetText(GadgetInsNoIntFlag, "");
  form.SetText(GadgetInsCarryAmount, "|0");
}

bool InsertAcceptedPayment(Workbench& bench, ScheduleEdit& edit) {
  Form& form = bench.form;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int row = bench.session.SelectedRow;
  edit.Before = TakeScheduleSnapshot(bench);
  const int rows = grid.RowCount();
  grid.Resize(rows + 1);
  for (int r = rows; r > row; --r) grid[r] = grid[r - 1];
  AmortizationGrid::Row& inserted = grid[row];
  for (int column = ColDate; column <= ColBalance; ++column)
    inserted[column] = form.Text(static_cast<GadgetId>(GadgetInsDate + column));
  const std::string carried = form.Text(GadgetInsCarryAmount);
  inserted[ColNoIntPaid] = carried.size() > 1 ? carried.substr(1) : "0";
  inserted[ColStatus] = StatusText(StatusInserted, ColourInserted);
  ForgetInterestThrough(inserted);  // the displaced row's
  // A payment that leaves interest unpaid pays what the user said it pays of
  // it, whatever its rate or date become. What it carries on beyond that is
  // an overage it passes on.
  const double leftUnpaid = CellNumber(inserted[ColNoIntPaid]) -
                            CarriedInto(PaymentKind::Inserted, CarriedBefore(grid, row)).passedOn;
  Record(inserted, CentsHalfAway(leftUnpaid) > 0
                       ? RecordedAmount(RecordedPayment::Kind::InterestPaid, CellNumber(inserted[ColInterest]))
                       : RecordedPayment{});
  form.SetText(GadgetInsNoIntFlag, "");
  form.SetText(GadgetInsCarryAmount, "|0");
  bench.program.SuppressEvents = true;
  const auto cells = ListCells(inserted);
  for (int column = 1; column <= 8; ++column) form.SetListCell(GadgetScheduleGrid, row, column, cells[column]);
  ShowRowStatusAfresh(form, grid, row);  // red, whatever the row it displaced showed
  bench.program.SuppressEvents = false;

  for (int item = ApplyRate; item <= ApplyOther; ++item) edit.ApplyToLater[item] = form.State(kCarryBoxes[item]) == 1;
  bench.session.FormParam = FormParamValue::ModeActive;  // the recalculation reads the carried values from the window
  // The new payment first: the rows after it follow from its balance.
  bool stopped = !RowAmountsWithinRange(inserted);
  if (stopped)
    StopAmountsBeyondRange(bench, *edit.Before, row + 1);
  else
    stopped = RecalcSchedule(bench, edit, row + 1, false) != 0;
  edit.Before.reset();
  ResetInsertChoices(form, edit);
  bench.session.FormParam.clear();
  if (stopped) return false;
  MarkModified(bench);
  return true;
}

std::string DeletePaymentQuestion(const AmortizationGrid& grid, int row) {
  std::string text = "Are you sure you want to delete the " + grid[row][ColDate] + " payment?";
  const int next = ScheduledRowFrom(grid, row + 1);
  if (row == ScheduledRowFrom(grid, 0) && next >= 0)
    text = "Deleting this payment will change the borrower's FIRST payment to " + grid[next][ColDate] + ".\r\n\r\n" +
           text;
  return text;
}

bool DeleteSelectedPayment(Workbench& bench, ScheduleEdit& edit) {
  Form& form = bench.form;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  int& row = bench.session.SelectedRow;
  if (row < 0 || row >= form.ListRowCount(GadgetScheduleGrid)) return false;
  // A schedule without a payment is no schedule: saved, it would hold one
  // row without a date, which no open can read back.
  if (grid.HighestRow() == 0) {
    bench.ui.MessageBox(TextOnlyPaymentLeft, TitleOnlyPaymentLeft, mb::Ok | mb::IconInformation);
    return false;
  }
  if (bench.ui.MessageBox(DeletePaymentQuestion(grid, row), TitleDeletePayment, mb::YesNo | mb::IconQuestion) !=
      mb::IdYes)
    return false;
  bench.ui.SetCursorShape(CursorShape::Wait);
  edit.ApplyToLater = {};
  edit.Before = TakeScheduleSnapshot(bench);
  // The payment after the first scheduled one becomes the borrower's first;
  // a payment inserted before it leaves the first as it is. The odd days of
  // the first period as the form gives them beyond those its dates imply
  // stay with the new first payment: its period is longer by the days
  // between the two. The form names it before its row is recalculated, which
  // is then charged and paid as a calculation of those terms would charge
  // and pay it, and so are the rows after it.
  const bool firstDeleted = row == ScheduledRowFrom(grid, 0);
  const int next = firstDeleted ? ScheduledRowFrom(grid, row + 1) : -1;
  if (next >= 0) {
    const std::string nextText = InterestThroughText(grid[next]);
    const int oddDays = bench.engine.state.ExactDays
                            ? CountOf(form, GadgetOddDays)
                            : CountOf(form, GadgetOddDays) -
                                  OddDaysImplied(bench, TextToDate(form.Text(GadgetFirstPaymentDate), UserDateMask)) +
                                  OddDaysImplied(bench, TextToDate(nextText, UserDateMask));
    ShowFirstPeriod(bench, nextText, oddDays);
  }
  for (int r = row; r < grid.HighestRow(); ++r) grid[r] = grid[r + 1];
  grid.Resize(grid.RowCount() - 1);
  // A variable rate's adjustments are dated from the first payment.
  if (next >= 0) RatesAfterDeletedFirstPayment(bench, edit.Before->grid, row, grid);
  // The payment that takes its place is selected afterwards: one grown back
  // in the place of the last too.
  const int deleted = row;
  row = std::min(row, grid.HighestRow());
  bench.session.FormParam = FormParamValue::ModeDelRow;
  edit.FirstPaymentDeleted = firstDeleted;
  const bool stopped = RecalcSchedule(bench, edit, row, false) != 0;
  edit.FirstPaymentDeleted = false;
  bench.session.FormParam.clear();
  edit.Before.reset();
  if (stopped) {
    edit.ApplyToLater[ApplyRate] = 1;
    return false;
  }
  bench.program.SuppressEvents = true;
  row = std::min(deleted, form.ListRowCount(GadgetScheduleGrid) - 1);
  form.SelectListRow(GadgetScheduleGrid, row);
  bench.program.SuppressEvents = false;
  edit.ApplyToLater[ApplyRate] = 1;
  MarkModified(bench);
  bench.ui.SetCursorShape(CursorShape::Normal);
  return true;
}
