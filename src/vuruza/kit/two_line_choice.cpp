#include "two_line_choice.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "fit_font.h"

namespace {

struct TwoRows {
  QFont font;
  QString first;
  QString second;
};

// Where the two rows' letters stand: the first row's baseline below the top of
// its letters, and the baseline of the second that far below it that its
// letters keep clear of the first's.
struct RowPlacement {
  int firstBaseline;  // below the top of the first row's letters
  int pitch;          // from the first baseline to the second
  int height;         // from the top of the first row's letters to the foot of the second's
};

// The rows a line apart as the font spaces lines where `room` is tall enough,
// else closer, down to letters that just do not touch.
RowPlacement Place(const TwoRows& rows, int room) {
  const QFontMetrics metrics(rows.font);
  const QRect first = metrics.tightBoundingRect(rows.first);
  const QRect second = metrics.tightBoundingRect(rows.second);
  const int above = -first.top();
  const int below = second.bottom() + 1;
  const int closest = first.bottom() + 1 - second.top();
  const int pitch = std::max(closest, std::min(metrics.lineSpacing(), room - above - below));
  return {above, pitch, above + pitch + below};
}

// The break and the size two_line_choice.h states; when no size fits, the best
// break at the smallest size (nothing smaller would be read).
TwoRows BreakInTwo(const QFont& own, const QString& text, const QSize& room) {
  TwoRows best{own, text, QString()};
  QFont font = own;
  for (double points = own.pointSizeF(); points >= kSmallestTextPoints; points -= 0.5) {
    font.setPointSizeF(points);
    const QFontMetrics metrics(font);
    int narrowest = -1;
    for (qsizetype at = text.indexOf(' '); at >= 0; at = text.indexOf(' ', at + 1)) {
      const TwoRows rows{font, text.left(at), text.mid(at + 1)};
      const int wider = std::max(metrics.horizontalAdvance(rows.first), metrics.horizontalAdvance(rows.second));
      if (narrowest < 0 || wider < narrowest) {
        narrowest = wider;
        best = rows;
      }
    }
    if (narrowest < 0) return best;  // one word: nothing to break
    if (narrowest <= room.width() && Place(best, room.height()).height <= room.height()) return best;
  }
  return best;
}

class TwoLineChoiceStyle : public QProxyStyle {
 public:
  // Everything else as the application's style draws it.
  TwoLineChoiceStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element != CE_ComboBoxLabel || !box || box->editable || !widget)
      return QProxyStyle::drawControl(element, option, painter, widget);
    // The style draws the text a pixel in from both sides of the field.
    const QRect field = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget).adjusted(1, 0, -1, 0);
    if (box->fontMetrics.horizontalAdvance(box->currentText) <= field.width())
      return QProxyStyle::drawControl(element, option, painter, widget);
    const int frame = pixelMetric(PM_ComboBoxFrameWidth, box, widget);
    const QRect room(field.left(), box->rect.top() + frame, field.width(), box->rect.height() - 2 * frame);
    const auto& [rows, place] = LaidOut(widget->font(), box->currentText, room.size());
    const int baseline = room.top() + std::max(0, (room.height() - place.height) / 2) + place.firstBaseline;
    painter->save();
    painter->setClipRect(room);
    painter->setFont(rows.font);
    // The pen is the box's text colour, as the style's own label uses it.
    painter->drawText(QPoint(room.left(), baseline), rows.first);
    painter->drawText(QPoint(room.left(), baseline + place.pitch), rows.second);
    painter->restore();
  }

 private:
  // A box is painted again and again with the same choice: each text is broken
  // and placed once for each font and room it is drawn in.
  using Laid = std::pair<TwoRows, RowPlacement>;
  const Laid& LaidOut(const QFont& font, const QString& text, const QSize& room) const {
    const auto key = std::make_tuple(font, text, room.width(), room.height());
    auto laid = laid_.find(key);
    if (laid == laid_.end()) {
      TwoRows rows = BreakInTwo(font, text, room);
      const RowPlacement place = Place(rows, room.height());
      laid = laid_.emplace(key, Laid{std::move(rows), place}).first;
    }
    return laid->second;
  }
  mutable std::map<std::tuple<QFont, QString, int, int>, Laid> laid_;
};

}  // namespace

void DrawLongChoicesOnTwoLines(QComboBox& combo) {
  // One style serves every box; it lives as long as the application.
  static QPointer<TwoLineChoiceStyle> style;
  if (!style) {
    style = new TwoLineChoiceStyle;
    style->setParent(qApp);
  }
  combo.setStyle(style);
}
