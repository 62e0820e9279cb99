#pragma once
// The schedule edit the main window hands the recalculation: the typed value
// and the carry-forward choices of the command under way. One for the whole
// run, shared by the cell editor, the payment dialogs and the schedule buttons;
// each command sets what it hands on, and the loan itself is the engine's.
#include "schedule_edit.h"

ScheduleEdit& CurrentScheduleEdit();
