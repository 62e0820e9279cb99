#pragma once
// What a list of whole paths or names (path_items.h) shows of each, laid out
// as the view lays its items out.
#include <QAbstractItemView>
#include <QChar>
#include <QListWidget>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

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

// Each item of a list of names shows its name whole, or, too long for the
// list, its end after "…", where names that start alike differ, within the
// list's width; its tip is the whole name; no two items read alike.
inline void ExpectLongNamesShowTheirEnds(QListWidget& list) {
  QStringList shown;
  for (int row = 0; row < list.count(); ++row) {
    const QString name = list.item(row)->text();
    const QString text = ShownPathText(list, list.model()->index(row, 0));
    if (text != name) {
      EXPECT_TRUE(text.startsWith(QChar(0x2026))) << text.toStdString();
    }
    EXPECT_TRUE(name.endsWith(text.mid(1))) << text.toStdString();
    EXPECT_LE(list.fontMetrics().horizontalAdvance(text), list.viewport()->width()) << text.toStdString();
    EXPECT_EQ(list.item(row)->toolTip().toStdString(), name.toStdString());
    shown << text;
  }
  shown.removeDuplicates();
  EXPECT_EQ(shown.size(), list.count()) << "rows read alike: " << shown.join(" | ").toStdString();
}
