#include "coupon_pages.h"

#include <cstddef>

std::vector<CouponPage> PlanCouponPages(int count, bool readyToCut) {
  std::vector<CouponPage> pages;
  if (count <= 0) return pages;
  const int fullPages = readyToCut ? count / 4 : 0;
  pages.reserve(static_cast<std::size_t>((count + 3) / 4));
  for (int q = 0; q < fullPages; ++q)
    pages.push_back({{q, q + fullPages, q + 2 * fullPages, q + 3 * fullPages}, false});
  for (int n = 4 * fullPages; n < count; ++n) {
    if (n == 4 * fullPages || pages.back().payments.size() == 4) pages.emplace_back();
    pages.back().payments.push_back(n);
  }
  if (fullPages > 0 && count % 4 != 0) pages.back().closingNote = true;
  return pages;
}
