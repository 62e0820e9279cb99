#include "fit_font.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

namespace {

constexpr double kSmallestPoints = 6;
// The status line paints its message 6 pixels in from the left and 12 from the right.
constexpr int kMessageInset = 18;

class TextFitter : public QObject {
 public:
  TextFitter(QLabel& label) : QObject(&label), base_(label.font()) { label.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      auto* label = static_cast<QLabel*>(watched);
      label->setFont(FontToFit(base_, label->text(), label->contentsRect().width() - 2 * label->margin()));
    }
    return false;
  }

 private:
  QFont base_;
};

}  // namespace

QFont FontToFit(const QFont& base, const QString& text, int room) {
  QFont font = base;
  for (double points = base.pointSizeF(); points > kSmallestPoints; points -= 0.5) {
    font.setPointSizeF(points);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) return font;
  }
  font.setPointSizeF(kSmallestPoints);
  return font;
}

void KeepMessagesWhole(QStatusBar& bar) {
  const QFont base = bar.font();
  QObject::connect(&bar, &QStatusBar::messageChanged, &bar, [&bar, base](const QString& text) {
    bar.setFont(FontToFit(base, text, bar.width() - kMessageInset));
  });
}

void KeepTextWhole(QLabel& label) { new TextFitter(label); }
