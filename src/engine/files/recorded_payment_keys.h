#pragma once
// The keys of the [grid] section that keep what the user recorded of a saved
// row's payment (recorded_payment.h) beside the row's own record, and the due
// date of a row that shows the date its payment was received on
// (interest_through.h).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ini_values.h"
#include "schedule_grid.h"

// One key and value for each row of `grid` up to `lastRow` that holds a record.
std::vector<std::pair<std::string, std::string>> RecordedPaymentKeys(const AmortizationGrid& grid, int lastRow);

// Whether a key of the section is one of these (of any row), whatever its case.
bool IsRecordedPaymentKey(std::string_view name);

// Gives each row of `grid` the record its key holds. False when a key names a
// row the grid does not hold, holds other than whole hundredths within the
// amounts a schedule holds (a due date: other than a date), or when a row has
// two: the saved rows are then in doubt, as for a record that cannot be read.
bool ReadRecordedPayments(const IniEntries& section, AmortizationGrid& grid);
