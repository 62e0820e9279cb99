#pragma once
// The header-text editor's controls, made and numbered on its window.
#include <string>

class QWidget;

// Every control of the window, with the four blocks' toolbars (centre pressed)
// and `fontReminder` as the note at its foot. Save starts disabled.
void BuildHeaderEditor(QWidget& window, const std::string& fontReminder);
