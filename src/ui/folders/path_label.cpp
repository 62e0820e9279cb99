#include "path_label.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

QRect PathLabel::TextRoom() const {
  // As the label itself lays out its text: an indent of half an "x" where it has a frame.
  const int aside = indent() >= 0 ? indent() : frameWidth() > 0 ? fontMetrics().horizontalAdvance('x') / 2 : 0;
  return contentsRect().adjusted(margin() + aside, margin(), -margin() - aside, -margin());
}

QString PathLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideLeft, std::max(TextRoom().width(), 0));
}

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, TextRoom(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}
