#pragma once
// The utility's controls by number, as the widgets they are, and the texts
// handlers read and write.
#include <QByteArray>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QVariant>
#include <QWidget>

#include <string>

#include "file_name_text.h"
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

// A list item that names a file: it shows the name and carries its bytes.
inline constexpr int kItemBytesRole = Qt::UserRole + 1;

inline QListWidgetItem* FileItem(const std::string& bytes, QListWidget* list) {
  auto* item = new QListWidgetItem(FileNameText(bytes), list);
  item->setData(kItemBytesRole, QByteArray::fromStdString(bytes));
  return item;
}

inline std::string ItemBytes(const QListWidgetItem* item) {
  const QVariant bytes = item->data(kItemBytesRole);
  return bytes.isValid() ? bytes.toByteArray().toStdString() : item->text().toStdString();
}

inline void EnableGadget(int id, bool enabled) {
  if (QWidget* widget = GadgetWidget(id)) widget->setEnabled(enabled);
}
