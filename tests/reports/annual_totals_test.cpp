// Which payments each annual totals row gathers, and what it sums.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "annual_totals.h"
#include "date64.h"
#include "locale_settings.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"
#include "year_groups.h"

using namespace reporttest;

namespace {

struct Span {
  int label, firstRow, lastRow;
  bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& s) {
  return out << s.label << ":" << s.firstRow << "-" << s.lastRow;
}

struct GroupingCase {
  const char* name;
  Date64 first;
  int count, stepMonths;
  int fiscalMonth, fiscalDay;  // 0: calendar years
  std::vector<Span> expected;
};

class AnnualTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override { LocaleSetup(DotLocale()); }
};

TEST_F(AnnualTotalsTest, GroupsPaymentsIntoCalendarAndFiscalYears) {
  const GroupingCase cases[] = {
      {"one calendar year", Day(2024, 1, 1), 12, 1, 0, 0, {{2024, 0, 11}}},
      {"March to February", Day(2024, 3, 1), 12, 1, 0, 0, {{2024, 0, 9}, {2025, 10, 11}}},
      {"November start", Day(2024, 11, 15), 4, 1, 0, 0, {{2024, 0, 1}, {2025, 2, 3}}},
      {"June year-end, August start", Day(2024, 8, 1), 24, 1, 6, 30,
       {{2024, 0, 10}, {2025, 11, 22}, {2026, 23, 23}}},
      {"June year-end, February start", Day(2024, 2, 1), 6, 1, 6, 30, {{2023, 0, 4}, {2024, 5, 5}}},
      // Payments in March and September of each year around a 30 September
      // year-end: one period per fiscal year, none skipped.
      {"September year-end, half-yearly", Day(2025, 3, 15), 6, 6, 9, 30,
       {{2024, 0, 1}, {2025, 2, 3}, {2026, 4, 5}}},
      {"first payment on the year-end", Day(2024, 6, 30), 3, 1, 6, 30, {{2023, 0, 0}, {2024, 1, 2}}},
      {"29 February year-end in common years", Day(2025, 2, 28), 13, 1, 2, 29,
       {{2024, 0, 0}, {2025, 1, 12}}},
      {"payments two years apart", Day(2024, 1, 1), 3, 24, 6, 30,
       {{2023, 0, 0}, {2025, 1, 1}, {2027, 2, 2}}},
      // A period that starts on 1 January is named for that year.
      {"December year-end, November start", Day(2024, 11, 1), 14, 1, 12, 31,
       {{2024, 0, 1}, {2025, 2, 13}}},
      {"December year-end, no day chosen", Day(2025, 1, 15), 13, 1, 12, 0, {{2025, 0, 11}, {2026, 12, 12}}},
      {"first payment on 31 December", Day(2024, 12, 31), 2, 1, 12, 31, {{2024, 0, 0}, {2025, 1, 1}}},
      {"December year-end, payments two years apart", Day(2024, 6, 1), 3, 24, 12, 31,
       {{2024, 0, 0}, {2026, 1, 1}, {2028, 2, 2}}},
  };
  for (const auto& c : cases) {
    std::vector<Span> spans;
    for (const auto& g : GroupRowsByYear(MonthlyRows(c.first, c.count, c.stepMonths), c.fiscalMonth,
                                         c.fiscalDay))
      spans.push_back({g.label, g.firstRow, g.lastRow});
    EXPECT_EQ(spans, c.expected) << c.name;
  }
}

TEST_F(AnnualTotalsTest, PeriodSetUpFollowsTheFirstPayment) {
  const TotalsPeriods march(Day(2024, 3, 1), 6, 30);
  EXPECT_EQ(march.Label(), 2023);
  EXPECT_EQ(march.NextYearEnd(), Day(2024, 6, 30));
  const TotalsPeriods september(Day(2024, 9, 1), 6, 30);
  EXPECT_EQ(september.Label(), 2024);
  EXPECT_EQ(september.NextYearEnd(), Day(2025, 6, 30));
  const TotalsPeriods december(Day(2024, 11, 1), 12, 31);
  EXPECT_EQ(december.Label(), 2024);
  EXPECT_EQ(december.NextYearEnd(), Day(2024, 12, 31));
  // No day chosen: the month's last day.
  EXPECT_EQ(TotalsPeriods(Day(2024, 1, 1), 2, 0).NextYearEnd(), Day(2024, 2, 29));
  EXPECT_FALSE(TotalsPeriods(Day(2024, 1, 1), 0, 0).Fiscal());
}

TEST_F(AnnualTotalsTest, SumsAreTheRowTextsToTheCent) {
  auto rows = MonthlyRows(Day(2024, 1, 1), 3);
  rows[0][ColPayment] = "1,234.56";
  rows[1][ColPayment] = "0.01";
  rows[2][ColEscrow] = "12.30";
  rows[2][ColBalance] = "2,500.05";
  const auto groups = GroupRowsByYear(rows, 0, 0);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].sums.payment, 13345700);
  EXPECT_EQ(groups[0].sums.interest, 3 * 100100);
  EXPECT_EQ(groups[0].sums.principal, 3 * 899900);
  EXPECT_EQ(groups[0].sums.escrow, 123000);
  EXPECT_EQ(groups[0].balance, 25000500);
  EXPECT_TRUE(GroupRowsByYear({}, 0, 0).empty());
}

// A row that carries interest on to the next payment shows either the
// interest its payment paid (a payment inserted paying less than accrued, or
// none of it) or the interest that accrued to it (a payment whose difference
// was carried forward). Either way its interest paid is what its payment paid
// beyond principal and escrows, and counts once in the totals.
TEST_F(AnnualTotalsTest, InterestPaidIsWhatThePaymentPaidOfIt) {
  const struct {
    const char* kind;
    const char *payment, *interest, *principal, *carried, *paid;
  } cases[] = {
      {"carries nothing", "100.00", "10.01", "89.99", "0", "10.01"},
      {"inserted paying 100.00 of 250.00", "1,000.00", "100.00", "900.00", "150.00", "100.00"},
      {"inserted paying none of 250.00", "900.00", "0.00", "900.00", "250.00", "0.00"},
      {"20.00 received of 39.13, carried forward", "20.00", "39.13", "0.00", "19.13", "20.00"},
      {"none received of 500.00, carried forward", "0.00", "500.00", "0.00", "500.00", "0.00"},
      {"50.00 received of 43.75, carried forward", "50.00", "43.75", "0.00", "-6.25", "50.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Row row = MakeRow(Day(2024, 1, 15), c.payment, c.interest, c.principal, "10,000.00");
    row[ColNoIntPaid] = c.carried;
    EXPECT_EQ(RowInterestPaid(row), RowAmount(c.paid));
    AmountSums sums;
    AddRowAmounts(sums, row);
    EXPECT_EQ(sums.payment, sums.interest + sums.principal + sums.escrow + sums.other);
  }
}

TEST_F(AnnualTotalsTest, AmountsReadOnTheLocaleSeparators) {
  LocaleSetup(CommaLocale());
  EXPECT_EQ(RowAmount("1.234,56"), 12345600);
  EXPECT_EQ(RowAmount("0,50"), 5000);
  EXPECT_EQ(RowAmount(""), 0);
}

}  // namespace
