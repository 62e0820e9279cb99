#pragma once
// Small steps on the main window that the commands, handlers and windows share.
// They find the main window by its number and do nothing while there is none.
#include <string>

class MainWindow;

// The status bar's field 0 between tasks.
inline constexpr const char* kIdleNotice = "Vantorel 10  -  loan amortization schedules, reports and coupons";

MainWindow* TheMainWindow();
// The variable-rate options window, when open, is closed.
void CloseVarRateWindow();
// The focus back to the last field used; when that is gone, tab 0 and the loan name.
void ReturnFocus();
void ShowIdleNotice();
// "wait" or "normal" on the main window.
void SetMainCursor(const std::string& shape);
// Enabled, raised and active.
void ActivateMainWindow();
// Shows a tab, and the tab state follows as when the user picks it.
void SelectTab(int tab);
