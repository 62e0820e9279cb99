#include "display_measure.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int DisplayMeasure::InLayoutUnits(int devicePixels) const {
  return layoutScale > 0 ? static_cast<int>(std::lround(devicePixels / layoutScale)) : devicePixels;
}

int DisplayMeasure::LayoutTwips() const { return static_cast<int>(twips * layoutScale + 1e-6); }

DisplayMeasure MeasureDisplay() {
  DisplayMeasure measure;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return measure;
  measure.layoutScale = screen->devicePixelRatio();
  // The toolkit reports the dots per inch of its layout units; the user's
  // setting is that times the scaling (96 x 1.25 for 120).
  const double dpi = screen->logicalDotsPerInchX() * measure.layoutScale;
  if (dpi > 0) measure.twips = static_cast<int>(1440.0 / dpi + 1e-6);
  measure.desktopWidth = static_cast<int>(std::lround(screen->geometry().width() * measure.layoutScale));
  measure.desktopHeight = static_cast<int>(std::lround(screen->geometry().height() * measure.layoutScale));
  return measure;
}
