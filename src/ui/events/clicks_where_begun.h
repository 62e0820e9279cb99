#pragma once
// A click answers only the window it began on. A window that opens from a
// click (a question's answer, a command's dialog) comes up under the pointer,
// and the rest of that gesture would land on it unseen: the release of the
// press that opened it on its default button, the second click of a fast
// double-click in a file list, picking another file. So a window takes no
// release whose press it did not get while it was up, and no second click of a
// double-click whose first click it did not get (neither that press, nor the
// double-click, nor its release). This holds for every window the programs
// open, the toolkit's own dialogs among them, but not for popups (menus, a
// combo box's list), where a press that opens one and a release over its item
// choose that item.

// Installed once on the application; StartUiLayer does it.
void MakeClicksAnswerOnlyWhereBegun();
