#pragma once
// Composes the payment coupon book in the PDF writer: four coupons to a US
// Letter page in millimetres, each a stub the borrower keeps and the coupon
// that goes back with the payment, over the background picture of the page.
// The writer holds the document afterwards; the caller saves it.
#include <functional>
#include <string>

#include "coupon_input.h"

struct CouponBookOptions {
  CouponOrder order = CouponOrderSequential;
  bool cutLines = false;
};

// Told after each coupon how many of the book's coupons are printed.
using CouponProgress = std::function<void(int printed, int count)>;

// `picturePath` names the background JPEG, "" for none. False when a picture
// was named but the writer could not read it; the coupons are then printed
// without it. The input holds at least one row.
bool ComposeCouponBook(const CouponBookInput& input, const CouponBookOptions& options,
                       const std::string& picturePath, const CouponProgress& progress = {});

// The closing note under the last coupons of a ready-to-be-cut book.
std::string CouponClosingNote(int remaining);
