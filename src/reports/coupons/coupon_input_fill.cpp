#include "coupon_input_fill.h"

#include "ids.h"
#include "preferences.h"
#include "schedule_grid.h"

CouponBookInput FillCouponBookInput(const Form& form) {
  CouponBookInput input;
  const int rows = form.ListRowCount(GadgetScheduleGrid);
  input.rows.resize(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c <= ColBalance; ++c) input.rows[r][c] = form.ListCell(GadgetScheduleGrid, r, c + 1);
  input.loanAmount = form.Text(GadgetLoanAmount);
  input.borrowerName = form.Text(GadgetBorrowerName);
  input.borrowerAddress1 = form.Text(GadgetBorrowerAddress1);
  input.borrowerAddress2 = form.Text(GadgetBorrowerAddress2);
  input.borrowerCity = form.Text(GadgetBorrowerCity);
  input.accountNumber = form.Text(GadgetAccountNumber);
  input.lateFee.ticked = form.State(GadgetLateFee) == 1;
  input.lateFee.days = form.Text(GadgetLateFeeDays);
  input.lateFee.amount = form.Text(GadgetLateFeeAmount);
  input.lateFee.percent = form.Text(GadgetLateFeePercent);
  input.lenderName = ZideriInfo[0];
  input.lenderAddress = ZideriInfo[1];
  input.design.nameOnStub = CouponOptions[0] == 1;
  input.design.nameOnCoupon = CouponOptions[1] == 1;
  for (int i = 0; i < 4; ++i) {
    input.design.rowIndex[i] = CouponFields[0][i];
    input.design.rowCode[i] = CouponFields[1][i];
  }
  return input;
}
