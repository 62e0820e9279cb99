#include "plain_text_editor.h"

#include <QEvent>
#include <QFrame>
#include <QMimeData>
#include <QPainter>

#include <utility>

#include "whole_pixel_box.h"

PlainTextEditor::PlainTextEditor(QWidget* parent) : QTextEdit(parent) {}

void PlainTextEditor::TakePastesWith(PastedTextRule rule) { pastedTextRule_ = std::move(rule); }

void PlainTextEditor::ShowFlatBox(QPalette::ColorRole line) {
  flatBox_ = true;
  boxLine_ = line;
  // The frame keeps its one pixel of room around the text; only its drawing is the box's.
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
}

bool PlainTextEditor::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void PlainTextEditor::insertFromMimeData(const QMimeData* source) {
  const QString text = source->text();
  if (text.isEmpty()) return;
  if (pastedTextRule_) {
    pastedTextRule_(text);
  } else {
    insertPlainText(text);
  }
  ensureCursorVisible();
}

bool PlainTextEditor::event(QEvent* event) {
  // The editor's own paint is its frame's; its text is the viewport's.
  if (event->type() != QEvent::Paint || !flatBox_) return QTextEdit::event(event);
  // Between the box and the text the editor's base colour, where the scale
  // leaves part of a pixel row.
  QPainter painter(this);
  painter.fillRect(rect(), viewport()->palette().color(viewport()->backgroundRole()));
  DrawBoxOnWholePixels(painter, rect(), palette().color(boxLine_));
  return true;
}
