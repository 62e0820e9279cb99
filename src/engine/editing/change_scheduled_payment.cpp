#include "change_scheduled_payment.h"

#include "command_states.h"
#include "form_values.h"
#include "interest_only_received.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "recalc_schedule.h"
#include "row_money.h"
#include "schedule_snapshot.h"

void ChangeScheduledPayment(Workbench& bench, ScheduleEdit& edit,
                            const InterestOnlyPaymentDialog& dialog) {
  Form& form = bench.form;
  Ui& ui = bench.ui;
  ProgramState& program = bench.program;
  SessionState& session = bench.session;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int r = session.SelectedRow;

  session.FormParam.clear();
  const std::optional<InterestOnlyPaymentAnswer> answer = dialog();
  ui.SetCursorShape(CursorShape::Wait);
  if (!answer) {
    program.IgnoreLostFocus = false;
    session.FormParam.clear();
    ui.SetCursorShape(CursorShape::Normal);
    ui.ActivateMainWindow();
    return;
  }

  auto& row = grid[r];
  const ReceivedAmount taken = InterestOnlyReceived(answer->received, row[ColPayment]);
  const double received = ValLocale(StripThousands(taken.amount));
  if (received == ValLocale(StripThousands(row[ColPayment]))) {
    ui.MessageBox("The 'changed' Payment amount is the same as the existing Payment amount.",
                  "Nothing to modify...", mb::Ok | mb::IconInformation);
  } else {
    edit.Before = TakeScheduleSnapshot(bench);
    program.SuppressEvents = true;
    row[ColPayment] = taken.amount;
    form.SetListCell(GadgetScheduleGrid, r, ColPayment + 1, row[ColPayment]);
    const double difference = ValLocale(taken.difference);
    session.FormParam = FormParamValue::ModeChange;
    edit.ApplyToLater = {};

    if (answer->toPrincipal) {
      const double base = r == 0 ? AmountOf(form, GadgetLoanAmount) : CellNumber(row[ColBalance]);
      row[ColPrincipal] = StandardText(difference);
      row[ColBalance] = StandardText(base - difference);
      form.SetListCell(GadgetScheduleGrid, r, ColPrincipal + 1, row[ColPrincipal]);
      form.SetListCell(GadgetScheduleGrid, r, ColBalance + 1, row[ColBalance]);
    } else {
      // A shortage adds to the interest the previous payment left unpaid.
      const double carried = (r == 0 ? 0 : CellNumber(grid[r - 1][ColNoIntPaid])) - difference;
      row[ColNoIntPaid] = carried > 0 ? StandardText(carried) : "0";
    }
    program.SuppressEvents = false;
    // What the row now holds has to fit its columns before anything follows from it.
    if (!RowAmountsWithinRange(row)) {
      StopAmountsBeyondRange(bench, *edit.Before, r + 1);
    } else {
      program.GridModified = true;
      program.SaveModifiedSchedule = true;
      session.DataModified = true;
      session.EditColumn = ColPayment + 1;
      const int code = StatusCode(row[ColStatus]);
      if (code != StatusInserted) {
        const int edited = code >= StatusRateAdjusted ? StatusRateAdjusted + session.EditColumn
                                                      : session.EditColumn;
        row[ColStatus] = StatusText(edited, ColourEdited);
        ShowRowStatusAfresh(form, grid, r);
      }

      RecalcSchedule(bench, edit, r + 1, answer->toPrincipal && answer->keepOtherInterestOnly);
    }
    edit.Before.reset();
  }

  session.FormParam.clear();
  program.SuppressEvents = true;
  UpdateCommandStates(bench);
  program.SuppressEvents = false;
  form.SetFocus(GadgetScheduleGrid);
  ui.SetCursorShape(CursorShape::Normal);
}
