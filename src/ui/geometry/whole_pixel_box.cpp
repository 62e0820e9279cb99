#include "whole_pixel_box.h"

#include <QPainter>
#include <QPoint>
#include <QTransform>

void DrawBoxOnWholePixels(QPainter& painter, const QRect& area, const QColor& colour) {
  // The toolkit clips a widget's painting to its edges each rounded to the
  // nearest device pixel edge.
  const QTransform toDevice = painter.deviceTransform();
  const QRectF exact = toDevice.mapRect(QRectF(area));
  const QRect shown(QPoint(qRound(exact.left()), qRound(exact.top())),
                    QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
  if (shown.isEmpty()) return;
  painter.save();
  // From here on the painter's units are the device's pixels.
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  painter.fillRect(QRect(shown.left(), shown.top(), shown.width(), 1), colour);
  painter.fillRect(QRect(shown.left(), shown.bottom(), shown.width(), 1), colour);
  painter.fillRect(QRect(shown.left(), shown.top(), 1, shown.height()), colour);
  painter.fillRect(QRect(shown.right(), shown.top(), 1, shown.height()), colour);
  painter.restore();
}
