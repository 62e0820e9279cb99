#include "path_items.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "path_field.h"

QStyleOptionViewItem ShortenedPathItems::Shown(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  initStyleOption(&shown, index);
  const QWidget* widget = shown.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // The room beside a check box and an icon, less the margins the style keeps around the text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget).width() - 2 * margin;
  shown.text = ShortenedPath(shown.fontMetrics, shown.text, room);
  return shown;
}

QString ShortenedPathItems::ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return Shown(option, index).text;
}

void ShortenedPathItems::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QStyleOptionViewItem shown = Shown(option, index);
  const QWidget* widget = shown.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

QSize ShortenedPathItems::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Its height only: the view gives the item its width (the list's, the
  // column's), which the path is shortened to when painted. A width of its
  // own, even one no wider than the list was, outlasts the list's narrowing,
  // as when a scroll bar comes with more items, and the names' ends go out of
  // sight to the right.
  return {0, QStyledItemDelegate::sizeHint(option, index).height()};
}

void ShowPathsShortened(QAbstractItemView* view) {
  view->setItemDelegate(new ShortenedPathItems(view));
  // A list lays its items out again as it is resized, each as wide as it then shows.
  if (auto* list = qobject_cast<QListView*>(view)) list->setResizeMode(QListView::Adjust);
}
