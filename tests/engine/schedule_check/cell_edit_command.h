#pragma once
// schedule-check's --edit ROW:COLUMN=TEXT[+]: one cell edit applied as the
// schedule's cell editor applies it when the user presses OK.
#include <optional>
#include <string>

#include "schedule_edit.h"
#include "workbench.h"

struct CellEditCommand {
  int row = 0;     // the payment number, 1 for the first row
  int column = 0;  // the list column, 1 to 8
  std::string text;
  bool applyToAll = false;  // a trailing "+"
  // A trailing "~": an interest-only payment's difference is carried to the
  // next scheduled interest payment instead of the principal balance.
  bool carryForward = false;
};

// Nothing for text of another shape or a column outside 1 to 8.
std::optional<CellEditCommand> ParseCellEditCommand(const std::string& argument);

inline const std::string kCellEditRefused = "refused";
// Right-clicks the cell, answers what the editor asks (a new first date on a
// 360/360 schedule answers the first-payment dialog with `firstPaymentOddDays`
// as the new odd days, which that answer spends, or as the dialog opens when
// there are none: with those the new date implies), types the text
// and presses OK. The payment of an interest-only row goes through that
// payment's dialog instead: the text is the amount received, its difference
// goes to the principal balance, and a trailing "+" ticks "Don't change
// remaining interest only payment amounts"; with a trailing "~" the
// difference is carried to the next scheduled interest payment. "" when applied or when the text
// equals the cell's (the editor then closes like Cancel); kCellEditRefused
// when the program refused with a message; otherwise why the edit cannot be
// made at all.
std::string RunCellEditCommand(Workbench& bench, ScheduleEdit& edit, const CellEditCommand& command,
                               std::optional<int>& firstPaymentOddDays);
// Every first-payment dialog answered as it opens.
std::string RunCellEditCommand(Workbench& bench, ScheduleEdit& edit, const CellEditCommand& command);
