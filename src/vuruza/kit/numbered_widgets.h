#pragma once
// Small actions on a window or control found by its number; a number without a
// widget reads as unchecked and closing it does nothing.
#include <QAbstractButton>
#include <QWidget>

#include "gadget_registry.h"

// A check box ticked or an option selected.
inline bool GadgetChecked(int gadget) {
  auto* button = qobject_cast<QAbstractButton*>(GadgetWidget(gadget));
  return button && button->isChecked();
}

inline void CloseNumberedWindow(int window) {
  if (QWidget* widget = WindowWidget(window)) widget->close();
}
