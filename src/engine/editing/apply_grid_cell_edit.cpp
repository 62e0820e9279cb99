#include "apply_grid_cell_edit.h"

#include <algorithm>
#include <cmath>

#include "adjust_payment_range.h"
#include "cell_edit_texts.h"
#include "colours.h"
#include "command_states.h"
#include "date64.h"
#include "date_text.h"
#include "first_period.h"
#include "fixed_principal_choice.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "interest_through.h"
#include "loan_terms.h"
#include "loan_messages.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "odd_days.h"
#include "payment_in_force.h"
#include "program_modes.h"
#include "rate_adjustments.h"
#include "recalc_row_interest.h"
#include "recalc_schedule.h"
#include "regular_payments.h"
#include "row_money.h"
#include "text_scan.h"
#include "ui.h"
#include "whole_number.h"

namespace {

// A value ticked for every later payment changes those rows even when it is
// the edited row's own.
bool AppliedToLaterRows(const Form& form, const AmortizationGrid& grid, int row) {
  return form.State(GadgetCellEditApplyAll) == 1 && row < grid.HighestRow();
}

class CellEdit {
 public:
  CellEdit(Workbench& bench, ScheduleEdit& edit, int column)
      : bench_(bench),
        edit_(edit),
        form_(bench.form),
        ui_(bench.ui),
        s_(bench.engine.state),
        grid_(bench.engine.state.ScheduleGrid),
        row_(bench.session.SelectedRow),
        column_(column) {}

  CheckedCellEdit Check(const FirstPaymentDialog& firstPayment) {
    CheckedCellEdit checked{CellEditStep::Refused, column_, true};
    if (row_ < 0 || row_ > grid_.HighestRow()) return checked;
    checked.step = column_ == 1 ? CheckDate(firstPayment, checked.adjustLater) : CheckNumber();
    return checked;
  }

  // False when the recalculation stopped.
  bool Finish(const CheckedCellEdit& checked) {
    bench_.session.FormParam = FormParamValue::ModeChange;
    const bool applied = checked.step != CellEditStep::Changed || Recalculate(checked.adjustLater);
    // "100" for 100.00 changes nothing: the cell shows the schedule's text and colours again.
    if (checked.step == CellEditStep::Unchanged) {
      form_.SetListCell(GadgetScheduleGrid, row_, column_, Cells()[column_ - 1]);
      ShowRowStatusAfresh(form_, grid_, row_);
    }
    form_.SetText(GadgetCellEditValue, "");
    bench_.session.FormParam.clear();
    form_.SetFocus(GadgetScheduleGrid);
    UpdateCommandStates(bench_);
    edit_.Before.reset();
    return applied;
  }

 private:
  std::string Field() const { return form_.Text(GadgetCellEditValue); }
  void SetField(const std::string& text) { form_.SetText(GadgetCellEditValue, text); }
  bool BoxTicked() const { return form_.State(GadgetCellEditApplyAll) == 1; }
  AmortizationGrid::Row& Cells() { return grid_[row_]; }
  bool IsLastRow() const { return row_ >= grid_.HighestRow(); }
  static Date64 DateOf(const std::string& text) { return TextToDate(text, UserDateMask); }

  CellEditStep Refuse(const std::string& text, const std::string& title, int icon) {
    ui_.MessageBox(text, title, mb::Ok | icon);
    return CellEditStep::Refused;
  }

  // A question before a change that overrides what the schedule worked out;
  // No empties the field and unticks the box.
  bool Confirmed(const std::string& text, const std::string& title) {
    if (ui_.MessageBox(text, title, mb::YesNo | mb::IconQuestion | mb::DefButton2) == mb::IdYes) return true;
    SetField("");
    form_.SetState(GadgetCellEditApplyAll, 0);
    return false;
  }

  // A rate typed for one payment of a projected worst case: the payment is
  // the one in force there at that rate, as every later recalculation that
  // passes the row works it out (at the first payment of a new rate, the one
  // the projection works out on the balance before it), so that the order of
  // the edits changes no figure. A payment the user typed, or inserted, stays.
  void ProjectPaymentAtTypedRate(double ratePercent) {
    auto& cells = Cells();
    if (form_.State(GadgetRateType) != RateVariable || !RateAdjustmentTermsOf(s_.VarRateOpts).worstCase ||
        IsInsertedRow(cells) || PaymentTypedIn(cells))
      return;
    const double before = row_ == 0 ? AmountOf(form_, GadgetLoanAmount) : CellNumber(grid_[row_ - 1][ColBalance]);
    const double payment = PaymentInForceAt(form_, s_, row_, RegularPaymentsBefore(grid_, row_), before, ratePercent);
    cells[ColPayment] = StandardText(payment + CellNumber(cells[ColEscrow]) + CellNumber(cells[ColOther]));
  }

  bool WorstCaseOverridden(const char* question) {
    std::string& worstCase = s_.VarRateOpts[6];
    if (form_.State(GadgetRateType) != RateVariable || !BoxTicked() || LeadingWholeNumber(worstCase) != 1)
      return true;
    if (!Confirmed(question, TitleConfirmAction)) return false;
    worstCase = "0";
    return true;
  }

  // Rate, payment, principal and the two escrows: a number, an empty field
  // counting as zero. The number is the one the check read, so a currency
  // sign or blanks around it do not turn it into 0.
  CellEditStep CheckNumber() {
    double number = 0;
    const std::string field = Field();
    if (ValidateNumberText(field, DecimalSeparator, ThousandsSeparator, &number) == 0) {
      const std::string trimmed(textkit::Trim(field));
      if (!trimmed.empty()) return Refuse(NotANumberText(trimmed), TitleNotANumber, mb::IconInformation);
      SetField("0" + DecimalSeparator + "00");
      number = 0;
    }
    // A rate wider than its column would be written with its leading digits
    // cut: 1000 % as 0.0000 %. It is taken without its sign. (Amounts keep
    // every digit, and the recalculation stops those beyond the money range.)
    if (column_ == 2 && !MaskHolds(std::fabs(number), RateColumnMask, true))
      return Refuse(NumberEntryFaultText(NumberEntryFault::TooManyDigits), IllegalEntryTitle, mb::IconStop);
    if (number == ValLocale(StripThousands(Cells()[column_ - 1])) && !AppliedToLaterRows(form_, grid_, row_))
      return CellEditStep::Unchanged;
    edit_.ApplyToLater = {};

    auto& cells = Cells();
    const bool box = BoxTicked();
    if (column_ == 2) {
      if (number <= 0 && box) {
        if (!Confirmed(ZeroRateForRestText(), TitleConfirmEntry)) return CellEditStep::Refused;
        SetField("0" + DecimalSeparator + "0000");
        number = 0;
      } else if (!WorstCaseOverridden(TextOverrideVariableRates)) {
        return CellEditStep::Refused;
      }
      cells[ColRate] = RatePercentText(std::fabs(number));
      if (!box) ProjectPaymentAtTypedRate(std::fabs(number));
      edit_.ApplyToLater[ApplyRate] = box;
      edit_.EditValue = cells[ColRate];
      return CellEditStep::Changed;
    }
    if (column_ == 3 && !WorstCaseOverridden(TextOverrideVariablePayments)) return CellEditStep::Refused;
    // The payment without the old escrows; the recalculation adds the new ones.
    if (column_ >= 5)
      cells[ColPayment] = StandardText(CellNumber(cells[ColPayment]) - CellNumber(cells[ColEscrow]) -
                                       CellNumber(cells[ColOther]));
    cells[column_ - 1] = StandardText(number);
    edit_.ApplyToLater[column_ == 6 ? ApplyEscrow
                       : column_ == 7 ? ApplyOther
                       : FixedPrincipalChosen(form_) ? ApplyFixedPrincipal
                                                     : ApplyPayment] = box;
    // Later rows take the amount as it was written here.
    edit_.EditValue = cells[column_ - 1];
    return CellEditStep::Changed;
  }

  CellEditStep CheckDate(const FirstPaymentDialog& firstPayment, bool& adjustLater) {
    std::string field = Field();
    const std::string normal = NormaliseDateText(field, UserDateMask);
    if (normal != field) SetField(field = normal);
    if (TextToDateStrict(field, UserDateMask) == 0) return Refuse(InvalidDateText(), TitleDateInput, mb::IconStop);
    form_.SetListCell(GadgetScheduleGrid, row_, 1, field);

    const Date64 date = DateOf(field);
    DateWindowBreach breach;
    if (!IsLastRow() && date > DateOf(grid_[row_ + 1][ColDate])) breach.latest = grid_[row_ + 1][ColDate];
    if (row_ == 0) {
      const std::string funded = form_.Text(GadgetContractDate);
      if (date < DateOf(funded)) breach = {funded, true, breach.latest};
    } else if (date < DateOf(grid_[row_ - 1][ColDate])) {
      breach.earliest = grid_[row_ - 1][ColDate];
    }
    if (!breach.earliest.empty() || !breach.latest.empty())
      return Refuse(DateWindowText(breach), TitleDateInput, mb::IconStop);

    field = FormatDate64Locale(Date64Parse(UserDateMask, field));
    SetField(field);
    form_.SetListCell(GadgetScheduleGrid, row_, 1, std::string(textkit::Trim(field)));
    edit_.EditValue = field;

    // An interest-only payment moved is due on its new date as any other
    // payment: its interest, which it pays, runs to that date.
    if (date == DateOf(Cells()[ColDate])) return CellEditStep::Unchanged;

    // The first scheduled payment's new date, whatever was inserted before
    // it, asks how many odd days its period now carries; a payment inserted
    // before it is no first payment.
    const bool firstScheduled = !IsInsertedRow(Cells()) && RegularPaymentsBefore(grid_, row_) == 0;
    if (firstScheduled && form_.State(GadgetInterestBasis) == Basis360x360) {
      const std::optional<FirstPaymentChoice> choice = AskFirstPayment(firstPayment);
      if (!choice) return CellEditStep::Refused;
      adjustLater = choice->adjustLater;
    }

    edit_.ApplyToLater = {};
    // Nor before the date the payment before paid interest through, which
    // may follow the date it shows it was received on.
    if (row_ != 0 && (date <= DateOf(grid_[row_ - 1][ColDate]) || date <= DateOf(InterestThroughText(grid_[row_ - 1]))))
      return Refuse(TextNotAfterPrevious, TitleIllegalDate, mb::IconExclamation);
    if (!IsLastRow() && date >= DateOf(grid_[row_ + 1][ColDate]))
      return Refuse(TextNotBeforeNext, TitleIllegalDate, mb::IconExclamation);
    // The row is due on the new date: its interest runs to it.
    Cells()[ColDate] = field;
    ForgetInterestThrough(Cells());
    return CellEditStep::Changed;
  }

  // A new first date on a 360/360 schedule: how many odd days the first
  // period now carries. The form's first-payment date and odd days take the
  // answer at once, blue while they differ from the last calculation's.
  std::optional<FirstPaymentChoice> AskFirstPayment(const FirstPaymentDialog& firstPayment) {
    s_.OddDays = CountOf(form_, GadgetOddDays);
    const std::string mode = bench_.session.FormParam;
    const int implied = OddDaysImplied(bench_, DateOf(Field()));
    const std::optional<FirstPaymentChoice> choice = firstPayment ? firstPayment(implied) : std::nullopt;
    bench_.session.FormParam = mode;
    if (!choice) return choice;
    if (choice->oddDays == FirstPaymentChoice::OddDays::None) s_.OddDays = 0;
    if (choice->oddDays == FirstPaymentChoice::OddDays::New) s_.OddDays = choice->newOddDays;
    ShowFirstPeriod(bench_, Field(), s_.OddDays);
    return choice;
  }

  void SetModified() {
    bench_.program.GridModified = true;
    bench_.program.SaveModifiedSchedule = true;
    bench_.session.DataModified = true;
  }

  // The edited cell shows blue text; a date on a rate-change row magenta. An
  // inserted row keeps its red, over the whole row again.
  void MarkEditedCell() {
    std::string& status = Cells()[ColStatus];
    const int code = StatusCode(status);
    if (code != StatusInserted)
      status = StatusText(code >= StatusRateAdjusted ? StatusRateAdjusted + column_ : column_, ColourEdited);
    ShowRowStatusAfresh(form_, grid_, row_);
  }

  // False when the recalculation of the later rows stopped.
  bool Recalculate(bool adjustLater) {
    s_.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
    s_.InterestFreeCount = s_.InterestOnlyCount < 1 ? CountOf(form_, GadgetInterestFreeCount) : 0;
    const std::string previousDate =
        row_ == 0 ? form_.Text(GadgetContractDate) : InterestThroughText(grid_[row_ - 1]);
    edit_.PriorBalance = row_ == 0 ? AmountOf(form_, GadgetLoanAmount) : CellNumber(grid_[row_ - 1][ColBalance]);
    s_.OddDays = s_.ExactDays ? 0 : CountOf(form_, GadgetOddDays);

    // The edited row first: no amount of it, nor of a row the edit carries
    // on to, may pass what the program can hold.
    bool recomputed = true;
    int beyondRange = -1;
    if (column_ >= 6) {
      beyondRange = AdjustPaymentRange(bench_, column_, Cells()[column_ - 1], BoxTicked());
    } else {
      const RowReaccrual reaccrual = RecalcRowInterest(bench_, edit_, column_, previousDate);
      recomputed = reaccrual == RowReaccrual::Recomputed;
      if (reaccrual == RowReaccrual::BeyondAmountRange) beyondRange = row_;
      if (reaccrual == RowReaccrual::OddDaysBeyondPeriod) {
        StopScheduleEdit(bench_, *edit_.Before, OddDaysBeyondPeriodText(s_.OddDays, SelectedPeriodsCode(form_)),
                         TitleError, mb::IconStop);
        return false;
      }
      if (reaccrual == RowReaccrual::OverageBeyondInterest) {
        const std::string overage = StandardText(-CellNumber(grid_[row_ - 1][ColNoIntPaid]));
        StopScheduleEdit(bench_, *edit_.Before, OverageBeyondInterestText(Cells()[ColDate], overage),
                         TitleOverageBeyondInterest, mb::IconExclamation);
        return false;
      }
    }
    if (beyondRange >= 0) {
      StopAmountsBeyondRange(bench_, *edit_.Before, beyondRange + 1);
      return false;
    }
    SetModified();
    if (column_ < 6) ShowRowCells();
    MarkEditedCell();

    const double balance = CellNumber(Cells()[ColBalance]);
    if (column_ < 6 && balance != 0) {
      // A balance below 0 is recalculated too: the rows after it would
      // otherwise go on from the balance they had before the edit. The last
      // row recalculates what follows it as any other does: a balance it
      // leaves owed short of the term is paid by rows appended after it.
      if (recomputed && adjustLater && (!IsLastRow() || PaymentFollows(bench_, row_, balance)))
        return RecalcSchedule(bench_, edit_, RecalculatedFrom(), false) == 0;
    } else if (balance == 0) {
      EndScheduleHere();
    }
    return true;
  }

  // The first row the recalculation after the edited one recomputes: the
  // next; the schedule's first when the first scheduled payment moved after
  // payments inserted before it, which accrue from the first period's start
  // that its new date and odd days give (first_period.h).
  int RecalculatedFrom() const {
    const bool firstScheduled = !IsInsertedRow(grid_[row_]) && RegularPaymentsBefore(grid_, row_) == 0;
    return column_ == 1 && row_ > 0 && firstScheduled ? 0 : row_ + 1;
  }

  void ShowRowCells() {
    ProgramState& program = bench_.program;
    program.SuppressEvents = true;
    const auto cells = ListCells(Cells());
    for (int column = 1; column <= 8; ++column) form_.SetListCell(GadgetScheduleGrid, row_, column, cells[column]);
    program.SuppressEvents = false;
  }

  // The loan is paid off with this row: the later rows go, and the row itself
  // when it pays nothing either.
  void EndScheduleHere() {
    const int keep = CellNumber(Cells()[ColPayment]) == 0 ? row_ : row_ + 1;
    ProgramState& program = bench_.program;
    program.SuppressEvents = true;
    for (int r = form_.ListRowCount(GadgetScheduleGrid) - 1; r >= keep; --r)
      form_.DeleteListRow(GadgetScheduleGrid, r);
    grid_.Resize(keep);  // an empty schedule is one blank row
    if (keep == 0) grid_.Reset(1);
    int& selected = bench_.session.SelectedRow;
    selected = std::clamp(selected, 0, std::max(keep - 1, 0));
    if (keep > 0) form_.SelectListRow(GadgetScheduleGrid, selected);
    program.SuppressEvents = false;
  }

  Workbench& bench_;
  ScheduleEdit& edit_;
  Form& form_;
  Ui& ui_;
  EngineState& s_;
  AmortizationGrid& grid_;
  const int row_;
  const int column_;
};

}  // namespace

CheckedCellEdit CheckGridCellEdit(Workbench& bench, ScheduleEdit& edit, const std::string& newValue, int column,
                                  const FirstPaymentDialog& firstPayment) {
  bench.session.EditColumn = column;
  edit.EditValue = newValue;
  edit.Before = TakeScheduleSnapshot(bench);
  const CheckedCellEdit checked = CellEdit(bench, edit, column).Check(firstPayment);
  if (checked.step == CellEditStep::Refused) edit.Before.reset();
  return checked;
}

bool CellEditChangesNothing(const Form& form, const AmortizationGrid& grid, int row, int column,
                            const std::string& typed) {
  return typed == form.ListCell(GadgetScheduleGrid, row, column) && !AppliedToLaterRows(form, grid, row);
}

int FinishGridCellEdit(Workbench& bench, ScheduleEdit& edit, const CheckedCellEdit& checked) {
  if (checked.step == CellEditStep::Refused) return 1;
  return CellEdit(bench, edit, checked.column).Finish(checked) ? 1 : 0;
}

int ApplyGridCellEdit(Workbench& bench, ScheduleEdit& edit, const std::string& newValue, int column,
                      const FirstPaymentDialog& firstPayment) {
  const CheckedCellEdit checked = CheckGridCellEdit(bench, edit, newValue, column, firstPayment);
  if (checked.step == CellEditStep::Refused) return 0;
  return FinishGridCellEdit(bench, edit, checked);
}
