#pragma once
// What is being typed counts before a command looks at the loan: Save, Save
// As and every command that asks about unsaved changes first end the edit of
// the control that has the focus, as leaving it would. While a field is being
// typed or a list chosen from, Save is offered as soon as its value differs
// from what it held when it got the focus.

// Runs the leaving checks of the main window's focused control now, then gives
// it the focus back (it takes a new snapshot); then those of a field left with
// its typed value unchecked (field_protocol.h, KeepEditOpen), which is given
// the focus for them as the user left it. False when a control refused what it
// holds: the user has been told, the focus is back in it, and the command is
// not to go on. True when there was nothing to check.
bool EndFocusedEdit();

// For the commands that throw the loan on screen away unless the user saves it
// first (New, Open): the focused control is left without the checks that must
// never stand in the way of clearing the form; a value typed into it counts as
// a change and its edit stays open, for a save the question offers to check it
// and for its next focus to go on with it.
void LeaveEditForClearing();

// From now on the fields and lists saved with a loan keep Session.EditPending:
// set while the focused one's text (or chosen item) differs from what it held
// when it got the focus.
// Called once the main window's handlers are bound.
void FollowTypedEdits();
