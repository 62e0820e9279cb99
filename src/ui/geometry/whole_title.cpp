#include "whole_title.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <algorithm>

int WholeTitleWidth(const QWidget& window) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  // An icon and three buttons (minimize, maximize, close), each about as wide
  // as the bar is tall, and a margin either side.
  const int bar = metrics.height() + 10;
  return metrics.horizontalAdvance(window.windowTitle()) + 4 * bar + 2 * 8;
}

void KeepTitleWhole(QWidget& window) {
  const int needed = WholeTitleWidth(window);
  const int width = window.width();
  if (width >= needed) return;
  const bool fixed = window.minimumWidth() == window.maximumWidth();
  if (!fixed) {
    window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    window.resize(needed, window.height());
    return;
  }
  if (window.layout()) {
    window.setFixedWidth(needed);
    return;
  }
  // Laid out by hand at the width it had: its controls move over by half what it grows.
  const int shift = (needed - width) / 2;
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) child->move(child->pos() + QPoint(shift, 0));
  window.setFixedWidth(needed);
}
