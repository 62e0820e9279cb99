#include "row_money.h"

#include "canadian_period_days.h"
#include "date_text.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_text.h"

double ExactDaysInterest(double balance, double annualRate, double days, bool basis365x360) {
  return basis365x360 ? balance * (annualRate / 360 * 365) / 365 * days
                      : balance * annualRate / 365 * days;
}

double OddDaysInterest(double balance, int oddDays, double annualRate, bool canadian,
                       double canadianPeriodRate, int paymentsPerYear) {
  if (oddDays == 0) return 0;
  return CentsHalfAway(canadian ? balance * canadianPeriodRate /
                                      CanadianPeriodDays(paymentsPerYear) * oddDays
                                : balance * annualRate / 360 * oddDays);
}

RowMoney SettleRowMoney(Currency64 balanceBefore, double interest, double payment,
                        double principal, bool payOffRemainder) {
  RowMoney m;
  m.interest = CurrencyOf(interest);
  m.payment = CurrencyOf(payment);
  m.principal = CurrencyOf(principal);
  Currency64 balance = balanceBefore;
  if (balance < m.principal) {
    m.principal = balance;
    m.payment = m.principal + m.interest;
    m.capped = true;
  }
  balance -= m.principal;
  m.balanceText = FormatCurrencyAmount(balance, 2, 0);
  const double left = ValLocale(StripThousands(m.balanceText));
  m.exhausted = left <= 0;
  if (payOffRemainder && left != 0) {
    m.payment += balance;
    m.principal = m.payment - m.interest;
    m.balanceText = FormatNumber(0, "Standard", true);
  }
  const std::string plain = StripThousands(m.balanceText);
  m.balance = TextToCurrency(plain);
  m.balanceNumber = ValLocale(plain);
  return m;
}

void WriteRowColumns(AmortizationGrid::Row& row, Date64 due, double annualRate,
                     const RowMoney& money, double escrow, double other, bool interestOnly) {
  const std::string zero = FormatNumber(0, "Standard", true);
  row[ColDate] = FormatDate64Locale(due);
  row[ColRate] = FormatNumber(annualRate * 100, "##0.0000", true);
  row[ColPayment] = FormatCurrencyAmount(
      interestOnly ? money.payment : money.payment + CurrencyOf(escrow + other), 2, 0);
  row[ColInterest] = FormatCurrencyAmount(money.interest, 2, 0);
  row[ColPrincipal] = FormatCurrencyAmount(money.principal, 2, 0);
  row[ColEscrow] = interestOnly ? zero : FormatNumber(escrow, "Standard", true);
  row[ColOther] = interestOnly ? zero : FormatNumber(other, "Standard", true);
  row[ColBalance] = money.balanceText;
}
