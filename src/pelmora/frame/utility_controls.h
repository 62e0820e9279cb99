#pragma once
// The utility's controls by number, as the widgets they are, and the texts
// handlers read and write.
#include <QByteArray>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <string>

#include "file_name_items.h"
#include "gadget_registry.h"
#include "utility_window.h"

template <typename Widget>
Widget* Gadget(int id) {
  return qobject_cast<Widget*>(GadgetWidget(id));
}

// The bytes of the path a field was given, kept while the field shows it: a
// path from the folder listing keeps its bytes, whatever they are; a path the
// user typed or changed is the UTF-8 of what the field shows.
inline constexpr const char* kFieldBytes = "pathBytes";

inline std::string FieldText(int id) {
  auto* field = Gadget<QLineEdit>(id);
  if (!field) return "";
  const QByteArray bytes = field->property(kFieldBytes).toByteArray();
  if (field->text() == FileNameText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
    return bytes.toStdString();
  return field->text().toStdString();
}

inline void SetFieldText(int id, const std::string& text) {
  auto* field = Gadget<QLineEdit>(id);
  if (!field) return;
  field->setProperty(kFieldBytes, QByteArray::fromStdString(text));
  field->setText(FileNameText(text));
}

inline void EnableGadget(int id, bool enabled) {
  if (QWidget* widget = GadgetWidget(id)) widget->setEnabled(enabled);
}
