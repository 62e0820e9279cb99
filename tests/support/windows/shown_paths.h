#pragma once
// What a list of whole paths (path_items.h) shows of each, laid out as the
// view lays its items out.
#include <QAbstractItemView>
#include <QStyleOptionViewItem>

#include "path_items.h"

// The text the item at `index` shows; "" when the view does not show its
// items as shortened paths.
inline QString ShownPathText(QAbstractItemView& view, const QModelIndex& index) {
  const auto* items = dynamic_cast<const ShortenedPathItems*>(view.itemDelegate());
  if (items == nullptr) return "";
  view.scrollTo(index);
  QStyleOptionViewItem option;
  option.initFrom(view.viewport());
  option.widget = &view;
  option.rect = view.visualRect(index);
  return items->ShownText(option, index);
}
