#pragma once
// A text the window only shows, in a box where every character of it can be
// seen: it wraps at blanks, a word too long for a line (a path) at any
// character, and a text too long for the box scrolls. The box takes no focus
// and no typing, and has the window's background.
#include <QFont>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QWidget>

// Placed at `at` in `parent` and reachable by the number `id`.
QPlainTextEdit* ShownTextBox(QWidget* parent, int id, QRect at, const QFont& font);

// Shows `text` in `box` (at its width) with the paths it names whole: the
// toolkit breaks a line after a path's first "/" when a quote or a blank
// comes before it, and after a hyphen in a name, which left a lone "'/" at a
// line's end. A path that fits a line goes whole to a line of its own; a
// longer one breaks after the name of one of its folders, and a name too long
// for a line where the line ends. The other words break as the toolkit breaks
// them.
void ShowText(QPlainTextEdit& box, const QString& text);

// The text `box` shows, as it was given to ShowText.
QString ShownText(const QPlainTextEdit& box);
