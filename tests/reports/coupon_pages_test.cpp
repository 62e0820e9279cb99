// Which payment lands in which slot: every payment exactly once, in the two
// orders, for short, uneven and long books.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "coupon_pages.h"

namespace {

using Pages = std::vector<std::vector<int>>;  // 1-based payments by page and slot

Pages Numbers(int count, bool readyToCut) {
  Pages pages;
  for (const CouponPage& page : PlanCouponPages(count, readyToCut)) {
    pages.emplace_back();
    for (int payment : page.payments) pages.back().push_back(payment + 1);
  }
  return pages;
}

TEST(CouponPages, EveryPaymentOnceInBothOrders) {
  for (int count : {1, 2, 3, 4, 5, 7, 12, 14, 15, 599, 600}) {
    for (bool readyToCut : {false, true}) {
      std::vector<int> seen(count, 0);
      const std::vector<CouponPage> pages = PlanCouponPages(count, readyToCut);
      EXPECT_EQ(pages.size(), static_cast<size_t>((count + 3) / 4)) << count;
      for (const CouponPage& page : pages) {
        EXPECT_GE(page.payments.size(), 1u);
        EXPECT_LE(page.payments.size(), 4u);
        for (int payment : page.payments) ++seen.at(payment);
      }
      for (int n = 0; n < count; ++n) EXPECT_EQ(seen[n], 1) << count << " payment " << n + 1;
    }
  }
}

TEST(CouponPages, ReadyToCutStacksIntoSequence) {
  struct Case {
    int count;
    Pages pages;
  };
  const Case cases[] = {
      {4, {{1, 2, 3, 4}}},
      {5, {{1, 2, 3, 4}, {5}}},
      {12, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}},
      {14, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}, {13, 14}}},
      {15, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}, {13, 14, 15}}},
      {3, {{1, 2, 3}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Numbers(c.count, true), c.pages) << c.count;
  const Pages long600 = Numbers(600, true);
  ASSERT_EQ(long600.size(), 150u);
  EXPECT_EQ(long600[0], (std::vector<int>{1, 151, 301, 451}));
  EXPECT_EQ(long600[149], (std::vector<int>{150, 300, 450, 600}));
}

TEST(CouponPages, SequentialFillsPagesInTurn) {
  EXPECT_EQ(Numbers(1, false), (Pages{{1}}));
  EXPECT_EQ(Numbers(6, false), (Pages{{1, 2, 3, 4}, {5, 6}}));
  EXPECT_EQ(Numbers(12, false), (Pages{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}));
}

TEST(CouponPages, ClosingNoteOnlyAfterLeftoversBehindFullPages) {
  struct Case {
    int count;
    bool readyToCut;
    bool note;
  };
  const Case cases[] = {{5, true, true},   {14, true, true},  {15, true, true}, {4, true, false},
                        {12, true, false}, {3, true, false},  {1, true, false}, {5, false, false},
                        {15, false, false}};
  for (const Case& c : cases) {
    const std::vector<CouponPage> pages = PlanCouponPages(c.count, c.readyToCut);
    for (size_t p = 0; p + 1 < pages.size(); ++p) EXPECT_FALSE(pages[p].closingNote);
    EXPECT_EQ(pages.back().closingNote, c.note) << c.count << (c.readyToCut ? " ready" : " sequential");
  }
}

}  // namespace
