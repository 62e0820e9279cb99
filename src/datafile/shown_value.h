#pragma once
// A value of a data file as a message or the log names it: a character that
// does not print (a control character such as the Ctrl-Z end-of-file mark, a
// tab, a CR) would show as nothing, and the user be told of '' where the file
// holds something; each is named by its code instead ("<code 26>").
#include <string>
#include <string_view>

// The text with each control character (codes 0 to 31 and 127) as "<code N>";
// every other byte as it is, so that Windows-1252 and UTF-8 text alike keep
// their characters.
std::string ShownValue(std::string_view text);
