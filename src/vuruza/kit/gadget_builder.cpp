#include "gadget_builder.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include "drop_takes_focus.h"
#include "gadget_registry.h"
#include "ini_values.h"
#include "plain_text_editor.h"

void GadgetBuilder::Place(int id, QWidget* widget, Design at) {
  widget->setGeometry(ScaledRect(at));
  RegisterGadget(id, widget);
}

QLabel* GadgetBuilder::Label(int id, const QString& text, Design at, Qt::Alignment align) {
  // Captions keep their Windows line breaks and doubled "&" in the program's texts;
  // a plain-text label breaks at "\n" and shows "&" as it is.
  auto* label = new QLabel(QString(text).replace("\r\n", "\n").replace("&&", "&"), parent_);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
  label->setAlignment(align);
  Place(id, label, at);
  return label;
}

QLineEdit* GadgetBuilder::Field(int id, const QString& text, Design at, Qt::Alignment align) {
  auto* field = new QLineEdit(text, parent_);
  field->setAlignment(align | Qt::AlignVCenter);
  field->setTextMargins(0, 0, 0, 0);
  DropTakesFocus(field);
  Place(id, field, at);
  return field;
}

QComboBox* GadgetBuilder::Combo(int id, Design at, const ComboItems& items, int selected) {
  auto* combo = new QComboBox(parent_);
  for (const auto& [text, data] : items) combo->addItem(QString::fromUtf8(text), data);
  combo->setCurrentIndex(selected);
  Place(id, combo, at);
  return combo;
}

QComboBox* GadgetBuilder::Combo(int id, Design at, const QStringList& items, int selected) {
  auto* combo = new QComboBox(parent_);
  combo->addItems(items);
  combo->setCurrentIndex(selected);
  Place(id, combo, at);
  return combo;
}

QPushButton* GadgetBuilder::Button(int id, const QString& caption, Design at) {
  auto* button = new QPushButton(caption, parent_);
  button->setAutoDefault(false);
  Place(id, button, at);
  return button;
}

QCheckBox* GadgetBuilder::Check(int id, const QString& caption, Design at, bool checked) {
  auto* box = new QCheckBox(caption, parent_);
  box->setChecked(checked);
  Place(id, box, at);
  return box;
}

QRadioButton* GadgetBuilder::Option(int id, const QString& caption, Design at, QButtonGroup* group,
                                    bool checked) {
  auto* option = new QRadioButton(caption, parent_);
  group->addButton(option, id);
  option->setChecked(checked);
  Place(id, option, at);
  return option;
}

QGroupBox* GadgetBuilder::GroupBox(int id, const QString& caption, Design at) {
  QGroupBox* box = Frame(caption, at);
  RegisterGadget(id, box);
  return box;
}

QGroupBox* GadgetBuilder::Frame(const QString& caption, Design at) {
  auto* box = new QGroupBox(caption, parent_);
  // The caption sits on the frame's top line, so the frame starts at the top of
  // the box and the controls inside keep their design distance from it.
  if (!caption.isEmpty())
    box->setStyleSheet("QGroupBox { margin-top: 0px; border: 1px solid palette(mid); }"
                       "QGroupBox::title { subcontrol-origin: border; left: 6px; top: -1px; padding: 0 2px; }");
  box->setGeometry(ScaledRect(at));
  box->lower();  // the controls it frames are its siblings and must stay visible
  return box;
}

QLabel* GadgetBuilder::Picture(int id, const QString& resource, Design at) {
  auto* picture = new QLabel(parent_);
  picture->setPixmap(QPixmap(resource));
  Place(id, picture, at);
  return picture;
}

QFrame* GadgetBuilder::Rule(int id, Design at, bool vertical) {
  auto* rule = new QFrame(parent_);
  rule->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  Place(id, rule, at);
  return rule;
}

QFrame* GadgetBuilder::Container(int id, Design at) {
  auto* box = new QFrame(parent_);
  box->setFrameShape(QFrame::Box);
  box->setFrameShadow(QFrame::Plain);
  Place(id, box, at);
  parent_ = box;
  return box;
}

QScrollArea* GadgetBuilder::ScrollArea(int id, Design at, int innerWidth, int innerHeight,
                                       int scrollStep) {
  auto* area = new QScrollArea(parent_);
  auto* inner = new QWidget;
  inner->setFixedSize(ScaledX(innerWidth), ScaledY(innerHeight));
  area->setWidget(inner);
  area->setWidgetResizable(false);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->verticalScrollBar()->setSingleStep(scrollStep);
  // A container: the Tab key goes through it to the fields it holds.
  area->setFocusPolicy(Qt::NoFocus);
  Place(id, area, at);
  parent_ = inner;
  return area;
}

PlainTextEditor* GadgetBuilder::CommentEditor(int id, Design at) {
  auto* editor = new PlainTextEditor(parent_);
  editor->setLineWrapMode(QTextEdit::WidgetWidth);
  editor->ShowFlatBox();
  editor->setTabChangesFocus(true);
  // The thin inset of a plain edit control: two rows of the comment font fit
  // the editor's height without a scroll bar.
  editor->document()->setDocumentMargin(2);
  DropTakesFocus(editor);
  Place(id, editor, at);
  return editor;
}

void GadgetBuilder::SetFont(int id, const QFont& font) {
  if (QWidget* w = GadgetWidget(id)) {
    w->setFont(font);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->view()->setFont(font);
  }
}

void GadgetBuilder::SetColours(int id, ColorRef text, ColorRef back) { ColorSetGadget(id, text, back); }

void GadgetBuilder::LimitToStoredValue(int id) {
  if (auto* field = qobject_cast<QLineEdit*>(GadgetWidget(id))) field->setMaxLength(static_cast<int>(IniValueLimit));
}
