#pragma once
// What the calculators tab's handlers share: the focus bookkeeping of every
// control, and the shell's part in the loan calculator's commands.
#include "event_binding.h"
#include "loan_calculator.h"

// The control becomes the last one used and its help sentence shows in the
// status bar. Returns the pass-through value.
int NoteCalculatorFocus(int gadget, const char* help);

// The tab panel and the Save As command of the main window.
CalculatorShell MainWindowCalculatorShell();
