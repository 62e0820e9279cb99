#pragma once
// The programs' multi-line text boxes hold plain text. What is pasted into one
// (the keys, the middle button, the context menu) or dropped on it goes in as
// the plain text the clipboard or the drag carries, never through the
// toolkit's rich-text paste: that reads the clipboard's formats first, and
// while the clipboard has no owner (the program that copied has not taken it
// yet on a busy machine, or has ended) it finds none and ends the program.
#include <QEvent>
#include <QMimeData>
#include <QPalette>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include <functional>

class PlainTextEditor : public QTextEdit {
  Q_OBJECT

 public:
  explicit PlainTextEditor(QWidget* parent = nullptr);

  // The window's handling of a text pasted or dropped into the box, so that it
  // goes in as the same characters typed would; without one it goes in at the
  // caret as it is.
  using PastedTextRule = std::function<void(const QString& text)>;
  void TakePastesWith(PastedTextRule rule);

  // A flat box of one pixel in the palette's `line` colour as the frame, kept
  // whole at every screen scale (whole_pixel_box.h).
  void ShowFlatBox(QPalette::ColorRole line = QPalette::WindowText);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  bool event(QEvent* event) override;

 private:
  PastedTextRule pastedTextRule_;
  bool flatBox_ = false;
  QPalette::ColorRole boxLine_ = QPalette::WindowText;
};
