#pragma once
// The picture of dragged text that follows the mouse while a text drag runs.
#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;

class DragImage {
 public:
  DragImage(const QString& text, const QFont& font, QPoint globalPos);
  ~DragImage();
  DragImage(const DragImage&) = delete;
  DragImage& operator=(const DragImage&) = delete;

  void MoveTo(QPoint globalPos);
  // For tests: the floating window that shows the text.
  const QLabel* Label() const { return label_; }

 private:
  QLabel* label_;
};
