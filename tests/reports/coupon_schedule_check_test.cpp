// schedule-check --coupons: the coupon book of a loan file, read back with
// pdftotext -bbox.
#include "coupon_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "pdf_test_support.h"
#include "test_prerequisites.h"

using namespace pdftest;
using namespace coupontest;

namespace {

class CouponScheduleCheckTest : public PdfTest {
 protected:
  CommandResult Run(const std::string& options) {
    return RunCommand(std::string("'") + SCHEDULE_CHECK + "' '" + TEST_FIXTURES + "/coupons_12.vnx' --coupons '" +
                      Path("c.pdf") + "' " + options);
  }
};

TEST_F(CouponScheduleCheckTest, ReadyToCutBookOfTheLoanFile) {
  REQUIRE_TOOL("pdftotext");
  const CommandResult run = Run("--ready-to-cut --cut-lines");
  ASSERT_EQ(run.status, 0) << run.output;
  const BookPages pages = ReadBook(Path("c.pdf"));
  ASSERT_EQ(pages.size(), 3u);
  const auto slots = SlotPayments(pages);
  EXPECT_EQ(slots[0], (std::map<int, int>{{0, 1}, {1, 4}, {2, 7}, {3, 10}}));
  EXPECT_EQ(slots[1], (std::map<int, int>{{0, 2}, {1, 5}, {2, 8}, {3, 11}}));
  EXPECT_EQ(slots[2], (std::map<int, int>{{0, 3}, {1, 6}, {2, 9}, {3, 12}}));
  std::string first;
  for (const Word& word : pages[0]) first += word.text + " ";
  for (const char* part : {"Borrower: Ann Lee", "Address: 1 Elm St", "Account Number: 77-1", "If payment received",
                           "Date Due: 02/01/2024", "* Please return this portion of coupon with payment *"})
    EXPECT_NE(first.find(part), std::string::npos) << part << " in " << first;
  EXPECT_EQ(Count(ReadFile(Path("c.pdf")), "/Subtype /Image"), 1);
  ExpectQpdfPasses("c.pdf");
}

TEST_F(CouponScheduleCheckTest, SequentialByDefaultAndInTheUsage) {
  REQUIRE_TOOL("pdftotext");
  ASSERT_EQ(Run("").status, 0);
  EXPECT_EQ(SlotPayments(ReadBook(Path("c.pdf")))[1], (std::map<int, int>{{0, 5}, {1, 6}, {2, 7}, {3, 8}}));
  const CommandResult usage = RunCommand(std::string("'") + SCHEDULE_CHECK + "'");
  EXPECT_NE(usage.output.find("[--coupons OUT.pdf [--ready-to-cut] [--cut-lines]]"), std::string::npos);
}

}  // namespace
