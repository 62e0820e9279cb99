#include "insert_payment_rules.h"

#include <algorithm>
#include <cmath>

#include "amount_width.h"
#include "colours.h"
#include "date_text.h"
#include "first_period.h"
#include "fixed_principal_choice.h"
#include "engine_state.h"
#include "form.h"
#include "form_values.h"
#include "insert_interest.h"
#include "interest_through.h"
#include "insert_payment_texts.h"
#include "interest_left_unpaid.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "money_rounding.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "regular_payments.h"
#include "row_money.h"
#include "schedule_grid.h"
#include "text_scan.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

constexpr GadgetId kFirstAmount = GadgetInsPayment;
constexpr GadgetId kFiguresAfterDate[] = {GadgetInsInterest, GadgetInsPrincipal, GadgetInsEscrow, GadgetInsOther};

bool IsAmountField(GadgetId field) { return field >= GadgetInsPayment && field <= GadgetInsOther; }
long long Cents(double amount) { return std::llround(amount * 100); }
bool Confirmed(const InsertPaymentState& state, double paid) {
  return state.confirmedInterest && *state.confirmedInterest == Cents(paid);
}
std::string Trimmed(const Form& form, GadgetId field) { return std::string(textkit::Trim(form.Text(field))); }
Date64 DateOf(const std::string& text) { return TextToDate(text, UserDateMask); }

// A payment inserted in the interest-free period accrues nothing.
bool InsertedInInterestFreePeriod(const Workbench& bench) {
  return InInterestFreePeriod(bench.engine.state.ScheduleGrid, bench.session.SelectedRow,
                              InterestFreePayments(bench.form));
}

void EnableFigures(Form& form, bool enabled) {
  for (GadgetId field : kFiguresAfterDate) form.SetEnabled(field, enabled);
}

// Where the new payment's interest starts: the funding date and the loan
// amount before the first payment (on 30-day months the first period's
// start, which odd days the user gave may move off it), else the previous
// payment's date and balance.
void FindStart(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state) {
  const Form& form = bench.form;
  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int row = bench.session.SelectedRow;
  state.startDateText = row == 0 ? form.Text(GadgetContractDate) : InterestThroughText(grid[row - 1]);
  state.startDate = DateOf(state.startDateText);
  // After the date the payment before shows too, which may be the later one.
  state.earliestDate = row == 0 ? state.startDate : std::max(state.startDate, DateOf(grid[row - 1][ColDate]));
  edit.PriorBalance = row == 0 ? AmountOf(form, GadgetLoanAmount) : CellNumber(grid[row - 1][ColBalance]);
}

// A refusal: the message, and the field named to get the focus back.
bool Refuse(Workbench& bench, InsertPaymentState& state, GadgetId field, const std::string& text,
            const char* title, int icon) {
  bench.ui.MessageBox(text, title, mb::Ok | icon);
  state.focus = field;
  return false;
}

// A rate wider than the rate column would be shown with its leading digits
// cut while the interest accrued at the whole of it: 1000 % as 0.0000 %.
bool RateFits(Workbench& bench, InsertPaymentState& state) {
  if (MaskHolds(AmountOf(bench.form, GadgetInsRate), RateColumnMask, true)) return true;
  return Refuse(bench, state, GadgetInsRate, NumberEntryFaultText(NumberEntryFault::TooManyDigits), IllegalEntryTitle,
                mb::IconStop);
}

// The interest the new payment pays against what accrued to it; what it
// leaves unpaid is carried to the next payment, and shown white on red. Paid
// in full, nothing is carried: a carry left from an earlier, smaller amount
// would charge the next payment interest already paid.
// An overage the payment before received is passed on to the next payment
// with what this one leaves unpaid.
double ReconcileInterest(Workbench& bench, InsertPaymentState& state, double accrued, double passedOn) {
  Form& form = bench.form;
  const double paid = AmountOf(form, GadgetInsInterest);
  const bool interestLeft = state.focus == GadgetInsInterest;
  const auto carry = [&form, passedOn](double amount) {
    amount = CentsHalfAway(amount + passedOn);
    form.SetText(GadgetInsCarryAmount, amount == 0 ? NothingCarried : "|" + StandardText(amount));
  };
  const auto paidInFull = [&carry, accrued] {
    carry(0);
    return accrued;
  };
  const auto normal = [&form] { form.SetColours(GadgetInsInterest, palette::Black, palette::White); };
  const auto unpaid = [&form] { form.SetColours(GadgetInsInterest, palette::White, palette::Red); };
  if (interestLeft) normal();
  // Another amount than the one confirmed is asked about afresh.
  if (interestLeft && !Confirmed(state, paid)) state.confirmedInterest.reset();
  if (form.Text(GadgetInsNoIntFlag) == NoInterestPaidFlag && paid == 0) {
    carry(accrued);
    if (accrued > 0) unpaid();
    return 0;
  }
  if (interestLeft && accrued > paid) {
    if (!Confirmed(state, paid) &&
        bench.ui.MessageBox(LessInterestQuestion(), TitleLessInterest, mb::YesNo | mb::IconQuestion) != mb::IdYes) {
      normal();
      return paidInFull();
    }
    state.confirmedInterest = Cents(paid);
    carry(accrued - paid);
    unpaid();
    return paid;
  }
  if (interestLeft && accrued < paid) {
    bench.ui.MessageBox(TextInterestAboveDue, TitleInterestAboveDue, mb::Ok | mb::IconInformation);
    normal();
    return paidInFull();
  }
  // Only an amount the user chose keeps its shortfall as the date or the rate
  // changes. Any other figure in the field is what the last pass worked out:
  // kept, a higher rate or a later date would go in with the interest of the
  // old one and the rest carried, unmarked, to the next payment.
  if (!interestLeft && accrued > paid && Confirmed(state, paid)) {
    carry(accrued - paid);
    return paid;
  }
  return paidInFull();
}

bool LeaveDate(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state) {
  Form& form = bench.form;
  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int row = bench.session.SelectedRow;
  std::string text = Trimmed(form, GadgetInsDate);
  const auto refuse = [&](const std::string& message, const char* title, int icon) {
    EnableFigures(form, false);
    return Refuse(bench, state, GadgetInsDate, message, title, icon);
  };
  if (text.empty()) return refuse(NoInsertDateText(), TitleInsertDateInput, mb::IconStop);
  const bool changed = text != state.oldText;
  if (changed) form.SetText(GadgetInsDate, text = NormaliseDateText(text, UserDateMask));
  // Checked even when unchanged: a refused text is the one the field had when
  // it got the focus back.
  if (!TextToDateStrict(text, UserDateMask)) return refuse(InsertDateUnreadableText(), TitleInsertDateInput, mb::IconStop);
  const Date64 date = DateOf(text);
  form.SetText(GadgetInsDate, FormatDate64Locale(date));
  const Date64 next = DateOf(grid[row][ColDate]);
  if (row == 0 && changed && date >= next)
    return refuse(TextInsertBeforeFirst, TitleInsertDate, mb::IconInformation);
  // Nothing accrues to a payment on or before the funding date.
  if (date <= state.earliestDate || date >= next)
    return refuse(TextInsertBetween, TitleInsertDate, mb::IconInformation);
  CheckInsPymtInterest(bench, edit, state);
  EnableFigures(form, true);
  return true;
}

bool LeaveAmount(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state, GadgetId field) {
  Form& form = bench.form;
  const std::string zero = "0" + DecimalSeparator + "00";
  std::string text = Trimmed(form, field);
  if (text.empty() || ValLocale(StripThousands(text)) == 0) form.SetText(field, text = zero);
  const double amount = ValLocale(StripThousands(text));
  // No amount of a row is wider than the schedule's amounts: one digit more is
  // left in the field for correction, as every amount field leaves it.
  if (!AmountFieldHolds(amount))
    return Refuse(bench, state, field, NumberEntryFaultText(NumberEntryFault::TooManyDigits), IllegalEntryTitle,
                  mb::IconStop);
  if (field == GadgetInsInterest) {
    if (amount < 0) return Refuse(bench, state, field, TextNegativeInterest, TitleNegativeInterest, mb::IconInformation);
    const bool confirmedNone = form.Text(GadgetInsNoIntFlag) == NoInterestPaidFlag && Confirmed(state, 0);
    if (amount == 0 && AmountOf(form, GadgetInsRate) > 0 && !confirmedNone && !InsertedInInterestFreePeriod(bench)) {
      if (bench.ui.MessageBox(NoInterestQuestion(), TitleInsertConfirm, mb::YesNo | mb::IconQuestion) != mb::IdYes) {
        form.SetText(GadgetInsNoIntFlag, "");
        form.SetText(GadgetInsCarryAmount, NothingCarried);
        state.confirmedInterest.reset();
        state.focus = field;
        return false;
      }
      form.SetText(GadgetInsNoIntFlag, NoInterestPaidFlag);
      state.confirmedInterest = 0;
    }
  }
  // Every digit and the sign kept: the field's mask would drop the sign.
  form.SetText(field, StandardText(amount));
  CheckInsPymtInterest(bench, edit, state);
  if (AmountOf(form, GadgetInsBalance) < 0)
    return Refuse(bench, state, field, TextNegativeBalance, TitleNegativeBalance, mb::IconStop);
  return true;
}

bool CheckLeftField(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state, GadgetId field) {
  FindStart(bench, edit, state);
  Form& form = bench.form;
  if (field == GadgetInsDate) return LeaveDate(bench, edit, state);
  if (field == GadgetInsRate) {
    if (!RateFits(bench, state)) return false;
    form.SetText(GadgetInsRate, RatePercentText(AmountOf(form, GadgetInsRate)));
    CheckInsPymtInterest(bench, edit, state);
    return true;
  }
  if (field >= kFirstAmount && field <= GadgetInsOther) return LeaveAmount(bench, edit, state, field);
  // The balance is worked out, never typed: leaving it checks nothing.
  return true;
}

}  // namespace

void FillInsertPayment(Workbench& bench, InsertPaymentState& state) {
  Form& form = bench.form;
  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int row = bench.session.SelectedRow;
  bench.engine.state.FixedPrincipal = FixedPrincipalChosen(form);
  const bool fixedPrincipal = bench.engine.state.FixedPrincipal;
  form.SetEnabled(GadgetInsPayment, !fixedPrincipal);
  form.SetEnabled(GadgetInsLaterPayment, !fixedPrincipal);
  form.SetEnabled(GadgetInsLaterPrincipal, fixedPrincipal);
  form.SetVisible(GadgetInsLaterPrincipal, fixedPrincipal);
  // Each opening is a new window: no box carries what an earlier insert chose.
  for (const GadgetId box : {GadgetInsLaterRate, GadgetInsLaterPayment, GadgetInsLaterPrincipal, GadgetInsLaterEscrow,
                             GadgetInsLaterOther})
    form.SetState(box, 0);
  form.SetEnabled(GadgetInsLaterEscrow, true);
  form.SetEnabled(GadgetInsLaterOther, true);

  const std::string& nextDate = grid[row][ColDate];
  const std::string before = row == 0 ? nextDate : grid[row - 1][ColDate];
  form.SetText(GadgetInsHeading, row == 0 ? "Insert New Payment BEFORE existing " + nextDate + " payment:"
                                          : "Insert New Payment between existing " + before + " & " + nextDate +
                                                " payments:");
  form.SetText(GadgetInsDate, FormatDate64Locale(AddToDate(DateOf(before), DateUnitDays, row == 0 ? -1 : 1)));
  const AmortizationGrid::Row& copied = grid[row == 0 ? 0 : row - 1];
  for (int column = ColRate; column <= ColBalance; ++column)
    form.SetText(static_cast<GadgetId>(GadgetInsRate + column - ColRate), copied[column]);
  EnableFigures(form, false);
  form.SetText(GadgetInsNoIntFlag, "");
  form.SetText(GadgetInsCarryAmount, NothingCarried);
  state = InsertPaymentState{};
}

std::string InsPymtFieldFocus(Workbench& bench, InsertPaymentState& state, GadgetId field) {
  Form& form = bench.form;
  state.focus = field;
  state.unchecked = field;
  state.oldText = form.Text(field);
  if (field != GadgetInsDate) state.oldText = StripThousands(state.oldText);
  form.SetText(field, state.oldText);
  form.SelectAllText(field);
  if (field == GadgetInsInterest) form.SetColours(field, palette::Black, palette::White);
  if (field == GadgetInsPrincipal)
    form.SetText(GadgetInsPrincipalLabel, bench.engine.state.FixedPrincipal ? "Fixed Prin Pd:" : "Principal Paid:");
  return InsertFieldHelp(field, bench.engine.state.FixedPrincipal);
}

InsPymtKey InsPymtCharacter(Workbench& bench, InsertPaymentState& state, GadgetId field, int c, int* next) {
  Form& form = bench.form;
  if (c == kEnter) {
    *next = field == GadgetInsDate ? GadgetInsRate : field == GadgetInsOther ? GadgetInsAccept : 0;
    return InsPymtKey::Next;
  }
  if (c == kEscape) {
    form.SetText(field, state.oldText);
    form.SetFocus(field);
    form.SelectAllText(field);
    return InsPymtKey::Drop;
  }
  // Backspace, and keys such as Tab that move rather than type.
  if (c == kBackspace || (c >= 0 && c < ' ')) return InsPymtKey::Pass;
  const std::string typed(1, static_cast<char>(c));
  const std::string text = form.Text(field);
  if (field == GadgetInsDate) {
    if (typed == DateSeparator) return InsPymtKey::Pass;
    if (c == '+' || c == '-' || c == 'k' || c == 'm') {
      if (textkit::Trim(text).empty()) return InsPymtKey::Refuse;
      bench.engine.StepDateField(c == '+' || c == 'k' ? 43 : 45);
      return InsPymtKey::Drop;
    }
  } else if (typed == DecimalSeparator) {
    const std::string trimmed(textkit::Trim(text));
    if (trimmed.empty() || trimmed == "0" + DecimalSeparator + "00") {
      form.SetText(field, "0" + DecimalSeparator);
      return InsPymtKey::Drop;
    }
    return text.find(DecimalSeparator) == std::string::npos ? InsPymtKey::Pass : InsPymtKey::Refuse;
  } else if (c == '-' && IsAmountField(field)) {
    return text.find('-') == std::string::npos ? InsPymtKey::Pass : InsPymtKey::Refuse;
  }
  return c >= '0' && c <= '9' ? InsPymtKey::Pass : InsPymtKey::Refuse;
}

bool LeaveInsPymtField(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state, GadgetId field) {
  const bool passed = CheckLeftField(bench, edit, state, field);
  if (passed && state.unchecked == field) state.unchecked = 0;
  return passed;
}

bool CheckInsPymtBeforeAccept(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state) {
  // Typed into and left for Help or Cancel, a field went unchecked: its amount
  // goes in as if it had been left for Accept, not overwritten by the others.
  if (state.unchecked) {
    const int accepting = state.focus;
    state.focus = state.unchecked;
    if (!LeaveInsPymtField(bench, edit, state, static_cast<GadgetId>(state.unchecked))) return false;
    state.focus = accepting;
  }
  // Before the date's checks, which work the interest out from the rate.
  if (!RateFits(bench, state)) return false;
  if (!LeaveInsPymtField(bench, edit, state, GadgetInsDate)) return false;
  const Form& form = bench.form;
  if (AmountOf(form, GadgetInsInterest) < 0)
    return Refuse(bench, state, GadgetInsInterest, TextNegativeInterest, TitleNegativeInterest, mb::IconInformation);
  // The amount the others are derived from is the one to correct.
  const GadgetId driving = bench.engine.state.FixedPrincipal ? GadgetInsPrincipal : GadgetInsPayment;
  if (AmountOf(form, GadgetInsBalance) < 0)
    return Refuse(bench, state, driving, TextNegativeBalance, TitleNegativeBalance, mb::IconStop);
  return true;
}

void CheckInsPymtInterest(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state) {
  Form& form = bench.form;
  EngineState& s = bench.engine.state;
  const int row = bench.session.SelectedRow;
  const GadgetId left = static_cast<GadgetId>(state.focus);

  InsertAccrual in;
  in.start = state.startDate;
  in.startText = state.startDateText;
  in.dateText = form.Text(GadgetInsDate);
  in.ratePercent = AmountOf(form, GadgetInsRate);
  in.balance = edit.PriorBalance;
  in.basis = form.State(GadgetInterestBasis);
  in.frequency = form.State(GadgetFrequency);
  in.periodsCode = SelectedPeriodsCode(form);
  in.dueDay = ScheduleDueDay(bench);
  // Before the first scheduled payment it accrues from the first period's
  // start, as the recalculation charges it.
  if (RegularPaymentsBefore(s.ScheduleGrid, row) == 0)
    in.from360 = FirstPeriodAccrualFrom(bench, CountOf(form, GadgetOddDays), row == 0, state.startDate);
  const Date64 date = DateOf(in.dateText);
  s.WorkDate = date;
  s.FixedPrincipal = FixedPrincipalChosen(form);

  // Nothing accrues at no rate or in the interest-free period; what the
  // payment before left unpaid is owed all the same (and an overage it received
  // is still to be deducted from the next scheduled payment), and a shortfall
  // carried at an earlier rate is no longer due.
  in.ratePercent = std::max(in.ratePercent, 0.0);
  double accrued = in.ratePercent > 0 && !InsertedInInterestFreePeriod(bench)
                       ? InsertedPaymentInterest(in, &s.PeriodsPerYear)
                       : 0;
  const CarriedIn carried = CarriedInto(PaymentKind::Inserted, CarriedBefore(s.ScheduleGrid, row));
  accrued += carried.due;
  const double interest = ReconcileInterest(bench, state, accrued, carried.passedOn);

  const double escrow = AmountOf(form, GadgetInsEscrow);
  const double other = AmountOf(form, GadgetInsOther);
  double principal = AmountOf(form, GadgetInsPrincipal);
  double payment = AmountOf(form, GadgetInsPayment);
  if (s.FixedPrincipal || left == GadgetInsPrincipal || left == GadgetInsEscrow || left == GadgetInsOther)
    payment = principal + interest + escrow + other;
  else
    principal = payment - interest - escrow - other;
  form.SetText(GadgetInsDate, FormatDate64Locale(date));
  form.SetText(GadgetInsRate, RatePercentText(in.ratePercent));
  form.SetText(GadgetInsPayment, StandardText(payment));
  form.SetText(GadgetInsInterest, StandardText(interest));
  form.SetText(GadgetInsPrincipal, StandardText(principal));
  form.SetText(GadgetInsEscrow, StandardText(escrow));
  form.SetText(GadgetInsOther, StandardText(other));
  form.SetText(GadgetInsBalance, StandardText(edit.PriorBalance - principal));
}
