#include "row_money.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "canadian_period_days.h"
#include "date_text.h"
#include "interest_through.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "text_scan.h"

double ExactDaysInterest(double balance, double annualRate, double days, bool basis365x360) {
  return basis365x360 ? balance * (annualRate / 360 * 365) / 365 * days
                      : balance * annualRate / 365 * days;
}

double OddDaysAccrual(double balance, int oddDays, double annualRate, bool canadian, double canadianPeriodRate,
                      int paymentsPerYear) {
  if (oddDays == 0) return 0;
  return canadian ? balance * canadianPeriodRate / CanadianPeriodDays(paymentsPerYear) * oddDays
                  : balance * annualRate / 360 * oddDays;
}

double OddDaysInterest(double balance, int oddDays, double annualRate, bool canadian,
                       double canadianPeriodRate, int paymentsPerYear) {
  return CentsHalfAway(OddDaysAccrual(balance, oddDays, annualRate, canadian, canadianPeriodRate, paymentsPerYear));
}

namespace {

Currency64 Bounded(Currency64 amount, bool& outOfRange) {
  if (amount >= -LargestAmountUnits && amount <= LargestAmountUnits) return amount;
  outOfRange = true;
  return amount > 0 ? LargestAmountUnits : -LargestAmountUnits;
}

constexpr double UnitsPerDollar = 10000;

// The amount rounded to whole cents, halves up on the magnitude, as its
// two-decimal text shows it.
Currency64 ShownToTheCent(Currency64 amount) {
  constexpr Currency64 unitsPerCent = 100;
  const Currency64 magnitude = amount < 0 ? -amount : amount;
  const Currency64 cents = (magnitude + unitsPerCent / 2) / unitsPerCent * unitsPerCent;
  return amount < 0 ? -cents : cents;
}

Currency64 BoundedCurrency(double amount, bool& outOfRange) {
  if (amount >= -LargestAmount && amount <= LargestAmount) return CurrencyOf(amount);
  outOfRange = true;
  return amount > 0 ? LargestAmountUnits : -LargestAmountUnits;  // NaN too
}

// An amount column: the user's currency format without a symbol, less the
// blank a pattern such as "1.234,56 €" leaves where the symbol would stand,
// since a spreadsheet reads an amount with a blank as text.
std::string AmountColumnText(Currency64 amount) {
  std::string text = FormatCurrencyAmount(amount, 2, 0);
  const std::string_view kept = textkit::Trim(text);
  if (kept.size() != text.size()) {
    const auto first = static_cast<size_t>(kept.data() - text.data());
    text.erase(first + kept.size()).erase(0, first);
  }
  return text;
}

}  // namespace

RowMoney SettleRowMoney(Currency64 balanceBefore, double interest, double payment,
                        double principal, bool payOffRemainder) {
  RowMoney m;
  bool& out = m.outOfRange;
  m.interest = BoundedCurrency(interest, out);
  m.payment = BoundedCurrency(payment, out);
  m.principal = BoundedCurrency(principal, out);
  Currency64 balance = Bounded(balanceBefore, out);
  if (balance < m.principal) {
    m.principal = balance;
    m.payment = Bounded(m.principal + m.interest, out);
    m.capped = true;
  }
  balance = Bounded(balance - m.principal, out);
  m.balanceText = AmountColumnText(balance);
  // The row goes on from the balance as its column shows it, to the cent;
  // a column showing "-0.00" reads as -0.
  m.balance = ShownToTheCent(balance);
  m.exhausted = m.balance <= 0;
  const double dollars = static_cast<double>(m.balance < 0 ? -m.balance : m.balance) / UnitsPerDollar;
  m.balanceNumber = balance < 0 ? -dollars : dollars;
  if (payOffRemainder && m.balance != 0) {
    m.payment = Bounded(m.payment + balance, out);
    m.principal = m.payment - m.interest;
    m.balanceText = ZeroEntryText(MoneyMask);
    m.balance = 0;
    m.balanceNumber = 0;
  }
  return m;
}

namespace {

// `amount` to the cent as a column shows it, when that lies within
// LargestAmount in either sign.
std::optional<Currency64> CentsWithinRange(double amount) {
  // Far beyond the range (or NaN) the amount is not converted at all.
  if (!(std::fabs(amount) <= 2 * LargestAmount)) return std::nullopt;
  const Currency64 cents = CentsOf(amount);
  if (cents < -LargestAmountUnits || cents > LargestAmountUnits) return std::nullopt;
  return cents;
}

}  // namespace

bool AmountWithinRange(double amount) { return CentsWithinRange(amount).has_value(); }

bool RowMoneyFits(const RowMoney& money, double escrow, double other, bool interestOnly) {
  if (money.outOfRange) return false;
  if (interestOnly) return true;
  const std::optional<Currency64> escrowCents = CentsWithinRange(escrow);
  const std::optional<Currency64> otherCents = CentsWithinRange(other);
  if (!escrowCents || !otherCents) return false;
  bool out = false;
  Bounded(money.payment + *escrowCents + *otherCents, out);
  return !out;
}

bool RowAmountsWithinRange(const AmortizationGrid::Row& row) {
  for (int column = ColPayment; column <= ColNoIntPaid; ++column)
    if (!AmountWithinRange(ValLocale(row[column]))) return false;
  return true;
}

std::string RatePercentText(double percent) { return FormatNumber(percent, RateColumnMask, true); }

const std::string& RepeatedColumnText::Of(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  if (!written_ || bits != valueBits_) {
    text_ = format_(value);
    valueBits_ = bits;
    written_ = true;
  }
  return text_;
}

const std::string& RepeatedAmountText::Of(Currency64 amount) {
  if (!written_ || amount != amount_) {
    text_ = AmountColumnText(amount);
    amount_ = amount;
    written_ = true;
  }
  return text_;
}

void WriteRowColumns(AmortizationGrid::Row& row, Date64 due, double annualRate,
                     const RowMoney& money, double escrow, double other, bool interestOnly,
                     RepeatedColumnTexts& texts) {
  SetInterestThrough(row, FormatDate64Locale(due));
  row[ColRate] = texts.rate.Of(annualRate * 100);
  row[ColPayment] = texts.payment.Of(
      interestOnly ? money.payment : money.payment + CentsOf(escrow) + CentsOf(other));
  row[ColInterest] = AmountColumnText(money.interest);
  row[ColPrincipal] = AmountColumnText(money.principal);
  row[ColEscrow] = texts.escrow.Of(interestOnly ? 0 : escrow);
  row[ColOther] = texts.other.Of(interestOnly ? 0 : other);
  row[ColBalance] = money.balanceText;
}
