#include "drag_image.h"

#include <QFrame>
#include <QLabel>

namespace {
// Keeps the image beside the pointer, so the window under the pointer stays the
// one the drop goes to.
constexpr QPoint kOffset(12, 12);
}  // namespace

DragImage::DragImage(const QString& text, const QFont& font, QPoint globalPos)
    : label_(new QLabel(text, nullptr, Qt::ToolTip | Qt::FramelessWindowHint)) {
  label_->setFont(font);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->setAttribute(Qt::WA_ShowWithoutActivating);
  label_->setFrameShape(QFrame::Box);
  label_->setAutoFillBackground(true);
  label_->adjustSize();
  label_->move(globalPos + kOffset);
  label_->show();
}

DragImage::~DragImage() { delete label_; }

void DragImage::MoveTo(QPoint globalPos) { label_->move(globalPos + kOffset); }
