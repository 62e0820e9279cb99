#pragma once
// The schedule's rows gathered into the years of the annual totals rows.
#include <string>
#include <string_view>
#include <vector>

#include "annual_totals.h"
#include "currency64.h"
#include "schedule_grid.h"

struct YearGroup {
  int label = 0;           // the year that names the row
  int firstRow = 0;        // 0-based, inclusive
  int lastRow = 0;
  AmountSums sums;
  Currency64 balance = 0;  // the balance after the group's last payment
};

// Amount text as the list shows it ("1,234.56" / "1.234,56") as Currency64;
// 0 for text that is no number.
Currency64 RowAmount(std::string_view text);

// Groups by the periods of `TotalsPeriods`, read from the rows' due dates in
// the user's date mask; fiscalMonth 0 gives calendar years. The first row's
// date starts the first period; no rows give no groups.
std::vector<YearGroup> GroupRowsByYear(const std::vector<AmortizationGrid::Row>& rows,
                                       int fiscalMonth, int fiscalDay);

// Currency64 as "1,234.56" on the locale's separators, without symbol.
std::string AmountText(Currency64 amount);

// "** Rate changed to 7.5000% for 06/20/2014 payment period **" for every row
// whose rate differs from the row before.
std::vector<std::string> RateChangeNotices(const std::vector<AmortizationGrid::Row>& rows);

// The interest a row's payment paid, without what it carries on to the next
// payment (whether its interest column shows that or not), so that interest
// left unpaid counts where a later payment pays it and an overage (carried
// below zero) where it was paid.
Currency64 RowInterestPaid(const AmortizationGrid::Row& row);

// Adds a row's payment, interest paid, principal, insurance/taxes and other
// amounts: the payments are the sum of the rest.
void AddRowAmounts(AmountSums& sums, const AmortizationGrid::Row& row);
