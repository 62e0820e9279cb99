#pragma once
// Where a list or tree stands while its rows change under it (names made or
// removed on disk): the row at its top stays at the top, except that a view at
// its very top stays there, so a row put in above shows; it keeps its place
// across; and its current row stays in sight when it was, or comes into sight
// when it is another row now.
#include <QAbstractItemView>
#include <QPersistentModelIndex>

class ViewPlace {
 public:
  explicit ViewPlace(QAbstractItemView* view);
  // Puts the view back in its place, after the change.
  void Restore() const;

 private:
  QAbstractItemView* view_;
  QPersistentModelIndex top_;
  int topOffset_ = 0;  // how far the top row reaches above the view
  int across_ = 0;
  QPersistentModelIndex current_;
  bool currentInSight_ = false;
};
