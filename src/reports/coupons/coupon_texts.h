#pragma once
// The texts printed on the coupons: the ones every coupon of a book repeats,
// the four information rows the design chooses, and the late-fee terms.
#include <array>
#include <string>

#include "coupon_input.h"
#include "schedule_grid.h"

inline constexpr const char* CouponReturnNotice = "* Please return this portion of coupon with payment *";

struct CouponBookTexts {
  std::string borrowerName;     // "(name not furnished ... ???)" when empty
  std::string borrowerAddress;  // address 1, then ", " and each of address 2 and city that is filled
  std::string lenderLine1, lenderLine2;  // the lender, or the return notice and ""
  std::string accountLine;      // "" without an account number
};
CouponBookTexts MakeCouponBookTexts(const CouponBookInput& input);

// The eight choices of an information row by list index: the designer's item
// text and the printed label.
struct CouponFieldChoice {
  const char* item;
  const char* label;
  int code;  // CouponField code; above 0 it is the grid column of the value
};
inline constexpr int CouponFieldChoiceCount = 8;
extern const std::array<CouponFieldChoice, CouponFieldChoiceCount> CouponFieldLabels;

struct CouponInfoRow {
  std::string label, value;
};
// Information row `row` (0-3) of the coupon of payment `payment` (0-based).
// A list index outside the eight choices, or a code that names no column of
// the list, prints as a blank row.
CouponInfoRow CouponInformationRow(const CouponBookInput& input, int row, int payment);

// The late-fee terms of one coupon: the due date plus the grace days, and the
// payment plus the flat fee plus the percentage of both, in the currency format.
struct CouponLateTerms {
  std::string lateDate, amountDue;
};
CouponLateTerms CouponLateFeeTerms(const CouponLateFee& fee, const AmortizationGrid::Row& row);
