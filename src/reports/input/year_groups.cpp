#include "year_groups.h"

#include <cstddef>
#include <string>

#include "date64.h"
#include "date_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "text_scan.h"

Currency64 RowAmount(std::string_view text) { return TextToCurrency(StripThousands(text)); }

std::string AmountText(Currency64 amount) {
  return std::string(textkit::Trim(FormatCurrencyAmount(amount, 2, 0)));
}

std::vector<std::string> RateChangeNotices(const std::vector<AmortizationGrid::Row>& rows) {
  std::vector<std::string> notices;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (ValLocale(StripThousands(rows[i][ColRate])) != ValLocale(StripThousands(rows[i - 1][ColRate])))
      notices.push_back("** Rate changed to " + rows[i][ColRate] + "% for " + rows[i][ColDate] +
                        " payment period **");
  return notices;
}

Currency64 RowInterestPaid(const AmortizationGrid::Row& row) {
  const Currency64 interest = RowAmount(row[ColInterest]);
  const Currency64 carried = RowAmount(row[ColNoIntPaid]);
  if (carried == 0) return interest;
  // A payment inserted paying less interest than accrued, or none, shows what
  // it paid, and its figures add up without what it carries on; a payment
  // whose difference was carried forward shows the interest that accrued to
  // it, what it carries on included.
  const Currency64 rest = RowAmount(row[ColPrincipal]) + RowAmount(row[ColEscrow]) + RowAmount(row[ColOther]);
  return RowAmount(row[ColPayment]) == interest + rest ? interest : interest - carried;
}

void AddRowAmounts(AmountSums& sums, const AmortizationGrid::Row& row) {
  sums.payment += RowAmount(row[ColPayment]);
  sums.interest += RowInterestPaid(row);
  sums.principal += RowAmount(row[ColPrincipal]);
  sums.escrow += RowAmount(row[ColEscrow]);
  sums.other += RowAmount(row[ColOther]);
}

std::vector<YearGroup> GroupRowsByYear(const std::vector<AmortizationGrid::Row>& rows,
                                       int fiscalMonth, int fiscalDay) {
  std::vector<YearGroup> groups;
  if (rows.empty()) return groups;
  const int n = static_cast<int>(rows.size());
  Date64 current = TextToDate(rows[0][ColDate], UserDateMask);
  TotalsPeriods periods(current, fiscalMonth, fiscalDay);
  YearGroup group;
  group.label = periods.Label();
  for (int i = 0; i < n; ++i) {
    AddRowAmounts(group.sums, rows[i]);
    group.balance = RowAmount(rows[i][ColBalance]);
    group.lastRow = i;
    if (i + 1 == n) break;
    const Date64 next = TextToDate(rows[i + 1][ColDate], UserDateMask);
    if (periods.Closes(current, next)) {
      groups.push_back(group);
      periods.Advance(next);
      group = YearGroup{};
      group.label = periods.Label();
      group.firstRow = i + 1;
    }
    current = next;
  }
  groups.push_back(group);
  return groups;
}
