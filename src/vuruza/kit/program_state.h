#pragma once
// The values the main program's procedures share: the mode and parameter text,
// the flags that steer the handlers, the tab state and the layout scale. All of
// them live for the whole run and are touched only by the user-interface thread.
#include <string>

#include "engine_state.h"
#include "program_modes.h"
#include "workbench.h"

// The tabs of the main window's tab panel.
enum MainTab : int { TabSchedule = 0, TabReport = 1, TabCalculators = 2, TabBorrower = 3 };

// Flags and values the engine shares with the shell: ProgramState holds the
// handler flags, SessionState the loan on screen with FormParam, DataModified,
// CurrentTab, PendingTab and ReportStyleOption.
extern ProgramState Program;
extern SessionState Session;

extern bool QuitRequested;  // the main loop ends after the current event

// The program folder's preferences file, Data/Deviru.daz, set once at start-up.
extern std::string PrefsIniPath;
// The settings-store key of this major version ("Vantorel10"), set once at start-up.
extern std::string RegistryKeyName;
// The window changed size while the report tab was hidden: its options must be placed again.
extern bool ReportTabLayoutPending;

// The main window's inner size chosen at start-up (790 x 564 at 96 dots per
// inch), and the layout scales derived from it, never below 1.0.
extern int MainWindowWidth;
extern int MainWindowHeight;
extern double ScaleX;
extern double ScaleY;
// ScaleX and ScaleY from the inner size; each at least 1.0.
void SetLayoutScale(int mainWindowWidth, int mainWindowHeight);

// True when a main-window handler must leave the event alone at once: the
// program is filling controls itself, or a file or dialog is being loaded.
inline bool HandlerGuard() { return Program.SuppressEvents || Session.FormParam == FormParamValue::ModeOpen; }
