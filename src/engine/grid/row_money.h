#pragma once
// A schedule row's money, shared by the build and the recalculation: its
// interest where it is not the 360/360 accrual by months and days
// (accrual_360.h), then the row's exact money: interest, payment and principal
// enter whole cents, the principal never exceeds the balance before the row,
// the last payment may pay off what remains, and the row's columns 0 to 7 are
// written from the result. Rates are fractions; amounts are in dollars.
#include <cstdint>
#include <string>
#include <string_view>

#include "currency64.h"
#include "date64.h"
#include "money_text.h"
#include "schedule_grid.h"

// Unrounded interest on `balance` for `days` whole days at `annualRate`: over
// a 365-day year, or on the 365/360 basis at the rate of a 360-day year.
double ExactDaysInterest(double balance, double annualRate, double days, bool basis365x360);

// Unrounded interest of the `oddDays` days before the first period; 0
// without odd days. On a 360-day year at `annualRate`, or for a Canadian loan
// at `canadianPeriodRate` (one period's compounded rate) spread over the days
// of a period of a loan paid `paymentsPerYear` times a year.
double OddDaysAccrual(double balance, int oddDays, double annualRate, bool canadian, double canadianPeriodRate,
                      int paymentsPerYear);

// The same rounded to cents.
double OddDaysInterest(double balance, int oddDays, double annualRate, bool canadian,
                       double canadianPeriodRate, int paymentsPerYear);

// The largest amount a schedule holds, in either sign: what an amount field
// shows ("###,###,##0.00") and a data file reads back. A row with an amount
// beyond it is never written: the calculation or the edit stops instead, so no
// sum of amounts can leave Currency64's range either.
inline constexpr double LargestAmount = 999999999.99;
inline constexpr Currency64 LargestAmountUnits = 9'999'999'999'900;

// Whether `amount` in dollars, to the cent as a column shows it, lies within
// LargestAmount in either sign.
bool AmountWithinRange(double amount);

struct RowMoney {
  Currency64 interest = 0;
  Currency64 payment = 0;    // interest plus principal, without escrows
  Currency64 principal = 0;  // at most the balance before the row
  std::string balanceText;   // the balance column: the balance after the row
  Currency64 balance = 0;    // and read back from it
  double balanceNumber = 0;
  bool capped = false;     // the principal was cut to the balance before the row
  bool exhausted = false;  // the balance after the row, before any payoff, is 0 or below
  // An amount of the row or the balance after it lies beyond LargestAmount:
  // the other figures were only kept in range for the arithmetic, and the row
  // must not be written.
  bool outOfRange = false;
};

// Settles a row on `balanceBefore` from its `interest`, `payment` (without
// escrows) and `principal` in dollars, each already rounded to cents. With
// `payOffRemainder` a balance left after the row is added to its payment and
// principal, and the balance becomes 0.
RowMoney SettleRowMoney(Currency64 balanceBefore, double interest, double payment,
                        double principal, bool payOffRemainder);

// Whether the row as WriteRowColumns shows it, its payment with the two
// escrows, each escrow and the balance after it, lies within LargestAmount.
bool RowMoneyFits(const RowMoney& money, double escrow, double other, bool interestOnly);

// Whether every amount `row` holds, from its payment to the interest it
// carries on, lies within LargestAmount: a row that does not cannot be shown
// in an amount field nor read back from a data file.
bool RowAmountsWithinRange(const AmortizationGrid::Row& row);

// `format`(value) for a column whose value mostly repeats from row to row: the
// text is written again only when the value differs (in any bit) from the one
// before. Lives for one run over the rows.
class RepeatedColumnText {
 public:
  using Format = std::string (*)(double value);
  explicit RepeatedColumnText(Format format) : format_(format) {}
  const std::string& Of(double value);

 private:
  Format format_;
  bool written_ = false;
  uint64_t valueBits_ = 0;
  std::string text_;
};

// The payment column's text, whose amount mostly repeats as well: written
// again only when the amount differs from the one before. Lives for one run
// over the rows.
class RepeatedAmountText {
 public:
  const std::string& Of(Currency64 amount);

 private:
  bool written_ = false;
  Currency64 amount_ = 0;
  std::string text_;
};

// A rate in percent as the rate column shows it.
std::string RatePercentText(double percent);

// The rate (in percent), the payment and the two escrow columns of one run
// over the rows. The escrows are rounded to the cent as the payment that
// includes them is.
struct RepeatedColumnTexts {
  RepeatedColumnText rate{RatePercentText};
  RepeatedAmountText payment;
  RepeatedColumnText escrow{MoneyText};
  RepeatedColumnText other{MoneyText};
};

// Columns 0 to 7 of `row`: the due date (the date its interest runs to: a
// row that shows the date its payment was received keeps showing it), the annual rate (a fraction, shown in
// percent), the payment with the two escrows in dollars (an interest-only row
// shows its payment alone and no escrows), interest, principal and balance.
// `texts` belongs to the run the row is part of.
void WriteRowColumns(AmortizationGrid::Row& row, Date64 due, double annualRate,
                     const RowMoney& money, double escrow, double other, bool interestOnly,
                     RepeatedColumnTexts& texts);
