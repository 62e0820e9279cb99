#pragma once
// The schedule list: one row per payment, nine columns of which the first is a
// hidden key column; what the columns hold belongs to the schedule engine.
#include "design_geometry.h"

class GadgetBuilder;
class QTableWidget;

constexpr int kScheduleColumns = 9;

QTableWidget* BuildScheduleList(GadgetBuilder& make, Design at);
// Shares the list's width out among columns 1 to 7 by fixed fractions; column 8
// takes what is left, so the columns fill the width less the scroll bar. A
// column is never narrower than its widest text (the list then scrolls
// sideways), as measured when the list's rows or font last changed; the list
// measures and does this again then.
void SetScheduleColumnWidths(QTableWidget* list);
