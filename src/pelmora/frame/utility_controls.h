#pragma once
// The utility's controls by number, as the widgets they are, and the texts
// handlers read and write.
#include <QLineEdit>
#include <QWidget>

#include <string>

#include "file_name_items.h"
#include "file_question.h"
#include "gadget_registry.h"
#include "utf8_check.h"
#include "utility_window.h"

template <typename Widget>
Widget* Gadget(int id) {
  return qobject_cast<Widget*>(GadgetWidget(id));
}

// A field keeps the bytes of the path it was given while it shows it: a path
// from the folder listing keeps its bytes, whatever they are. A path the user
// typed or changed is what the field shows, where a folder or file whose name
// is not UTF-8 is typed as the characters it shows as (an archive name changed
// in a folder copied from Windows stays in that folder).
inline std::string FieldText(int id) {
  auto* field = Gadget<QLineEdit>(id);
  if (!field) return "";
  const std::string shown = ShownBytes(field, field->text());
  return IsValidUtf8(shown) ? PathOnDisk(shown) : shown;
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
