#pragma once
// Makes the controls of the utility's pages: each gets its number, its scaled
// design rectangle (x, y, width, height) and its font in one call.
#include <QFont>
#include <QString>
#include <QWidget>

class FolderTree;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

struct At {
  int x, y, width, height;
};

QLabel* MakeLabel(QWidget* page, int id, const QString& text, At at, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// An entry field with a thin flat border, black on white.
QLineEdit* MakeField(QWidget* page, int id, const QString& text, At at, const QFont& font);
// Buttons without a font keep the desktop's default.
QPushButton* MakeButton(QWidget* page, int id, const QString& caption, At at, const QString& toolTip,
                        const QFont* font = nullptr);
QCheckBox* MakeCheck(QWidget* page, int id, const QString& caption, At at, const QFont& font, bool checked);
// Sets up a list made on a page as one of items with check boxes, one column,
// single selection, black on white.
QListWidget* MakeCheckList(QListWidget* list, int id, At at, const QFont& font);
// A read-only multi-line box, black on white.
QPlainTextEdit* MakeInfoBox(QWidget* page, int id, At at, const QFont& font);
// The folders of the file system from its root (folder_tree.h), black on white.
FolderTree* MakeFolderTree(QWidget* page, int id, At at, const QFont& font);
