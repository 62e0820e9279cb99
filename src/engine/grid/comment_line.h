#pragma once
// A comment line of the schedule's reports is one line of text: the data file
// keeps each in a single value, and the reports print it as one paragraph.
#include <string>
#include <string_view>

// The text with every line break (CR LF, a lone CR or LF, and the editor's
// paragraph and line separators U+2029 and U+2028) turned into one blank.
std::string OneLineComment(std::string_view text);

// The line as it is kept once left: one line, blanks and tabs off both ends.
std::string LeftCommentText(std::string_view text);
