#pragma once
// The converter's start-up: its locale settings, the display check, the main
// window and the start notice.
#include <QWidget>

// Everything up to the event loop. The shown main window, or nullptr when the
// user chose to end at the display question.
QWidget* StartConverter();
