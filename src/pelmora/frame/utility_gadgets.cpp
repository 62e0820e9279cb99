#include "utility_gadgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include "gadget_colours.h"
#include "gadget_registry.h"
#include "utility_layout.h"

namespace {

template <typename Widget>
Widget* Place(Widget* widget, int id, At at, const QFont& font) {
  widget->setGeometry(Scaled(at.x, at.y, at.width, at.height));
  widget->setFont(font);
  RegisterGadget(id, widget);
  return widget;
}

}  // namespace

QLabel* MakeLabel(QWidget* page, int id, const QString& text, At at, const QFont& font, Qt::Alignment align) {
  // Captions keep their Windows line breaks and doubled "&".
  auto* label = new QLabel(QString(text).replace("\r\n", "\n").replace("&&", "&"), page);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(align);
  return Place(label, id, at, font);
}

QLineEdit* MakeField(QWidget* page, int id, const QString& text, At at, const QFont& font) {
  auto* field = new QLineEdit(text, page);
  field->setTextMargins(1, 0, 1, 0);
  Place(field, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return field;
}

QPushButton* MakeButton(QWidget* page, int id, const QString& caption, At at, const QString& toolTip,
                        const QFont* font) {
  auto* button = new QPushButton(caption, page);
  button->setAutoDefault(false);
  button->setToolTip(toolTip);
  return Place(button, id, at, font ? *font : button->font());
}

QCheckBox* MakeCheck(QWidget* page, int id, const QString& caption, At at, const QFont& font, bool checked) {
  auto* box = new QCheckBox(caption, page);
  box->setChecked(checked);
  return Place(box, id, at, font);
}

QListWidget* MakeCheckList(QWidget* page, int id, At at, const QFont& font) {
  auto* list = new QListWidget(page);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  Place(list, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return list;
}

QPlainTextEdit* MakeInfoBox(QWidget* page, int id, At at, const QFont& font) {
  auto* box = new QPlainTextEdit(page);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  Place(box, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return box;
}

QTreeView* MakeFolderTree(QWidget* page, int id, At at, const QFont& font) {
  auto* tree = new QTreeView(page);
  auto* model = new QFileSystemModel(tree);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model->setRootPath("/");
  tree->setModel(model);
  tree->setHeaderHidden(true);
  for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
  Place(tree, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return tree;
}

QString FolderTreePath(QTreeView* tree) {
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  const QModelIndex current = tree->currentIndex();
  if (!model || !current.isValid()) return {};
  QString path = model->filePath(current);
  if (!path.endsWith('/')) path += '/';
  return path;
}

void SetFolderTreePath(QTreeView* tree, const QString& path) {
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  if (!model) return;
  const QModelIndex index = model->index(QDir::cleanPath(path));
  if (!index.isValid()) return;
  tree->setCurrentIndex(index);
  tree->scrollTo(index);
}
