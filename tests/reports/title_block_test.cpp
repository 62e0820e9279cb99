// The description lines of the title block from the loan's values.
#include <gtest/gtest.h>

#include <string>

#include "loan_description.h"
#include "locale_settings.h"
#include "pdf_report_frame.h"
#include "report_input.h"
#include "test_locales.h"

namespace {

struct CountCase {
  int periodsPerYear;
  const char *years, *months, *weeks;
  const char* expected;  // the first line after "with "
};

class TitleBlockTest : public ::testing::Test {
 protected:
  void SetUp() override { LocaleSetup(DotLocale()); }
  ReportInput input;
};

TEST_F(TitleBlockTest, CountLineFollowsTheFrequency) {
  const CountCase cases[] = {
      {12, "30", "0", "", "360 Monthly Payments"},
      {24, "30", "0", "", "720 Semi-Monthly Payments"},
      {4, "0", "7", "", "2 Quarterly Payments"},
      {26, "", "", "104", "52 Bi-Weekly Payments"},
      {52, "", "", "104", "104 Weekly Payments"},
      {260, "", "", "1,040", "520 Accelerated Bi-Weekly Payments"},
      {7, "1", "0", "", "7  Payments"},
      {12, "", "", "", "0 Monthly Payments"},
  };
  for (const auto& c : cases) {
    input.loan.periodsPerYear = c.periodsPerYear;
    input.loan.termYears = c.years;
    input.loan.termMonths = c.months;
    input.loan.termWeeks = c.weeks;
    input.loan.amount = "100,000.00";
    input.loan.rate = "6.0000";
    const std::string text = LoanDescription(input);
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              std::string("Amortization of a $100,000.00 Loan at 6.0000% with ") + c.expected)
        << c.periodsPerYear;
  }
}

struct BasisCase {
  bool exactDays;
  int basisIndex, frequencyIndex, interestOnly, interestFree, oddDays;
  bool summary;
  const char* expected;  // the lines after the first
};

TEST_F(TitleBlockTest, InterestBasisAndDisbursementLines) {
  const BasisCase cases[] = {
      {true, 2, 0, 3, 0, 0, false,
       "Interest is computed using exact days between payments  (365/360 basis - 3 Int. Only pymts)\r\n"
       "Loan proceeds disbursed on 01/01/2024"},
      {true, 1, 0, 0, 0, 0, false,
       "Interest is computed using exact days between payments  (365/365 basis)\r\n"
       "Loan proceeds disbursed on 01/01/2024"},
      {false, 0, 0, 0, 3, 0, false, "Interest is computed using equal 30 day months  (3 Int. Free pymts)"},
      {false, 0, 0, 0, 0, 12, false,
       "Interest is computed using equal 30 day months\r\n"
       "Odd days to first scheduled payment = 12  (1st payment adjusted accordingly)"},
      {false, 0, 0, 0, 2, 12, false,
       "Interest is computed using equal 30 day months  (2 Int. Free pymts)\r\n"
       "Odd days to first scheduled payment = 12"},
      {false, 0, 0, 0, 0, -300, false,
       "Interest is computed using equal 30 day months\r\n"
       "Odd days to first scheduled payment = -300  (1st payment adjusted accordingly)"},
      {false, 0, 10, 0, 0, 0, true,
       "Interest is computed using equal 30 day months & Semi-Annual compounding\r\n"
       "Loan proceeds disbursed on 01/01/2024"},
  };
  for (const auto& c : cases) {
    input.loan = ReportLoan{};
    input.loan.contractDate = "01/01/2024";
    input.loan.exactDays = c.exactDays;
    input.loan.interestBasisIndex = c.basisIndex;
    input.loan.frequencyIndex = c.frequencyIndex;
    input.loan.interestOnlyCount = c.interestOnly;
    input.loan.interestFreeCount = c.interestFree;
    input.loan.oddDays = c.oddDays;
    input.options.style = c.summary ? ReportStyle::Summary : ReportStyle::Columnar;
    const std::string text = LoanDescription(input);
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), c.expected) << c.expected;
  }
}

struct VariableCase {
  const char *everyYears, *everyMonths, *cap, *maxChange, *worstCase, *firstAdjust;
  const char* expected;
};

TEST_F(TitleBlockTest, VariableRateAndFiscalLines) {
  const VariableCase cases[] = {
      {"1", "0", "9", "2", "1", "02/01/2025",
       "Variable Rate Loan : First rate adjustment due 02/01/2025\r\n"
       "Subsequent rate adjustments due every 12 months\r\n"
       "Maximum single rate adjustment = 2% with a Cap rate of 9%"},
      {"0", "1", "9", "2", "0", " ",
       "Variable Rate Loan : First rate adjustment due {...Not furnished...}\r\n"
       "Subsequent rate adjustments due every 1 month"},
      {"0", "0", "0", "2", "1", "03/01/2025", "Variable Rate Loan : First rate adjustment due 03/01/2025"},
  };
  for (const auto& c : cases) {
    input.loan.variableRate = true;
    input.loan.varRateOpts = {"0", "0", c.everyYears, c.everyMonths, c.cap, c.maxChange, c.worstCase};
    input.loan.firstRateAdjustText = c.firstAdjust;
    const std::string text = LoanDescription(input);
    EXPECT_NE(text.find(std::string("\r\n") + c.expected), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(c.expected)) << text;
  }
  input.options.annualTotals = input.options.fiscalYear = true;
  input.options.fiscalMonthText = "June";
  input.options.fiscalDayText = "30";
  EXPECT_TRUE(LoanDescription(input).ends_with(
      "\r\n(Annual totals based on a Fiscal Year-end [FYE] of June 30)"));
}

}  // namespace
