#pragma once
// The utility's controls by number, as the widgets they are, and the texts
// handlers read and write.
#include <QLineEdit>
#include <QWidget>

#include <string>

#include "gadget_registry.h"
#include "utility_window.h"

template <typename Widget>
Widget* Gadget(int id) {
  return qobject_cast<Widget*>(GadgetWidget(id));
}

inline std::string FieldText(int id) {
  auto* field = Gadget<QLineEdit>(id);
  return field ? field->text().toStdString() : "";
}

inline void SetFieldText(int id, const std::string& text) {
  if (auto* field = Gadget<QLineEdit>(id)) field->setText(QString::fromStdString(text));
}

inline void EnableGadget(int id, bool enabled) {
  if (QWidget* widget = GadgetWidget(id)) widget->setEnabled(enabled);
}
