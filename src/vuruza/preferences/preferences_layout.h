#pragma once
// The controls of the preferences window: the section tree on the left, one
// container of controls per tree item on the right, the button row and the
// status bar, at their design places scaled by ScaleX and ScaleY.
#include <QColor>

#include "gadget_colours.h"

class QWidget;

inline constexpr int kPrefsClientWidth = 565;
inline constexpr int kPrefsClientHeight = 367;
inline constexpr int kPrefsTreeItems = 14;

// Builds every control into the window in creation order (which is also the
// Tab order), with the states they have before the window is filled. The four
// buttons get their tool tips when `toolTips` is set.
void BuildPreferencesControls(QWidget& window, bool toolTips);
// The controls of the containers 577 to 583 and of 584 to 590.
void BuildStartupSections(QWidget& window);
void BuildReportSections(QWidget& window);
// A container for tree item `item` with its frame; later controls go into it.
QWidget* MakeSection(QWidget& window, int item, int frameId, const char* caption);
