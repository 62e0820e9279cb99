#pragma once
// The default comments editor, opened over a disabled preferences window.

// Takes the five lines in FormParam (text, bold flag and "~" each) and leaves
// ModeSave when they are to be taken from its fields. Returns with its window
// hidden for the caller to close. Always 0.
int DefaultCommentsWindow();
