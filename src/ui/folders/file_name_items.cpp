#include "file_name_items.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <cstddef>

#include "file_name_utf8.h"
#include "utf8_check.h"

namespace {

// Set only for a name that is not UTF-8: any other text reads back as it shows.
constexpr const char* kShownBytesProperty = "pathBytes";

QByteArray Bytes(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

std::string BytesOr(const QVariant& bytes, const QString& text) {
  if (!bytes.isValid()) return text.toStdString();
  const QByteArray array = bytes.toByteArray();
  return std::string(array.constData(), static_cast<std::size_t>(array.size()));
}

}  // namespace

QString FileNameText(std::string_view bytes) { return QString::fromStdString(FileNameUtf8(bytes)); }

QListWidgetItem* FileItem(const std::string& bytes, QListWidget* list) {
  auto* item = new QListWidgetItem(FileNameText(bytes), list);
  item->setData(kItemBytesRole, Bytes(bytes));
  return item;
}

QTreeWidgetItem* FileItem(const std::string& bytes, QTreeWidget* tree) {
  auto* item = new QTreeWidgetItem(tree, {FileNameText(bytes)});
  item->setData(0, kItemBytesRole, Bytes(bytes));
  return item;
}

QTreeWidgetItem* FileItem(const std::string& bytes, QTreeWidgetItem* parent, int at) {
  auto* item = new QTreeWidgetItem(QStringList{FileNameText(bytes)});
  item->setData(0, kItemBytesRole, Bytes(bytes));
  parent->insertChild(at, item);
  return item;
}

std::string ItemBytes(const QListWidgetItem* item) { return BytesOr(item->data(kItemBytesRole), item->text()); }

std::string ItemBytes(const QTreeWidgetItem* item) { return BytesOr(item->data(0, kItemBytesRole), item->text(0)); }

void KeepShownBytes(QObject* control, std::string_view bytes) {
  if (!IsValidUtf8(bytes)) control->setProperty(kShownBytesProperty, Bytes(bytes));
  else if (control->property(kShownBytesProperty).isValid()) control->setProperty(kShownBytesProperty, QVariant());
}

std::string ShownBytes(const QObject* control, const QString& shown) {
  const QVariant bytes = control->property(kShownBytesProperty);
  if (bytes.isValid()) {
    const QByteArray array = bytes.toByteArray();
    const std::string_view kept(array.constData(), static_cast<std::size_t>(array.size()));
    if (FileNameText(kept) == shown) return std::string(kept);
  }
  return shown.toStdString();
}
