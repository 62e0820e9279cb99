// The texts a coupon prints: the borrower and lender lines every coupon
// repeats, the four information rows and the late-fee terms.
#include <gtest/gtest.h>

#include "coupon_input.h"
#include "coupon_texts.h"
#include "coupon_test_support.h"
#include "date64.h"
#include "locale_settings.h"
#include "schedule_grid.h"
#include "test_locales.h"

using namespace coupontest;

namespace {

class CouponTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    input.rows = MonthlyCouponRows(Date64Make(2024, 1, 15, 0, 0, 0), 3);
    input.loanAmount = "12,000.00";
    input.rows[0][ColBalance] = "11,910.01";
  }
  CouponBookInput input;
};

TEST_F(CouponTextsTest, BorrowerLinesSkipWhatIsEmpty) {
  input.borrowerAddress2 = "  Suite 4 ";
  input.borrowerCity = "Springfield";
  CouponBookTexts texts = MakeCouponBookTexts(input);
  EXPECT_EQ(texts.borrowerName, "(name not furnished ... ??" "?)");
  EXPECT_EQ(texts.borrowerAddress, ", Suite 4, Springfield");
  EXPECT_EQ(texts.accountLine, "");
  input.borrowerName = " Ann Lee ";
  input.borrowerAddress1 = "1 Elm St";
  input.borrowerAddress2 = "";
  input.accountNumber = " 77-1 ";
  texts = MakeCouponBookTexts(input);
  EXPECT_EQ(texts.borrowerName, "Ann Lee");
  EXPECT_EQ(texts.borrowerAddress, "1 Elm St, Springfield");
  EXPECT_EQ(texts.accountLine, "Account Number: 77-1");
}

TEST_F(CouponTextsTest, LenderLinesOrTheReturnNotice) {
  struct Case {
    bool onCoupon;
    const char* name;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {true, " First Bank ", "First Bank", "9 Main St"},
      {true, "   ", CouponReturnNotice, ""},
      {false, "First Bank", CouponReturnNotice, ""},
  };
  for (const Case& c : cases) {
    input.design.nameOnCoupon = c.onCoupon;
    input.lenderName = c.name;
    input.lenderAddress = " 9 Main St ";
    const CouponBookTexts texts = MakeCouponBookTexts(input);
    EXPECT_EQ(texts.lenderLine1, c.line1);
    EXPECT_EQ(texts.lenderLine2, c.line2);
  }
}

TEST_F(CouponTextsTest, InformationRowsByListIndex) {
  input.rows[1][ColEscrow] = "1,200.10";
  input.rows[1][ColOther] = "0.25";
  input.rows[2][ColEscrow] = input.rows[2][ColOther] = "999,999,999.99";
  struct Case {
    int index, code, payment;
    const char* label;
    const char* value;
  };
  const Case cases[] = {
      {0, -99, 1, " ", " "},
      {1, -1, 0, "Balance before Pymt:", "12,000.00"},
      {1, -1, 1, "Balance before Pymt:", "11,910.01"},
      {2, 5, 1, "Insur/Taxes/Other Paid:", "1,200.35"},
      {2, 5, 2, "Insur/Taxes/Other Paid:", "1,999,999,999.98"},  // both at their largest, every digit
      {3, 3, 1, "Interest Paid:", "10.01"},
      {4, 1, 1, "Interest Rate:", "6.000"},
      {5, 4, 1, "Principal Paid:", "89.99"},
      {6, 7, 0, "Remaining Balance:", "11,910.01"},
      {7, 2, 1, "Total Payment:", "100.00"},
      // Values from a hand-edited preferences file that name no choice or column.
      {8, 2, 1, " ", " "},
      {-3, 2, 1, " ", " "},
      {7, 12, 1, " ", " "},
      {7, -5, 1, " ", " "},
  };
  for (const Case& c : cases) {
    input.design.rowIndex[2] = c.index;
    input.design.rowCode[2] = c.code;
    const CouponInfoRow row = CouponInformationRow(input, 2, c.payment);
    EXPECT_EQ(row.label, c.label) << c.index;
    EXPECT_EQ(row.value, c.value) << c.index;
  }
}

TEST_F(CouponTextsTest, LateFeeAddsFlatFeeThenPercentOfBoth) {
  AmortizationGrid::Row row = input.rows[0];
  row[ColPayment] = "1,000.00";
  CouponLateFee fee{true, "10", "25.00", "5"};
  CouponLateTerms terms = CouponLateFeeTerms(fee, row);
  EXPECT_EQ(terms.amountDue, "$1,076.25");
  EXPECT_EQ(terms.lateDate, "1/25/2024");
  fee = {true, "0", "0.00", "1.5"};
  row[ColPayment] = "333.33";
  EXPECT_EQ(CouponLateFeeTerms(fee, row).amountDue, "$338.33");  // 4.99995 rounds up to 5.00
  fee = {true, "", "12.50", ""};
  terms = CouponLateFeeTerms(fee, row);
  EXPECT_EQ(terms.amountDue, "$345.83");
  EXPECT_EQ(terms.lateDate, "1/15/2024");
  // The largest payment with a fee owes more than a billion: every digit shows.
  row[ColPayment] = "999,999,999.99";
  fee = {true, "0", "25.00", ""};
  EXPECT_EQ(CouponLateFeeTerms(fee, row).amountDue, "$1,000,000,024.99");
  fee = {true, "0", "999,999,999.99", "999.9999"};
  EXPECT_EQ(CouponLateFeeTerms(fee, row).amountDue, "$21,999,997,999.78");
}

TEST_F(CouponTextsTest, LateFeeInCommaLocale) {
  LocaleSetup(CommaLocale());
  AmortizationGrid::Row row{};
  row[ColDate] = "28.02.2024";
  row[ColPayment] = "1.000,00";
  const CouponLateTerms terms = CouponLateFeeTerms({true, "2", "25,00", "5"}, row);
  EXPECT_EQ(terms.amountDue, "1.076,25 \u20AC");
  EXPECT_EQ(terms.lateDate, "01.03.2024");
}

}  // namespace
