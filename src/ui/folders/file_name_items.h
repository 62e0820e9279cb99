#pragma once
// Controls that show file names: a name is shown as text (file_name_utf8.h)
// and its bytes travel with it, so the file a list or tree names is the file
// that is opened, whatever its name's encoding.
#include <QListWidget>
#include <QListWidgetItem>
#include <QObject>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <string>
#include <string_view>

// The name as text, a byte of no UTF-8 character shown as its Windows-1252 one.
QString FileNameText(std::string_view bytes);

// The role under which an item keeps the bytes of the name it shows.
inline constexpr int kItemBytesRole = Qt::UserRole + 1;

// A list item or a tree's top item that shows a name and carries its bytes.
QListWidgetItem* FileItem(const std::string& bytes, QListWidget* list);
QTreeWidgetItem* FileItem(const std::string& bytes, QTreeWidget* tree);
QTreeWidgetItem* FileItem(const std::string& bytes, QTreeWidgetItem* parent, int at);

// The bytes an item carries; the UTF-8 of its text when it carries none.
std::string ItemBytes(const QListWidgetItem* item);
std::string ItemBytes(const QTreeWidgetItem* item);

// A label or field given a name's bytes shows them as text (FileNameText) and
// keeps them while it shows that text: it is read back as those bytes, or as
// the UTF-8 of a text the user typed or changed since.
void KeepShownBytes(QObject* control, std::string_view bytes);
std::string ShownBytes(const QObject* control, const QString& shown);
