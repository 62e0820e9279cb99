// A schedule stays within what the program can hold: amounts within the
// largest an amount field shows, due dates within the last date there is. A
// loan that would leave either stops with a message and leaves no schedule.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "currency64.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "row_money.h"
#include "schedule_grid.h"
#include "test_locales.h"
#include "ui.h"

namespace {

struct Beyond {
  const char* name;
  LoanTerms terms;
  std::vector<int> answers;  // the questions before the build
  std::string text;
  std::string title;
  int flags;
  GadgetId focus;
};

LoanTerms Terms(const std::function<void(LoanTerms&)>& change) {
  LoanTerms terms;
  change(terms);
  return terms;
}

std::vector<Beyond> Cases() {
  const std::string amounts = "The amounts of this schedule grow beyond " + InLocale("999,999,999.99") +
                              ", the largest amount the program can hold, at payment ";
  const std::string amountsEnd = ".\r\n\r\nPlease check the interest rate and the periodic payment.";
  const std::string dates = "Please check the dates entered.";
  return {
      // Interest added to the balance month after month at 80.5751 %.
      {"ZeroPaymentAtAHighRate", Terms([](LoanTerms& t) { t.lnrt = 805751, t.clcpmt = 0; }),
       {mb::IdYes}, amounts + "142" + amountsEnd, "ERROR", mb::Ok | mb::IconStop,
       GadgetPeriodicPayment},
      {"PaymentBelowTheInterest", Terms([](LoanTerms& t) { t.lnrt = 805751, t.ppmt = 100; }),
       {mb::IdYes}, amounts + "142" + amountsEnd, "ERROR", mb::Ok | mb::IconStop,
       GadgetPeriodicPayment},
      // The largest loan with the largest escrows: the payment column is beyond at once.
      {"EscrowsOnTheLargestLoan",
       Terms([](LoanTerms& t) { t.prin = 99999999999, t.insesc = 99999999999; }), {},
       amounts + "1" + amountsEnd, "ERROR", mb::Ok | mb::IconStop, GadgetPeriodicPayment},
      {"FirstPaymentOnTheLastDate",
       Terms([](LoanTerms& t) { t.pmt1[0] = 9999, t.pmt1[1] = 12, t.pmt1[2] = 31; }), {},
       "The due date of payment 2 falls after " + DateText(9999, 12, 31) +
           ", the last date the program can hold.\r\n\r\n" + dates,
       "Check Dates Entered...", mb::Ok | mb::IconExclamation, GadgetFirstPaymentDate},
      {"WeeklyPastTheLastDate",
       Terms([](LoanTerms& t) {
         t.freq = FreqWeekly, t.calc = Basis365x365, t.term = 520;
         t.lndt[0] = 9999, t.pmt1[0] = 9999, t.pmt1[1] = 12, t.pmt1[2] = 1;
       }),
       {}, "The due date of payment 6 falls after " + DateText(9999, 12, 31) +
               ", the last date the program can hold.\r\n\r\n" + dates,
       "Check Dates Entered...", mb::Ok | mb::IconExclamation, GadgetFirstPaymentDate},
  };
}

class ScheduleRanges : public testing::TestWithParam<std::tuple<TestLocale, size_t>> {};

TEST_P(ScheduleRanges, ALoanBeyondThemStopsWithoutASchedule) {
  UseLocale(std::get<0>(GetParam()));
  const Beyond c = Cases()[std::get<1>(GetParam())];
  LoanForm loan;
  loan.Fill(c.terms);
  for (int answer : c.answers) loan.ui.Answer(answer);
  loan.ui.Answer(mb::IdOk);
  int updates = 0;
  loan.engine.updateCommandStates = [&updates] { ++updates; };

  EXPECT_EQ(loan.engine.AcceptLoanInput(), 0);

  ASSERT_EQ(loan.ui.Asked().size(), c.answers.size() + 1);
  const auto& box = loan.ui.Asked().back();
  EXPECT_EQ(box.text, c.text);
  EXPECT_EQ(box.title, c.title);
  EXPECT_EQ(box.flags, c.flags);
  EXPECT_EQ(box.pleaseWaitOnTop, false);  // the message lies in front of it
  EXPECT_EQ(loan.form.FocusedGadget(), c.focus);
  EXPECT_EQ(loan.Rows(), 0);
  EXPECT_EQ(loan.engine.state.ScheduleGrid.HighestRow(), 0);
  EXPECT_EQ(loan.engine.state.ScheduleGrid[0][ColDate], "");
  EXPECT_EQ(loan.form.Text(GadgetGridCaption), CaptionSchedule);
  EXPECT_FALSE(loan.ui.PleaseWaitOpen());
  EXPECT_EQ(loan.ui.Cursor(), CursorShape::Normal);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(loan.program.IgnoreLostFocus);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<TestLocale, size_t>>& info) {
  return std::string(Cases()[std::get<1>(info.param)].name) +
         (std::get<0>(info.param) == TestLocale::Dot ? "_Dot" : "_Comma");
}

INSTANTIATE_TEST_SUITE_P(EveryRange, ScheduleRanges,
                         testing::Combine(testing::Values(TestLocale::Dot, TestLocale::Comma),
                                          testing::Range<size_t>(0, 5)),
                         CaseName);

TEST(ScheduleRanges, TheLargestLoanStillBuilds) {
  UseLocale(TestLocale::Dot);
  LoanForm loan;
  loan.Fill(Terms([](LoanTerms& t) { t.prin = 99999999999, t.lnrt = 10000, t.term = 12; }));
  EXPECT_EQ(loan.engine.AcceptLoanInput(), 1);
  ASSERT_EQ(loan.Rows(), 12);
  // As an independent decimal model of the loan gives them.
  ExpectRow(loan, 1, "2024-02-01", "83,785,411.55", "833,333.33", "82,952,078.22",
            "917,047,921.77");
  EXPECT_EQ(Amount(loan.Row(12)[ColBalance]), "0.05");
}

// The row's money never wraps, whatever the doubles it is given: amounts
// beyond the range are held at its edge and the row says so.
TEST(ScheduleRanges, RowMoneyHoldsAmountsAtTheEdgeOfTheRange) {
  UseLocale(TestLocale::Dot);
  const double huge = 1e300;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double interest, payment, principal;
    bool outOfRange;
  } cases[] = {
      {0, 100, 100, false},
      {huge, 0, -huge, true},
      {-9e18, 9e18, 9e18, true},
      {nan, 0, 0, true},
      {0, LargestAmount, LargestAmount, false},
      {0, 0, -LargestAmount, true},  // the balance after it doubles
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interest);
    const RowMoney money =
        SettleRowMoney(LargestAmountUnits, c.interest, c.payment, c.principal, false);
    EXPECT_EQ(money.outOfRange, c.outOfRange);
    for (const Currency64 amount : {money.interest, money.payment, money.principal, money.balance})
      EXPECT_LE(amount < 0 ? -amount : amount, 2 * LargestAmountUnits);
  }
  EXPECT_TRUE(RowMoneyFits(SettleRowMoney(LargestAmountUnits, 0, 1, 1, false), 0, 0, false));
  EXPECT_FALSE(RowMoneyFits(SettleRowMoney(LargestAmountUnits, 0, 1, 1, false), 2e9, 0, false));
  EXPECT_TRUE(RowMoneyFits(SettleRowMoney(LargestAmountUnits, 0, 1, 1, false), 2e9, 0, true));
}

}  // namespace
