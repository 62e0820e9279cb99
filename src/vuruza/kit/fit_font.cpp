#include "fit_font.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "two_line_choice.h"

namespace {

// The status line paints its message 6 pixels in from the left and 12 from the right.
constexpr int kMessageInset = 18;

class TextFitter : public QObject {
 public:
  TextFitter(QLabel& label) : QObject(&label), base_(label.font()) {
    setObjectName("TextFitter");
    label.installEventFilter(this);
  }
  void Fit(QLabel& label) const {
    label.setFont(FontToFit(base_, label.text(), label.contentsRect().width() - 2 * label.margin()));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Fit(*static_cast<QLabel*>(watched));
    return false;
  }

 private:
  QFont base_;
};

// The closed box draws its text a pixel in from both sides of its field.
int ChoiceRoom(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() -
         2;
}

void FitChoices(QComboBox& combo, const QFont& base) {
  const QFontMetrics metrics(base);
  QString longest;
  int longestWidth = 0;
  for (int i = 0; i < combo.count(); ++i) {
    const QString text = combo.itemText(i);
    if (const int width = metrics.horizontalAdvance(text); width > longestWidth) {
      longest = text;
      longestWidth = width;
    }
  }
  combo.setFont(FontToFit(base, longest, ChoiceRoom(combo)));
}

// The room an entry field leaves its value: inside its frame and text margins
// the field keeps 2 pixels clear on each side.
int ValueRoom(const QLineEdit& field) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
  const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  const QMargins margins = field.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

class ValueFitter : public QObject {
 public:
  ValueFitter(QLineEdit& field) : QObject(&field), base_(field.font()) {
    field.installEventFilter(this);
    connect(&field, &QLineEdit::textChanged, this, [this, &field] { Fit(field); });
    Fit(field);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Fit(*static_cast<QLineEdit*>(watched));
    return false;
  }

 private:
  // A value that needs more room even at the smallest size, such as a stored
  // flat fee of 1,000,000,000.00 in a field made for 999,999,999.99, is drawn
  // narrower still, as far as its digits stay apart.
  void Fit(QLineEdit& field) const {
    const int room = ValueRoom(field);
    QFont font = FontToFit(base_, field.text(), room);
    for (int stretch = 95; stretch >= kNarrowestStretch && QFontMetrics(font).horizontalAdvance(field.text()) > room;
         stretch -= 5)
      font.setStretch(stretch);
    field.setFont(font);
  }
  static constexpr int kNarrowestStretch = 60;
  QFont base_;
};

}  // namespace

QFont FontToFit(const QFont& base, const QString& text, int room) {
  QFont font = base;
  for (double points = base.pointSizeF(); points > kSmallestTextPoints; points -= 0.5) {
    font.setPointSizeF(points);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) return font;
  }
  font.setPointSizeF(kSmallestTextPoints);
  return font;
}

void KeepMessagesWhole(QStatusBar& bar) {
  const QFont base = bar.font();
  QObject::connect(&bar, &QStatusBar::messageChanged, &bar, [&bar, base](const QString& text) {
    bar.setFont(FontToFit(base, text, bar.width() - kMessageInset));
  });
}

void KeepTextWhole(QLabel& label) { new TextFitter(label); }

void SetTextWhole(QLabel& label, const QString& text) {
  label.setText(text);
  if (QObject* fitter = label.findChild<QObject*>("TextFitter", Qt::FindDirectChildrenOnly))
    static_cast<TextFitter*>(fitter)->Fit(label);
}

void KeepChoicesWhole(QComboBox& combo) {
  DrawLongChoicesOnTwoLines(combo);
  const QFont base = combo.font();
  FitChoices(combo, base);
  QObject::connect(combo.model(), &QAbstractItemModel::rowsInserted, &combo,
                   [&combo, base] { FitChoices(combo, base); });
}

void KeepValueWhole(QLineEdit& field) { new ValueFitter(field); }
