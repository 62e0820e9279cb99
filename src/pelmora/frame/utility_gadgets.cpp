#include "utility_gadgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QWidget>

#include "colours.h"
#include "folder_tree.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "utility_layout.h"

namespace {

// The style's own frame of a list is drawn along the control's very edge, which
// a scale of 1.25 or 1.5 puts between two pixels, and it is lost there; a box
// frame is drawn inside the edge and shows at every scale.
void BoxFrame(QFrame* frame) {
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
}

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

QListWidget* MakeCheckList(QListWidget* list, int id, At at, const QFont& font) {
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  BoxFrame(list);
  Place(list, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return list;
}

QPlainTextEdit* MakeInfoBox(QWidget* page, int id, At at, const QFont& font) {
  auto* box = new QPlainTextEdit(page);
  box->setReadOnly(true);
  // A line wider than the box (a long path) goes on in the next, after a
  // folder separator where it can, rather than out of sight.
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  BoxFrame(box);
  Place(box, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return box;
}

FolderTree* MakeFolderTree(QWidget* page, int id, At at, const QFont& font) {
  auto* tree = new FolderTree(page);
  BoxFrame(tree);
  Place(tree, id, at, font);
  ColorSetGadget(id, palette::Black, palette::White);
  return tree;
}
