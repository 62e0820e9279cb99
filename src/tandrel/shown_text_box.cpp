#include "shown_text_box.h"

#include <QFrame>
#include <QPalette>
#include <QTextOption>

#include "gadget_registry.h"

QPlainTextEdit* ShownTextBox(QWidget* parent, int id, QRect at, const QFont& font) {
  auto* text = new QPlainTextEdit(parent);
  text->setFrameStyle(QFrame::NoFrame);
  text->setFont(font);
  text->setReadOnly(true);
  text->setFocusPolicy(Qt::NoFocus);
  text->setContextMenuPolicy(Qt::NoContextMenu);
  text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->document()->setDocumentMargin(0);
  QPalette palette = text->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  text->setPalette(palette);
  text->setGeometry(at);
  RegisterGadget(id, text);
  return text;
}
