#pragma once
// The schedule edit the main window hands the recalculation: the typed value,
// the carry-forward choices and the texts of the last calculation. One for the
// whole run, shared by the cell editor, the payment dialogs and the schedule
// buttons.
#include "schedule_edit.h"

// The edit, its calculation texts brought up to date with the last "Calc Schedule".
ScheduleEdit& CurrentScheduleEdit();
