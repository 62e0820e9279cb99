#pragma once
// The five comment lines of the report tab (CommentEditorOf and BoldToggleOf
// of ids.h), as the comment handlers and the header boxes reach them.
#include <string>

#include "ids.h"

// The line on screen: its text, its toggle pressed for `bold`, the editor in
// Arial 8 bold or Arial 8 to match. An empty line's toggle is released and
// disabled; a line with text has it enabled.
void ShowCommentLine(int line, const std::string& text, bool bold);

// From now on text pasted or dropped into a line goes in as typed text does.
// Called once the main window's handlers are bound.
void TakeCommentLinePastes();
