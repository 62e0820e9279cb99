#pragma once
// Which payment goes into which of the four slots of each page.
#include <vector>

struct CouponPage {
  std::vector<int> payments;  // by slot, 0-based payment numbers; one to four
  // The closing note of the ready-to-be-cut order follows the last coupon.
  bool closingNote = false;
};

// Sequential: payments in turn, four to a page. Ready to be cut, with R =
// count / 4 full pages: page q holds q, q + R, q + 2R and q + 3R (counting
// from 1), so the pages, stacked and cut into strips, give the payments in
// sequence; the count % 4 payments left over follow in order on one more page
// with the closing note. A book of fewer than four payments has no full page
// to stack under: its one page holds them in order, without the note.
std::vector<CouponPage> PlanCouponPages(int count, bool readyToCut);
