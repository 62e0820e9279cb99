#include "coupon_texts.h"

#include <cstdint>

#include "date64.h"
#include "date_text.h"
#include "locale_settings.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

constexpr int kBlank = -99;
constexpr int kBalanceBefore = -1;

double Amount(const std::string& text) { return ValLocale(StripThousands(text)); }

}  // namespace

const std::array<CouponFieldChoice, CouponFieldChoiceCount> CouponFieldLabels{{
    {"(blank)", " ", kBlank},
    {"Balance before Pymt:", "Balance before Pymt:", kBalanceBefore},
    {"Insur/Taxes/Other Paid:", "Insur/Taxes/Other Paid:", ColEscrow},
    {"Interest Paid:", "Interest Paid:", ColInterest},
    {"Interest Rate:", "Interest Rate:", ColRate},
    {"Principal Paid:", "Principal Paid:", ColPrincipal},
    {"Remaining Balance:", "Remaining Balance:", ColBalance},
    {"Total Payment:", "Total Payment:", ColPayment},
}};

CouponBookTexts MakeCouponBookTexts(const CouponBookInput& input) {
  CouponBookTexts texts;
  texts.borrowerName = textkit::Trimmed(input.borrowerName);
  if (texts.borrowerName.empty()) texts.borrowerName = "(name not furnished ... ??" "?)";
  texts.borrowerAddress = textkit::Trimmed(input.borrowerAddress1);
  for (const std::string* part : {&input.borrowerAddress2, &input.borrowerCity}) {
    const std::string text = textkit::Trimmed(*part);
    if (!text.empty()) texts.borrowerAddress += ", " + text;
  }
  const std::string lender = textkit::Trimmed(input.lenderName);
  if (input.design.nameOnCoupon && !lender.empty()) {
    texts.lenderLine1 = lender;
    texts.lenderLine2 = textkit::Trimmed(input.lenderAddress);
  } else {
    texts.lenderLine1 = CouponReturnNotice;
  }
  const std::string account = textkit::Trimmed(input.accountNumber);
  if (!account.empty()) texts.accountLine = "Account Number: " + account;
  return texts;
}

CouponInfoRow CouponInformationRow(const CouponBookInput& input, int row, int payment) {
  const int index = input.design.rowIndex[row];
  if (index <= 0 || index >= CouponFieldChoiceCount) return {" ", " "};
  CouponInfoRow info{CouponFieldLabels[index].label, ""};
  const AmortizationGrid::Row& cells = input.rows[payment];
  if (index == 1) {
    info.value = payment == 0 ? input.loanAmount : input.rows[payment - 1][ColBalance];
  } else if (index == 2) {
    // Both can be 999,999,999.99: every whole digit is kept.
    info.value = MoneyText(Amount(cells[ColEscrow]) + Amount(cells[ColOther]));
  } else {
    const int column = input.design.rowCode[row];
    if (column < ColDate || column > ColBalance) return {" ", " "};
    info.value = cells[column];
  }
  return info;
}

CouponLateTerms CouponLateFeeTerms(const CouponLateFee& fee, const AmortizationGrid::Row& row) {
  CouponLateTerms terms;
  const Date64 due = TextToDate(row[ColDate], UserDateMask);
  const auto days = static_cast<int32_t>(LeadingWholeNumber(fee.days));
  terms.lateDate = FormatDate64Locale(AddToDate(due, DateUnitDays, days));
  double amount = Amount(row[ColPayment]);
  const double flat = Amount(fee.amount);
  if (flat > 0) amount += flat;
  const double percent = Amount(fee.percent);
  if (percent > 0) amount += CentsHalfUp(amount * percent / 100);
  terms.amountDue = FormatCurrencyLocale(FormatNumber(amount, CouponAmountDueMask, true));
  return terms;
}
