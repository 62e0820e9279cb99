#pragma once
// The programs' help book: a zip archive of HTML topic pages and the text file
// wtPopups.txt of short pop-up texts, each introduced by a line ".topic N".
// Topics show in one small help window; pop-ups show as tool tips.
#include <QPoint>

#include <optional>
#include <string>

class QTextBrowser;

inline constexpr const char* kHelpPopupsEntry = "wtPopups.txt";

// The bytes of one entry (names compared without regard to letter case);
// nothing when the book or the entry cannot be read.
std::optional<std::string> ReadHelpBookEntry(const std::string& bookPath, const std::string& entry);

// Shows the topic page in the help window, opening or raising it; links lead to
// the book's other pages, its Back and Forward buttons (and Alt+Left, Alt+Right)
// through the pages seen, Escape closes it. It opens beside the window that is
// active then. When the book lacks the page the window says so.
// True when the page was found.
bool ShowHelpTopic(const std::string& bookPath, const std::string& topic);

// The text after ".topic N" up to the next ".topic" line, trimmed; "" when none.
std::string PopupTopicText(const std::string& popups, int topic);
// Shows pop-up `topic` as a tool tip at the screen position; it goes at the
// next click or key, and that key does nothing else. False when the book holds
// no such text.
bool ShowHelpPopup(const std::string& bookPath, int topic, const QPoint& at);
// Ends the pop-up at once, if one shows.
void EndHelpPopup();

// The help window's browser while the window exists.
QTextBrowser* HelpBrowser();
