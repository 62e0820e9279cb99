#pragma once
// The preferences window's field pop-ups: its table of topics, F1 on the
// focused control, and the window's answer to the click or key that closes a pop-up.
class QWidget;

// The window's 60 pairs in HelpIdTable (63 places, position 0 and the last unused).
void FillPrefsHelpTable();
// F1 in the window asks for the focused control's pop-up.
void InstallPrefsPopupHelp(QWidget& window);
// The table shrinks to 2 empty places and the pop-up state is cleared.
void RemovePrefsPopupHelp();
// True, with the pop-up state cleared and PrefsWindowDone 0, when a close
// request or Cancel came while a pop-up was open or from the click that closed one.
bool PrefsPopupAbsorbsClose();
