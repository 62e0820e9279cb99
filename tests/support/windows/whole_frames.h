#pragma once
// How a control's frame shows in a grab of its window, at the grab's scale:
// the darkest grey on each edge, looked for on the last two device pixels
// inside the control, at the middle of the edge. A frame lost between two
// pixel rows leaves the grey of what is around it (the window, the inside).
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <vector>

struct EdgeGreys {
  int top = 255, bottom = 255, left = 255, right = 255;
  int Lightest() const { return std::max({top, bottom, left, right}); }
};

inline std::ostream& operator<<(std::ostream& out, const EdgeGreys& greys) {
  return out << "top " << greys.top << ", bottom " << greys.bottom << ", left " << greys.left << ", right "
             << greys.right;
}

inline EdgeGreys EdgeGreysOf(const QImage& grab, const QWidget& window, const QWidget& control) {
  const double scale = grab.devicePixelRatio();
  const QRectF at(QRectF(control.mapTo(&window, QPoint(0, 0)), QSizeF(control.size())));
  const QRectF device(at.topLeft() * scale, at.size() * scale);
  const int middleX = static_cast<int>(device.center().x()), middleY = static_cast<int>(device.center().y());
  auto darkest = [&grab](int fromX, int fromY, int toX, int toY) {
    int grey = 255;
    for (int x = fromX; x <= toX; ++x)
      for (int y = fromY; y <= toY; ++y)
        if (grab.rect().contains(x, y)) grey = std::min(grey, qGray(grab.pixel(x, y)));
    return grey;
  };
  const int top = static_cast<int>(std::floor(device.top())), left = static_cast<int>(std::floor(device.left()));
  const int bottom = static_cast<int>(std::ceil(device.bottom())) - 1;
  const int right = static_cast<int>(std::ceil(device.right())) - 1;
  EdgeGreys greys;
  greys.top = darkest(middleX, top, middleX, top + 1);
  greys.bottom = darkest(middleX, bottom - 1, middleX, bottom);
  greys.left = darkest(left, middleY, left + 1, middleY);
  greys.right = darkest(right - 1, middleY, right, middleY);
  return greys;
}

// Each of `controls` shows every edge of its frame in a grab of `window`, none
// lighter than `lightest`. With SHOT_DIR set the grab is kept there as
// `name` and its scale, to look at.
inline void ExpectWholeFrames(QWidget& window, const std::vector<const QWidget*>& controls, int lightest,
                              const QString& name) {
  const QImage shot = window.grab().toImage();
  if (const char* shots = std::getenv("SHOT_DIR"))
    shot.save(QString("%1/%2_at_%3.png").arg(shots, name).arg(shot.devicePixelRatio()));
  for (size_t k = 0; k < controls.size(); ++k) {
    const EdgeGreys edges = EdgeGreysOf(shot, window, *controls[k]);
    EXPECT_LT(edges.Lightest(), lightest) << name.toStdString() << ", frame " << k + 1 << ": " << edges;
  }
}
