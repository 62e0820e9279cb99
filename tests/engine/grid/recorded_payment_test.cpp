// Rows saved before the record of a payment was kept beside them get it from
// their status and figures as they are opened: an interest-only payment whose
// amount was changed, on a row whose rate was adjusted too, and every cent
// amount exactly as the row shows it.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "colours.h"
#include "locale_settings.h"
#include "recorded_payment.h"
#include "schedule_grid.h"
#include "test_locales.h"

namespace {

using Kind = RecordedPayment::Kind;

struct SavedRow {
  int status;
  Colour colour;
  const char* payment;
  const char* interest;
  const char* carried;
  RecordedPayment recorded;  // what the row is to hold afterwards
};

AmortizationGrid GridOf(const SavedRow* rows, int count) {
  AmortizationGrid grid;
  grid.Reset(count);
  for (int r = 0; r < count; ++r) {
    grid[r][ColPayment] = rows[r].payment;
    grid[r][ColInterest] = rows[r].interest;
    grid[r][ColNoIntPaid] = rows[r].carried;
    grid[r][ColStatus] = rows[r].status ? StatusText(rows[r].status, rows[r].colour) : "0,0";
  }
  return grid;
}

// Four interest-only payments, one payment inserted among them.
TEST(RecordFromFigures, TellsEachKindOfRowByItsStatusAndFigures) {
  LocaleSetup(DotLocale());
  const SavedRow rows[] = {
      // received to the principal
      {ColPayment + 1, ColourEdited, "400.00", "291.67", "0", {Kind::Received, 40000}},
      // its rate adjusted, then received short and carried forward
      {StatusRateAdjusted + ColPayment + 1, ColourEdited, "100.00", "100.00", "191.67", {Kind::InterestPaid, 10000}},
      // its rate adjusted, then received to the principal
      {StatusRateAdjusted + ColPayment + 1, ColourEdited, "1,350.00", "291.67", "0", {Kind::Received, 135000}},
      // inserted, paying 5.00 of its interest
      {StatusInserted, ColourInserted, "1,000.00", "5.00", "12.34", {Kind::InterestPaid, 500}},
      // its rate adjusted only
      {StatusRateAdjusted, ColourRateAdjusted, "291.67", "291.67", "0", {}},
      // no longer interest only: a payment typed is no amount received
      {ColPayment + 1, ColourEdited, "700.00", "291.67", "0", {}},
      {0, 0, "599.55", "500.00", "0", {}},
  };
  AmortizationGrid grid = GridOf(rows, std::size(rows));
  RecordFromFigures(grid, 4);
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r)
    EXPECT_EQ(RecordedOf(grid[r]), rows[r].recorded) << "row " << r;

  // A record the row holds already stays what it is.
  Record(grid[0], {Kind::Received, 1});
  RecordFromFigures(grid, 4);
  EXPECT_EQ(RecordedOf(grid[0]), (RecordedPayment{Kind::Received, 1}));
}

// Every cent amount below 1,000.00 is recorded as the hundredths it shows,
// received to the principal or carried forward.
TEST(RecordFromFigures, RecordsEveryCentAmountAsShown) {
  LocaleSetup(DotLocale());
  int wrong = 0;
  for (long long cents = 0; cents < 100'000; ++cents) {
    char text[32];  // room for any value of the two directives
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    const SavedRow rows[] = {
        {ColPayment + 1, ColourEdited, text, "291.67", "0", {Kind::Received, cents}},
        {StatusRateAdjusted + ColPayment + 1, ColourEdited, text, text, "1.00", {Kind::InterestPaid, cents}},
    };
    for (const SavedRow& row : rows) {
      AmortizationGrid grid = GridOf(&row, 1);
      RecordFromFigures(grid, 1);
      if (RecordedOf(grid[0]) != row.recorded && ++wrong <= 5) ADD_FAILURE() << text << " status " << row.status;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
