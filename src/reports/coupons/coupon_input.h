#pragma once
// Everything a payment coupon book prints, as plain values: the schedule rows
// as the list shows them, the borrower's fields, the late-fee terms, the
// lender's name and address and the coupon design of the preferences. The
// composer reads nothing else.
#include <array>
#include <string>
#include <vector>

#include "schedule_grid.h"

struct CouponLateFee {
  bool ticked = false;
  // Field texts as shown (amounts may carry thousands separators).
  std::string days, amount, percent;
};

// The coupon design of the preferences.
struct CouponDesign {
  bool nameOnStub = false;    // the lender block on the stub
  bool nameOnCoupon = true;   // the lender's name and address on the coupon
  // Information rows 0-3: the list index of the choice (0-7) and its code.
  std::array<int, 4> rowIndex{5, 3, 2, 7};
  std::array<int, 4> rowCode{4, 3, 5, 2};
};

struct CouponBookInput {
  // One row per payment; columns 0 to 7 hold the list's texts as displayed.
  std::vector<AmortizationGrid::Row> rows;
  std::string loanAmount;  // the loan-amount field as shown
  std::string borrowerName, borrowerAddress1, borrowerAddress2, borrowerCity, accountNumber;
  CouponLateFee lateFee;
  std::string lenderName, lenderAddress;
  CouponDesign design;
};

// The two orders of the coupons on the pages.
enum CouponOrder : int { CouponOrderSequential = 0, CouponOrderReadyToCut = 1 };
