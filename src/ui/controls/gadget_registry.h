#pragma once
// Windows and controls are addressed by small fixed numbers chosen by the program;
// windows and controls have number spaces of their own.
#include <QWidget>

void RegisterWindow(int windowId, QWidget* window);
void RegisterGadget(int gadgetId, QWidget* control);
// nullptr when nothing is registered under the number (or the widget is gone).
QWidget* WindowWidget(int windowId);
QWidget* GadgetWidget(int gadgetId);
// -1 when the widget carries no number.
int GadgetIdOf(const QWidget* control);
int WindowIdOf(const QWidget* window);
