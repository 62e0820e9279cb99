#pragma once
// The File menu's New, Open, Save and Save As. They work on the loan through
// the workbench's ports and call each other for the save that a question offers.
#include "workbench.h"

// Set by the "Clear &Values" action when its unsaved-changes question kept the
// form (answered Yes or Cancel); Open clears it before its click and reads it after.
extern bool ClearCancelled;
// Set by New while its click on "Clear &Values" is on the way: that click is a
// command, even when no field took the skip flag New set before it.
extern bool ClearClickFromNew;

// Both first leave the field being typed as "Clear Values" does: unchecked,
// what it holds counting as a change (end_field_edit.h).
// Empties the form through "Clear &Values", which asks about unsaved changes itself.
void NewCommand(Workbench& bench);
// Offers to save first, empties the form, asks for a data file and loads it; a
// file without a saved schedule is calculated once.
void OpenCommand(Workbench& bench);
// Both saves first end the edit of the focused control and take the comment
// lines on screen into the loan's comments (shown_comments.h), so that the file
// holds the loan as it is shown; a refusal of either stops the save.
// Writes the current data file; without one, Save As.
void SaveCommand(Workbench& bench);
// Asks for a name until one passes the rules of save_as_name.h, then writes the
// file. A file of that name is replaced only once the new one is written.
void SaveAsCommand(Workbench& bench);
