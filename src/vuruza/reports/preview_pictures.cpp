#include "preview_pictures.h"

#include <QPixmap>

namespace {
constexpr int kSide = 16;
constexpr int kCount = 7;
}  // namespace

QImage PreviewButtonStrip() { return QImage(":/vuruza/preview_buttons.png"); }

QIcon PreviewButtonPicture(int picture) {
  if (picture < 1 || picture > kCount) return {};
  return QIcon(QPixmap::fromImage(PreviewButtonStrip().copy((picture - 1) * kSide, 0, kSide, kSide)));
}
