#pragma once
// schedule-check's --insert DATE=AMOUNT and --delete ROW: a payment inserted
// through the insert window's rules as a user fills it in, or deleted as
// "Delete Payment" answered Yes deletes it.
#include <optional>
#include <string>

#include "schedule_edit.h"
#include "workbench.h"

struct InsertCommand {
  std::string date;    // typed into the date field
  std::string amount;  // typed into the payment field, or the principal field when that is the one open
  // Typed into the interest-paid field last, when given: DATE=AMOUNT/INTEREST.
  std::optional<std::string> interest = std::nullopt;
};
// Nothing for text without "=" or with an empty date.
std::optional<InsertCommand> ParseInsertCommand(const std::string& argument);

// Like RunCellEditCommand: "" when done, kCellEditRefused after a message that
// refused a step or stopped its recalculation, otherwise why the command
// cannot run at all.
// The payment goes before the selected row of the list (the first one when none).
std::string RunInsertCommand(Workbench& bench, ScheduleEdit& edit, const InsertCommand& command);
// `row` counts from 1.
std::string RunDeleteCommand(Workbench& bench, ScheduleEdit& edit, int row);
