#pragma once
// One-line texts in a width the design fixes, such as a status line's long
// hints: at the screen's font size some need more room than the line has, and
// a cut hint loses its point. Such a text is drawn a little smaller instead.
#include <QFont>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QString;

// The smallest size the program draws such a text in: below it nothing is read.
inline constexpr double kSmallestTextPoints = 6;

// `base`, or the largest smaller size down to kSmallestTextPoints at which
// `text` fits `room` pixels; kSmallestTextPoints when none does.
QFont FontToFit(const QFont& base, const QString& text, int room);

// The bar's messages from now on, each in the size that fits the bar.
void KeepMessagesWhole(QStatusBar& bar);
// The label's one-line text, in the size that fits its width as it changes.
void KeepTextWhole(QLabel& label);
// Gives such a label a new text, in the size that fits it.
void SetTextWhole(QLabel& label, const QString& text);
// Every choice of the list as its closed box shows it, in the size at which the
// longest fits the box, again whenever choices are added; a choice that does
// not fit one line even at the smallest size is shown on two (two_line_choice.h).
void KeepChoicesWhole(QComboBox& combo);
// The entry field's value, in the size that fits the field as it is typed or
// set and as the field changes its width; narrower than the font's own width
// where even the smallest size does not fit.
void KeepValueWhole(QLineEdit& field);
