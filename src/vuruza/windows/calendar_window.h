#pragma once
// The month calendar that opens below a date field when its button is pressed.

// Where the next calendar opens (screen coordinates of its top-left corner);
// the button that opens it sets them.
extern int PopupPosX;
extern int PopupPosY;

// Session.FormParam on entry: the owner ("InsPymt" for the insert-payment
// window, anything else the main window), "~", and the number of the date field
// whose date the calendar starts on (today when it holds none). The owner is
// disabled while the calendar runs. On return FormParam holds the chosen date
// in the user's date format, or "" when the user cancelled; the window is
// hidden, for the caller to close WindowCalendar. Always 0.
int CalendarWindow();
