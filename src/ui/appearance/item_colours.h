#pragma once
// Colours of single rows and cells of a table list (the schedule list and the
// preference previews). They are kept by row and column and follow the rows when
// rows are inserted or deleted; a deleted row takes its colours with it, and
// emptying the list forgets every colour of it, its own colours included.
#include "gadget_colours.h"

class QAbstractItemView;

// 1, or 0 when the number names no table list.
int ColorSetRow(int list, int row, ColorRef text, ColorRef back);
int ColorSetCellColor(int list, int row, int column, ColorRef text, ColorRef back);
// Always 0.
int ColorClearCell(int list, int row, int column);
// which: 1 text, 2 background. The cell's colour if set, else its row's;
// ColorTransparent when neither is set or which is neither 1 nor 2.
ColorRef ColorGetCell(int list, int row, int column, int which);

// Used by the gadget colours: starts following the list's rows (alternating
// backgrounds count as the list's item colours), and drops everything at the end.
void WatchListRows(QAbstractItemView* list);
void DropAllItemColours();
