#pragma once
// The "Program Preferences (defaults)" window: its state, its ports and the two
// handlers of its own (the section tree and the Help button).
#include <string>

#include "event_binding.h"
#include "form.h"
#include "ui.h"

// The modal window, started from the menu. It uses DataModified as its own
// changed flag and may change every preference value. Returns with its window
// hidden for the caller to close. Always 0.
int PreferencesWindow();

// 1 ends the window's loop; Save and Cancel set it.
extern int PrefsWindowDone;
// The section container shown now, 577 to 590.
extern int PrefsShownSection;

// The window's controls, and message boxes and cursor over the window.
Form& PrefsForm();
Ui& PrefsUi();
// Field 0 of the window's status bar.
void ShowPrefsHelp(const std::string& text);
// Selects tree item `item`, which shows its section as a user's choice would.
void SelectPrefsSection(int item);
// Sets PrefsWindowDone and, when it is 1, ends the loop after the current event.
void SetPrefsWindowDone(int done);
// The folder tree shows the folder the path label names.
void ShowFolderInTree(const std::string& folder);

// Tree 576, events 4 and 19.
int OnPrefsTreeChanged(EventRecord& event);
// Button 704, events 4, 29 and 26.
int OnPrefsHelp(EventRecord& event);
