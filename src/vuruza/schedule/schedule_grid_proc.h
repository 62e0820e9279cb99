#pragma once
// The schedule list's own handling of clicks on its cells: a right click opens
// the in-place editor over the cell when its column and row may be edited.
#include "event_binding.h"

class QTableWidget;

// Bound to the list for the mouse-button-down event: a right click on a cell
// selects its row and then, by the cell, explains why it cannot be edited,
// asks first, opens the cell editor or hands an interest-only payment to its
// dialog. Other buttons, and clicks beside the cells, pass through.
int ScheduleGridWndProc(EventRecord& event);

// The start-up's part: the list's right clicks go to ScheduleGridWndProc and
// its columns 1 to 8 are right-aligned.
void SubclassScheduleList();

// Aligns one column of a list, its title and every cell: format 0 left, 1
// right, 2 centred. Always 0.
int SetGridColumnFormat(QTableWidget* list, int column, int format);
