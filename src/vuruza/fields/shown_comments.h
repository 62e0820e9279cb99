#pragma once
// The report tab's five comment lines and Bold toggles show an edited copy of
// the loan's comments (Session.ScheduleComments). "Save changes to Comments"
// takes the copy in, and so does every save of the loan, so that the data file
// holds the comments as the user sees them.

// "Save changes to Comments" and "Cancel changes to Comments" together: enabled
// while the lines on screen may differ from the loan's comments.
void EnableCommentButtons(bool enabled);

enum class CommentsTaken { Unchanged, Changed, Refused };

// Takes each line on screen, as one line without blanks at its ends, and its
// toggle into the loan's comments; the two inclusion boxes are enabled while a
// line has text (their ticks stay as they are) and the comment buttons are
// disabled. Changed when a line's text or boldness differs from what the loan
// held.
// Refused, taking nothing, when a line holds a character the data file cannot:
// the user has been told which, and that line has the focus.
CommentsTaken TakeShownComments();
