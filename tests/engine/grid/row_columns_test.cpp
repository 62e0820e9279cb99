// The rate and escrow columns of a run of rows share their texts while the
// values repeat, and their numbers while the texts repeat; a row whose value
// or text changes, or returns to an earlier one, must still get its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "date64.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "money_text.h"
#include "number_text.h"
#include "row_money.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "test_locales.h"

namespace {

struct RowValues {
  double annualRate;  // a fraction
  double escrow;
  double other;
  bool interestOnly;
};

TEST(RowColumns, EveryRowShowsItsOwnRateAndEscrows) {
  const RowValues rows[] = {
      {0.06, 12.5, 0, true},       // interest only: no escrows shown
      {0.06, 12.5, 0, false},      // the same values, now shown
      {0.06, 12.5, 0, false},      // repeated
      {0.065, 12.5, 3.25, false},  // the rate and the other escrow change
      {0.06, 12.5, 0, false},      // back to the first values
      {0.06, -0.0, 0.0, false},    // a negative zero
      {0.06, 0.0, -0.004, false},  // shown as "0.00"
      {0.0000999, 1e9, 0.005, false},
      {NAN, 12.5, 0, false},
  };
  for (const LocaleSource& locale : {DotLocale(), CommaLocale()}) {
    LocaleSetup(locale);
    RepeatedColumnTexts texts;
    AmortizationGrid::Row row;
    const RowMoney money = SettleRowMoney(1'000'000'000, 5, 100, 95, false);
    for (const RowValues& v : rows) {
      WriteRowColumns(row, Date64Make(2024, 1, 8, 0, 0, 0), v.annualRate, money, v.escrow, v.other,
                      v.interestOnly, texts);
      const std::string context = locale.decimalSeparator + " rate " + std::to_string(v.annualRate) +
                                  " escrow " + std::to_string(v.escrow) + " other " + std::to_string(v.other);
      EXPECT_EQ(row[ColRate], FormatNumber(v.annualRate * 100, "##0.0000", true)) << context;
      EXPECT_EQ(row[ColEscrow], MoneyText(v.interestOnly ? 0 : v.escrow)) << context;
      EXPECT_EQ(row[ColOther], MoneyText(v.interestOnly ? 0 : v.other)) << context;
    }
  }
  LocaleSetup(DotLocale());
}

TEST(RowColumns, AmountsCarryNoBlanksInAnyLocale) {
  struct Case {
    LocaleSource locale;
    const char* payment;
    const char* interest;
    const char* principal;
    const char* balance;
  };
  // The comma locale writes its currency as "1,1 €": without the symbol, its blank must go too.
  const Case cases[] = {
      {DotLocale(), "1,535.42", "35.42", "1,500.00", "98,500.00"},
      {CommaLocale(), "1.535,42", "35,42", "1.500,00", "98.500,00"},
  };
  for (const Case& c : cases) {
    LocaleSetup(c.locale);
    RepeatedColumnTexts texts;
    AmortizationGrid::Row row;
    const RowMoney money = SettleRowMoney(1'000'000'000, 35.42, 1535.42, 1500, false);
    WriteRowColumns(row, Date64Make(2024, 1, 8, 0, 0, 0), 0.06, money, 0, 0, false, texts);
    EXPECT_EQ(row[ColPayment], c.payment);
    EXPECT_EQ(row[ColInterest], c.interest);
    EXPECT_EQ(row[ColPrincipal], c.principal);
    EXPECT_EQ(row[ColBalance], c.balance);
  }
  LocaleSetup(DotLocale());
}

TEST(RowColumns, EveryCellReadsAsItsOwnNumber) {
  struct Case {
    LocaleSource locale;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {DotLocale(), {"0.00", "0.00", "12.50", "12.51", "0.00", "1,234.50", "", "-0.01", "6.0000", "0"}},
      {CommaLocale(), {"0,00", "0,00", "12,50", "12,51", "0,00", "1.234,50", "", "-0,01", "6,0000", "0"}},
  };
  for (const Case& c : cases) {
    LocaleSetup(c.locale);
    RepeatedCellNumber number;
    for (const std::string& text : c.texts) EXPECT_EQ(number.Of(text), CellNumber(text)) << text;
  }
  LocaleSetup(DotLocale());
}

}  // namespace
