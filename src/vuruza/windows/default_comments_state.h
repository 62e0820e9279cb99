#pragma once
// What the default comments window's procedures share while it runs: its
// controls by row, the editing state, and the steps that end the window.
#include <string>

#include "comment_rows.h"
#include "event_binding.h"
#include "ids.h"

// Row i (0-4): editor GadgetDefCommentText + i, toggle GadgetDefCommentBold + i.
GadgetId DefCommentEditor(int row);
GadgetId DefCommentToggle(int row);

// The rows the window was opened with: what a toggle is compared with.
extern CommentRows DefCommentRows;
extern int DefCommentsFocusGadget;
extern std::string DefCommentsOldText;
extern int DefCommentsOldBold;
extern int DefCommentsChanged;  // 1 once something differs; stays 1 until Cancel
extern int DefCommentsDone;     // 1 ends the window's loop

// The sentence in the window's status bar.
void ShowDefCommentsHelp(const std::string& text);
// Asks or tells over the window and gives it the activation back.
int AskOverDefComments(const std::string& text, const std::string& title, int flags);
// DefCommentsDone := 1 and the loop ends.
void EndDefComments();
// The row's editor in Arial 9, bold or not, and its toggle pressed to match.
void ShowRowBold(int row, bool bold);

int OnCommentEntry(EventRecord& event);
// Text pasted or dropped into a row goes in as typed text does.
void TakeDefaultCommentPastes();
int OnCommentBoldToggled(EventRecord& event);
int OnCommentsButton(EventRecord& event);
