#include "plain_text_editor.h"

#include <QMimeData>

PlainTextEditor::PlainTextEditor(QWidget* parent) : QTextEdit(parent) {}

void PlainTextEditor::TakePastesWith(PastedTextRule rule) { pastedTextRule_ = std::move(rule); }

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
