#pragma once
// A text the window only shows, in a box where every character of it can be
// seen: it wraps at word boundaries, a word too long for a line (a path) at
// any character, and a text too long for the box scrolls. The box takes no
// focus and no typing, and has the window's background.
#include <QFont>
#include <QPlainTextEdit>
#include <QRect>
#include <QWidget>

// Placed at `at` in `parent` and reachable by the number `id`.
QPlainTextEdit* ShownTextBox(QWidget* parent, int id, QRect at, const QFont& font);
