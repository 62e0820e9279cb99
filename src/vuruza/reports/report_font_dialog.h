#pragma once
// The font dialog the report font is chosen in, from the preferences and from
// the report preview.
#include <QFont>
#include <QWidget>

#include <optional>

class QWidget;

// The platform's font dialog over `owner`, starting at `initial`: at the face
// the system draws it in when it lacks that face, and at the style of the
// face that draws it (bold, italic, both or neither), however the face names
// that style; the font chosen, or nothing when the user cancelled. A face left as it
// opened is `initial`'s own name. Its size is whole points: where
// the dialog is the toolkit's own, a decimal point typed into the size is
// refused there and then with a message, as a number field refuses what it
// cannot hold, so that 10.5 never turns unseen into 105 points.
std::optional<QFont> AskForReportFont(QWidget* owner, const QFont& initial);
