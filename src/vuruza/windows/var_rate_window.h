#pragma once
// "Options for Variable Rate loans": when the rate first adjusts, how often it
// adjusts after that, and the cap and largest change of a worst-case projection.

// Opens the window at PopupPosX, PopupPosY, filled from the engine's
// VarRateOpts, with the main window disabled, and runs it. On return FormParam
// is ModeOkay, ModeCancel or ModeError; the window is hidden but open, its fields
// holding the user's values, for the caller to read and close. Always 0.
int VarRateWindow();
