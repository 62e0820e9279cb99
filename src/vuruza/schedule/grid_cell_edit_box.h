#pragma once
// The small editor that opens over a cell of the schedule list: a value field,
// "Apply to all subsequent payments", OK and Cancel.

// Opens the editor WindowCellEdit with its left edge at list column `column`
// (1 to 7) of list row `row`, just below the pointer's screen line `pointerY`,
// and runs it until the value is applied or given up. The main window is
// disabled meanwhile; the cell shows black on yellow while it is edited. The
// editor closes before this returns; clearing the list under it, or closing
// the program, closes it first without applying the value. Always 0.
int GridCellEditBox(int row, int column, int pointerY);
