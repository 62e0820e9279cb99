#pragma once
// Small schedules for the report tests: rows with due dates a step apart and
// fixed amounts, in the texts the list shows under the current locale.
#include <string>
#include <vector>

#include "date64.h"
#include "date_text.h"
#include "locale_settings.h"
#include "schedule_grid.h"

namespace reporttest {

using Row = AmortizationGrid::Row;

inline Row MakeRow(Date64 due, const std::string& payment, const std::string& interest,
                   const std::string& principal, const std::string& balance) {
  Row row{};
  row[ColDate] = DateToText(due, UserDateMask);
  row[ColRate] = "6.000";
  row[ColPayment] = payment;
  row[ColInterest] = interest;
  row[ColPrincipal] = principal;
  row[ColEscrow] = "0.00";
  row[ColOther] = "0.00";
  row[ColBalance] = balance;
  row[ColNoIntPaid] = "0";
  return row;
}

// `count` rows from `first`, `stepMonths` apart, each paying 100.00 of which
// 10.01 is interest.
inline std::vector<Row> MonthlyRows(Date64 first, int count, int stepMonths = 1) {
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(MakeRow(AddToDate(first, DateUnitMonths, i * stepMonths), "100.00", "10.01",
                           "89.99", "1,000.00"));
  return rows;
}

}  // namespace reporttest
