#include "change_scheduled_payment.h"

#include "command_states.h"
#include "engine_state.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "interest_left_unpaid.h"
#include "interest_only_received.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "number_text.h"
#include "program_modes.h"
#include "recalc_schedule.h"
#include "recorded_payment.h"
#include "row_money.h"
#include "schedule_grid.h"
#include "schedule_snapshot.h"
#include "ui.h"

namespace {

// What an interest-only row shows once the amount received is taken.
struct RowTaken {
  double payment = 0;
  double interest = 0;  // paid with it
  double principal = 0;
  double balance = 0;
  // Interest the row leaves unpaid for the next payment; below 0, an overage
  // the next payment's interest is reduced by.
  double carried = 0;
};

// The difference goes to the principal balance, which it may raise (a
// shortage) or pay off, never take below zero: an amount beyond the payoff is
// taken as the payoff, as a payment typed into a row is. The interest is paid
// in full.
RowTaken ToPrincipal(double received, double interest, double before) {
  RowTaken taken{received, interest, CentsHalfAway(received - interest), 0, 0};
  if (taken.principal >= before) {
    taken.principal = before;
    taken.payment = CentsHalfAway(before + interest);
  }
  taken.balance = CentsHalfAway(before - taken.principal);
  return taken;
}

// Carried on, the row pays interest only: the balance before it stays owed,
// all it received is interest paid, and what that leaves of the interest due,
// or pays beyond it, is carried to the next payment.
RowTaken CarriedOn(double received, double interest, double before) {
  return {received, received, 0, before, CentsHalfAway(interest - received)};
}

// Why the difference cannot be carried on from `row`, which no payment
// follows once it is taken; "" when it can.
std::string CarryRefusal(const AmortizationGrid::Row& row, const RowTaken& settled) {
  // Only interest moves on: principal the row repays would be left owed with
  // no payment to take it.
  const double principal = CellNumber(row[ColPrincipal]);
  if (principal > 0) return PrincipalNotCarriedText(StandardText(principal));
  // An overage there would be lost. Interest left unpaid at the end stays on
  // the last row, where the reports note it.
  if (settled.carried < 0) return NoPaymentToCarryToText(StandardText(-settled.carried));
  return {};
}

}  // namespace

std::string NoPaymentToCarryToText(const std::string& overage) {
  return "No payment follows this one to deduct the overage of " + overage + " from ...\r\n\r\n" +
         "Please apply the difference to the Principal Balance instead.";
}

std::string PrincipalNotCarriedText(const std::string& principal) {
  return "This payment also repays principal of " + principal +
         " and no payment follows it ... only interest can be carried forward to a next payment.\r\n\r\n" +
         "Please apply the difference to the Principal Balance instead.";
}

PaymentChange ChangeScheduledPayment(Workbench& bench, ScheduleEdit& edit,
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
    return PaymentChange::Unchanged;
  }

  auto& row = grid[r];
  const ReceivedAmount taken = InterestOnlyReceived(answer->received, row[ColPayment]);
  const double received = ValLocale(StripThousands(taken.amount));
  // The row is settled from the balance before it and the interest due with
  // it, not from its present figures: a row changed before would otherwise
  // count its earlier change twice.
  const double interest = InterestDueWith(row);
  const double before = r == 0 ? AmountOf(form, GadgetLoanAmount) : CellNumber(grid[r - 1][ColBalance]);
  const RowTaken settled =
      answer->toPrincipal ? ToPrincipal(received, interest, before) : CarriedOn(received, interest, before);
  const std::string refusal = answer->toPrincipal || PaymentFollows(bench, r, settled.balance)
                                  ? std::string()
                                  : CarryRefusal(row, settled);

  PaymentChange change = PaymentChange::Unchanged;
  if (settled.payment == ValLocale(StripThousands(row[ColPayment]))) {
    ui.MessageBox("The 'changed' Payment amount is the same as the existing Payment amount.",
                  "Nothing to modify...", mb::Ok | mb::IconInformation);
  } else if (!refusal.empty()) {
    ui.MessageBox(refusal, TitleNoPaymentToCarryTo, mb::Ok | mb::IconExclamation);
    change = PaymentChange::Refused;
  } else {
    edit.Before = TakeScheduleSnapshot(bench);
    program.SuppressEvents = true;
    row[ColPayment] = StandardText(settled.payment);
    form.SetListCell(GadgetScheduleGrid, r, ColPayment + 1, row[ColPayment]);
    session.FormParam = FormParamValue::ModeChange;
    edit.ApplyToLater = {};
    row[ColInterest] = StandardText(settled.interest);
    row[ColPrincipal] = StandardText(settled.principal);
    row[ColBalance] = StandardText(settled.balance);
    form.SetListCell(GadgetScheduleGrid, r, ColInterest + 1, row[ColInterest]);
    form.SetListCell(GadgetScheduleGrid, r, ColPrincipal + 1, row[ColPrincipal]);
    form.SetListCell(GadgetScheduleGrid, r, ColBalance + 1, row[ColBalance]);
    row[ColNoIntPaid] = settled.carried != 0 ? StandardText(settled.carried) : "0";
    // What the borrower paid, kept as itself: a later edit of the row's rate or
    // date rewrites its figures and status, never this.
    Record(row, RecordedAmount(answer->toPrincipal ? RecordedPayment::Kind::Received
                                                   : RecordedPayment::Kind::InterestPaid,
                               received));
    program.SuppressEvents = false;
    // What the row now holds has to fit its columns before anything follows from it.
    if (!RowAmountsWithinRange(row)) {
      StopAmountsBeyondRange(bench, *edit.Before, r + 1);
      change = PaymentChange::Refused;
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

      const bool keep = answer->toPrincipal && answer->keepOtherInterestOnly;
      change = RecalcSchedule(bench, edit, r + 1, keep) == 0 ? PaymentChange::Changed : PaymentChange::Refused;
    }
    edit.Before.reset();
  }

  session.FormParam.clear();
  program.SuppressEvents = true;
  UpdateCommandStates(bench);
  program.SuppressEvents = false;
  form.SetFocus(GadgetScheduleGrid);
  ui.SetCursorShape(CursorShape::Normal);
  return change;
}
