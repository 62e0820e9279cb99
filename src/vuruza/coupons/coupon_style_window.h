#pragma once
// The coupon style dialog the Payment Coupons command starts.

// FormParam preset to "-9" by the caller stays "-9" when the user cancels;
// otherwise it holds the order and the cut-line choice, "0" or "1" each, joined
// by "|". Returns with its window hidden for the caller to close.
int CouponStyleWindow();
