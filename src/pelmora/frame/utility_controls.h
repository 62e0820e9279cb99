#pragma once
// The utility's controls by number, as the widgets they are, and the texts
// handlers read and write.
#include <QLineEdit>
#include <QWidget>

#include <string>

#include "file_name_items.h"
#include "gadget_registry.h"
#include "utility_window.h"

template <typename Widget>
Widget* Gadget(int id) {
  return qobject_cast<Widget*>(GadgetWidget(id));
}

// A field keeps the bytes of the path it was given while it shows it: a path
// from the folder listing keeps its bytes, whatever they are; a path the user
// typed or changed is the UTF-8 of what the field shows.
inline std::string FieldText(int id) {
  auto* field = Gadget<QLineEdit>(id);
  return field ? ShownBytes(field, field->text()) : "";
}

inline void SetFieldText(int id, const std::string& text) {
  auto* field = Gadget<QLineEdit>(id);
  if (!field) return;
  KeepShownBytes(field, text);
  field->setText(FileNameText(text));
}

inline void EnableGadget(int id, bool enabled) {
  if (QWidget* widget = GadgetWidget(id)) widget->setEnabled(enabled);
}
