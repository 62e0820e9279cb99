#pragma once
// Names, addresses and the account on a coupon are never cut: each text runs
// on to further lines where it is wider than its column, broken at blanks,
// and the texts of a block whose lines are more than the block holds are all
// set smaller, their lines closer, until every line fits.
#include <string>
#include <vector>

// Where a block of free texts goes on a coupon, in millimetres (`top` below
// the coupon's top), and the font its texts are set in while they fit: rows
// of `rowHeight` at `size` points.
struct CouponTextBlock {
  float x, width;
  const char* align;
  float top, height;
  const char* family;
  const char* style;
  int size;
  float rowHeight;
};

// The block's lines as laid out, and the size they are set in.
struct CouponBlockLines {
  int size = 0;
  float lineHeight = 0;
  std::vector<std::string> lines;
};

// Lays the texts out in order, each from a new line; an empty text takes none.
// Measures in the block's font, which is left selected: laid out before the
// first page, where selecting a font writes nothing into a page.
CouponBlockLines LayOutCouponBlock(const CouponTextBlock& block, const std::vector<std::string>& texts);

// Prints those lines of the block whose tops lie `from` to before `to`
// millimetres below the top of the coupon at `couponTop`, in the block's font
// at their size. The font is selected only where a line is printed, and left
// selected.
void PrintCouponBlockRows(const CouponTextBlock& block, float couponTop, const CouponBlockLines& laidOut,
                          float from, float to);
