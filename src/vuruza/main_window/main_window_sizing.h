#pragma once
// How the main window's controls follow its size: the anchoring rules, the
// schedule list's column widths, the report tab's dependent positions and the
// smallest size the window may take.
#include "event_binding.h"

// Once, while the window still has its created size, which is the reference of
// every distance and ratio.
void SetMainResizeRules();
// After every size change: the file-name field against the list's right edge,
// the list's columns, the selected row kept in view and the report tab's layout.
void SizeScheduleColumns();
// The style options 7 pixels under their pictures, the print-format options in
// their frame and the fiscal-year combos beside their option.
void PlaceReportTab();
// The outer size the window may not go below: 796 x 596 scaled, halves to even.
int MinimumOuterWidth();
int MinimumOuterHeight();
// The main window's size-limits event: the window may not become smaller than that.
int OnMainWindowSizing(EventRecord& event);
