#pragma once
// The modified schedule a data file holds: its rows are read in one pass of
// the section, and listed in their colours once the loan's terms are in place.
#include <string>

#include "ini_snapshot.h"
#include "schedule_grid.h"
#include "workbench.h"

struct SavedRows {
  int saved = 0;            // 1 when gsave reads as a number other than 0, or is damaged beside rows
  // A row without a usable due date, or whose numbers do not fit its columns:
  // every saved row is dropped, and the loan's terms load without them.
  bool unreadable = false;
  AmortizationGrid grid;    // one empty row when no rows were read
  bool restored = false;    // the grid holds the saved rows
  // The first payment date the rows were calculated from, as the date field
  // shows it, where the file holds one apart from the loan's first payment
  // date; "" otherwise.
  std::string calculatedFirstPayment;
};

// The rows 0 to totp when gsave is 1 and totp 0 or more (0 only with row 0
// present), in one read of the section. A totp that cannot be read, rows past
// it, or a gsave other than "0" and "1" (blanks aside) beside rows, make the
// saved rows unreadable. The grid is sized by the rows the
// file holds rather than declared from totp, so a damaged totp cannot claim
// memory for rows that are not there. A first payment date of the
// calculation that is no date makes them unreadable too.
SavedRows ReadSavedRows(const IniSnapshot& file);

// Lists the rows of ScheduleGrid in the schedule list, coloured by their
// status; GridModified tells whether any carries a change.
void ShowSavedRows(Workbench& bench);
