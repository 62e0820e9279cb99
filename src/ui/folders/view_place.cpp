#include "view_place.h"

#include <QPoint>
#include <QScrollBar>

ViewPlace::ViewPlace(QAbstractItemView* view)
    : view_(view),
      across_(view->horizontalScrollBar()->value()),
      current_(view->currentIndex()) {
  const QScrollBar* down = view->verticalScrollBar();
  if (down->value() > down->minimum()) {
    top_ = view->indexAt(QPoint(0, 0));
    if (top_.isValid()) topOffset_ = view->visualRect(top_).top();
  }
  currentInSight_ = current_.isValid() && view->viewport()->rect().intersects(view->visualRect(current_));
}

void ViewPlace::Restore() const {
  QScrollBar* down = view_->verticalScrollBar();
  if (top_.isValid()) {
    view_->scrollTo(top_, QAbstractItemView::PositionAtTop);
    if (view_->verticalScrollMode() == QAbstractItemView::ScrollPerPixel) down->setValue(down->value() - topOffset_);
  }
  const QModelIndex current = view_->currentIndex();
  if (current.isValid() && (currentInSight_ || current != current_)) view_->scrollTo(current);
  view_->horizontalScrollBar()->setValue(across_);
}
