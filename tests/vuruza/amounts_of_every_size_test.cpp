// Amounts from a cent to the largest a money field holds, every cent at a
// million, ten million and the top, typed into the real window in English and
// German: each shows the cents typed, is the amount the loan works with, comes
// back with them from the data file, and goes through both calculators whole,
// the loan calculator's payments and amounts right to the cent.
#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data_file_load.h"
#include "data_file_save.h"
#include "form.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "main_loop.h"
#include "main_window.h"
#include "number_text.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "tab_options_env.h"

namespace {

// An amount in cents as a money field shows it, in the locale's separators.
std::string Shown(int64_t cents) {
  const std::string whole = std::to_string(cents / 100);
  std::string text;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) text += ThousandsSeparator;
    text += whole[i];
  }
  return text + DecimalSeparator + static_cast<char>('0' + cents % 100 / 10) + static_cast<char>('0' + cents % 10);
}

// As the user types it: no grouping.
std::string Typed(int64_t cents) { return StripThousands(Shown(cents)); }

// Every cent of the whole amounts of the table, and a few amounts between.
std::vector<int64_t> AmountsInCents() {
  std::vector<int64_t> amounts = {1, 10, 99, 113, 99999999, 123456713, 1234567801, 9999999998, 9999999999};
  for (const int64_t whole : {1000000, 10000000, 999999999})
    for (int cents = 0; cents < 100; ++cents) amounts.push_back(whole * int64_t{100} + cents);
  return amounts;
}

// The level payment rounded half up to cents, worked out apart from the
// program in extended precision.
int64_t PaymentCents(int64_t amountCents, long double periodRate, int payments) {
  const long double amount = static_cast<long double>(amountCents) / 100;
  const long double payment = amount * periodRate / (1 - std::pow(1 + periodRate, -static_cast<long double>(payments)));
  return static_cast<int64_t>(std::floor(payment * 100 + 0.5L));
}

class AmountsOfEverySizeTest : public TabOptionsTest {
 protected:
  void NewLoan() {
    Program.SuppressEvents = true;
    ResetLoanForm(shell_->bench);
    Program.SuppressEvents = false;
  }
  // Typed over what the field held, then the field left for `next`.
  static void TypeAndLeave(GadgetId field, const std::string& text, GadgetId next) {
    Focus(field);
    Edit(field)->selectAll();
    Type(text.c_str());
    Focus(next);
  }
  static void Press(GadgetId button) { QTest::mouseClick(GadgetWidget(button), Qt::LeftButton); }
};

const char* const kLocales[] = {"en_US", "de_DE"};

TEST_F(AmountsOfEverySizeTest, LoanFormShowsSavesAndReopensEveryCent) {
  const GadgetId fields[] = {GadgetLoanAmount, GadgetPeriodicPayment, GadgetInsuranceEscrow, GadgetTaxEscrow,
                             GadgetOtherPayment, GadgetLateFeeAmount};
  const std::string loan = Program.ProgramFolder + "/amounts.vnx";
  // The loader's press of Calc Schedule does nothing while the file is read:
  // without the quarter second a user sees the button down.
  shell_->bench.clickButton = [](GadgetId button) { QTest::mouseClick(GadgetWidget(button), Qt::LeftButton); };
  for (const char* locale : kLocales) {
    const ScopedUserLocale user{QLocale(locale)};
    for (const int64_t cents : AmountsInCents()) {
      const std::string shown = Shown(cents);
      SCOPED_TRACE(testing::Message() << locale << " " << shown);
      NewLoan();
      ShowTab(TabBorrower);
      if (State(GadgetLateFee) != 1) Click(GadgetLateFee);
      TypeAndLeave(GadgetLateFeeAmount, Typed(cents), GadgetBorrowerName);
      ShowTab(TabSchedule);
      for (const GadgetId field : fields)
        if (field != GadgetLateFeeAmount) TypeAndLeave(field, Typed(cents), GadgetLoanName);
      for (const GadgetId field : fields) ASSERT_EQ(Text(field), shown) << field;
      EXPECT_EQ(std::llround(shell_->engine.state.Principal * 100), cents);

      std::filesystem::remove(loan);
      ASSERT_EQ(SaveDataFile(shell_->bench, loan), 1);
      NewLoan();
      Program.SuppressEvents = true;
      ASSERT_EQ(LoadDataFile(shell_->bench, loan), 1);
      Program.SuppressEvents = false;
      Session.FormParam.clear();
      for (const GadgetId field : fields) EXPECT_EQ(Text(field), shown) << field;
    }
  }
}

// Each amount as the loan calculator's amount (its payment solved) and as its
// payment (its amount solved), and in the breakeven calculator's fields.
TEST_F(AmountsOfEverySizeTest, CalculatorsTakeAndSolveEveryCent) {
  ShowTab(TabCalculators);
  for (const char* locale : kLocales) {
    const ScopedUserLocale user{QLocale(locale)};
    const std::string rate = std::string("6") + DecimalSeparator + "0000";
    for (const int64_t cents : AmountsInCents()) {
      const std::string shown = Shown(cents);
      SCOPED_TRACE(testing::Message() << locale << " " << shown);
      TypeAndLeave(GadgetCalcAmount, Typed(cents), GadgetCalcRate);
      ASSERT_EQ(Text(GadgetCalcAmount), shown);
      Fill(GadgetCalcRate, rate);
      Fill(GadgetCalcYears, "30");
      Fill(GadgetCalcMonths, "0");
      Fill(GadgetCalcPayment, Shown(0));
      Press(GadgetCalcButtonCalc);
      EXPECT_EQ(Text(GadgetCalcAmount), shown);
      EXPECT_EQ(Text(GadgetCalcPayment), Shown(PaymentCents(cents, 0.005L, 360)));

      // One month's payment repays the amount it buys with a month's interest.
      TypeAndLeave(GadgetCalcPayment, Typed(cents), GadgetCalcRate);
      ASSERT_EQ(Text(GadgetCalcPayment), shown);
      Fill(GadgetCalcAmount, Shown(0));
      Fill(GadgetCalcYears, "0");
      Fill(GadgetCalcMonths, "1");
      Press(GadgetCalcButtonCalc);
      EXPECT_EQ(Text(GadgetCalcPayment), shown);
      EXPECT_EQ(Text(GadgetCalcAmount),
                Shown(static_cast<int64_t>(std::floor(static_cast<long double>(cents) / 1.005L + 0.5L))));

      TypeAndLeave(GadgetBreakevenCost1, Typed(cents), GadgetBreakevenPaymentNow);
      TypeAndLeave(GadgetBreakevenPaymentNow, Typed(cents), GadgetBreakevenCost2);
      EXPECT_EQ(Text(GadgetBreakevenCost1), shown);
      EXPECT_EQ(Text(GadgetBreakevenPaymentNow), shown);
      EXPECT_EQ(Text(GadgetBreakevenTotal), shown);
      EXPECT_EQ(Text(GadgetBreakevenSavings), shown);
    }
    // No field is left in the next locale with a text written in this one's.
    Focus(GadgetCalcButtonCalc);
  }
}

// The loan calculator's figures that came out a cent short, copied to the loan
// and calculated there: the schedule finances the amount typed.
TEST_F(AmountsOfEverySizeTest, CalculatedLoansOfMillionsFinanceTheirAmountToTheCent) {
  const struct {
    int64_t amount;  // in cents
    const char* rate;
    const char* years;
    int64_t payment;  // in cents, worked out apart from the program
  } cases[] = {
      {123456713, "6", "30", 740185},
      {5000000000, "4", "7", 68344032},
      {99999999999, "25", "50", 2083342161},
      {10000000000, "5", "10", 106065515},
  };
  MainLoop loop(*shell_);
  for (const char* locale : kLocales) {
    const ScopedUserLocale user{QLocale(locale)};
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << locale << " " << Shown(c.amount));
      ShowTab(TabCalculators);
      TypeAndLeave(GadgetCalcAmount, Typed(c.amount), GadgetCalcRate);
      TypeAndLeave(GadgetCalcRate, c.rate, GadgetCalcYears);
      TypeAndLeave(GadgetCalcYears, c.years, GadgetCalcMonths);
      TypeAndLeave(GadgetCalcMonths, "0", GadgetCalcPayment);
      TypeAndLeave(GadgetCalcPayment, "0", GadgetCalcAmount);
      Press(GadgetCalcButtonCalc);
      ASSERT_EQ(Text(GadgetCalcPayment), Shown(c.payment));
      Session.DataModified = false;
      Press(GadgetCalcButtonCopy);
      ASSERT_EQ(Text(GadgetLoanAmount), Shown(c.amount));
      Window().Shortcut(KeyCalcSchedule)->trigger();
      ASSERT_GT(ListRows(), 0);
      const Form& form = shell_->form;
      const double principal = ValLocale(StripThousands(form.ListCell(GadgetScheduleGrid, 0, 5)));
      EXPECT_EQ(form.ListCell(GadgetScheduleGrid, 0, 3), Shown(c.payment));
      EXPECT_EQ(form.ListCell(GadgetScheduleGrid, 0, 8), Shown(c.amount - std::llround(principal * 100)));
    }
  }
}

}  // namespace
