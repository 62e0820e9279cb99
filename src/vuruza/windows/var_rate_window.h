#pragma once
// "Options for Variable Rate loans": when the rate first adjusts, how often it
// adjusts after that, and the cap and largest change of a worst-case projection.

// Opens the window at PopupPosX, PopupPosY, filled from the engine's
// VarRateOpts, with the main window disabled, and runs it. On return FormParam
// is ModeOkay, ModeCancel or ModeError; the window is hidden but open, its fields
// holding the user's values, for the caller to read and close. Always 0.
int VarRateWindow();
// 1 when the entries may be accepted; 0 when the user chose to correct them
// (the focus is then in the field concerned).
int CheckVarRateEntries();
// The checks of a field as it gains (event 4) or loses (event 5) the focus, and
// the worst-case box's click (event 29). 0 after a refused entry, else 1.
int OnVarRateField(int gadget, int eventType);
