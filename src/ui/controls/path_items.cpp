#include "path_items.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyle>

#include <algorithm>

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
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
    size.setWidth(std::min(size.width(), view->viewport()->width()));
  return size;
}

void ShowPathsShortened(QAbstractItemView* view) {
  view->setItemDelegate(new ShortenedPathItems(view));
  // A list lays its items out again as it is resized, each as wide as it then shows.
  if (auto* list = qobject_cast<QListView*>(view)) list->setResizeMode(QListView::Adjust);
}
