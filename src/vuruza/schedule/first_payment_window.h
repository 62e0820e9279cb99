#pragma once
// "  Options for first payment modification": a new date for the first payment
// of a 360/360 schedule asks how many odd days the first period carries and
// whether the later payments follow the new date.
#include <optional>

#include "apply_grid_cell_edit.h"

// Builds the window WindowFirstPaymentMod centred on the main window, showing
// the contract date, row SelectedRow's date, EngineState::OddDays and the cell
// editor's new date, with `offeredOddDays` in the field of the new odd days,
// and runs it over the cell editor when one is open, which waits disabled.
// On return FormParam is ModeOkay or ModeCancel (Cancel, the close box, or a
// window that could not be made); the window is hidden but open with the
// user's choices, for the caller to read and close. Always 0.
int FirstPymtModWindow(int offeredOddDays);

// The cell editor's way to the dialog: runs it over the disabled editor,
// offering the odd days the new date implies, reads the choices and closes
// the window. Nothing after Cancel or the close box.
std::optional<FirstPaymentChoice> RunFirstPaymentDialog(int impliedOddDays);
