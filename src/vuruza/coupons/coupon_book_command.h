#pragma once
// The coupon book of the loan on screen, written as PDF.

// order 0 sequential, 1 ready to be cut; cutLines 0 or 1. Writes ~tmpCoupons.pdf and opens it.
void PrintCouponsToPdf(int order, int cutLines);
