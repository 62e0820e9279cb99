#pragma once
// The schedule as an editing command found it, so that a recalculation that
// cannot go on leaves it exactly so: the grid, the list that mirrors it, the
// first-payment fields an edit may move, and the modified marks.
#include <string>

#include "schedule_grid.h"
#include "workbench.h"

struct ScheduleSnapshot {
  AmortizationGrid grid;
  int listRows = 0;
  std::string firstPaymentDate;
  std::string oddDays;
  std::string caption;
  bool gridModified = false;
  bool saveModifiedSchedule = false;
  bool dataModified = false;
  int selectedRow = 0;
};

ScheduleSnapshot TakeScheduleSnapshot(const Workbench& bench);

// Puts the schedule, its list (in the colours of each row's status), the
// fields and the marks back as `snapshot` holds them, and selects its row.
void RestoreScheduleSnapshot(Workbench& bench, const ScheduleSnapshot& snapshot);
