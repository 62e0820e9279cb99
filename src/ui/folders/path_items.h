#pragma once
// Lists whose items are whole paths (a converter's files to convert, a
// backup's additional files) or names (a folder's files) show each so that the
// file's name is whole: the path shortened in its middle to the room the item
// has, a name too long itself showing its end (path_field.h), never cut at its
// end or run out of sight, where files of one folder, or names that start
// alike, would all look alike. The item's text stays the whole path.
#include <QAbstractItemView>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>

class QAbstractItemView;

class ShortenedPathItems : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text the item at `index` shows, laid out as `option` has it.
  QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

 protected:
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // No width of its own: each item is as wide as the list or column shows it,
  // so no path runs out of sight.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The option as the item is painted, its text as it shows.
  QStyleOptionViewItem Shown(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// Makes `view` show its items so.
void ShowPathsShortened(QAbstractItemView* view);
