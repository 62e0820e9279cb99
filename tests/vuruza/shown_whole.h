#pragma once
// Whether a window shows every text of its labels, check boxes, options, tree
// items, status line, drop-down lists' choices and entry fields' values whole,
// at the font size the screen's dots per inch give; and a picture of the
// window, named for it, the scale and the dpi.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPaintDevice>
#include <QPalette>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QPaintEngine>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextItem>
#include <QTransform>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "design_geometry.h"
#include "folder_tree.h"
#include "gadget_registry.h"
#include "program_state.h"

namespace shown_whole {

// The main window's sizes (width, height) that lay the program out at scale
// 1.0 and at 1.5: every window is checked at both.
inline constexpr std::array<std::pair<int, int>, 2> kSizesAtBothScales{{{790, 564}, {1185, 846}}};

inline std::string Named(const QWidget& widget, const QString& text) {
  return (widget.metaObject()->className() + QString(" \"") + text + "\"").toStdString();
}

// A label's text as it paints: plain text, wrapped at words when it wraps.
inline bool LabelCut(const QLabel& label) {
  const QString text = label.text();
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
  if (text.isEmpty() || rich || !label.pixmap().isNull()) return false;
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed = QFontMetrics(label.font()).boundingRect(room, flags, text);
  return needed.width() > room.width() || needed.height() > room.height();
}

// A check box or option: its box or circle, the gap and the whole caption.
inline bool ButtonCut(const QAbstractButton& button) {
  const QStyle& style = *button.style();
  const bool check = button.inherits("QCheckBox");
  const int indicator = style.pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                          nullptr, &button);
  const int gap = style.pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                    nullptr, &button);
  const QString caption = QString(button.text()).remove('&');
  // A box without a caption needs room for its box alone.
  if (caption.isEmpty()) return indicator > button.width();
  return indicator + gap + QFontMetrics(button.font()).horizontalAdvance(caption) > button.width();
}

// Each tree item with its indentation inside the tree's visible width.
inline void TreeCuts(const QTreeWidget& tree, std::vector<std::string>& cut) {
  const QFontMetrics metrics(tree.font());
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
    const QRect row = tree.visualItemRect(*it);
    const QString text = (*it)->text(0);
    // The item view leaves a focus-frame margin on both sides of the text.
    const int margin = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
    if (row.x() + metrics.horizontalAdvance(text) + margin > tree.viewport()->width()) cut.push_back(Named(tree, text));
  }
}

// The texts a widget paints, each with where its letters stand in the widget:
// a paint device that records the painter's text instead of drawing it.
class PaintedTexts : public QPaintDevice {
 public:
  struct Run {
    QString text;
    QRectF ink;       // the letters' tight bounds
    qreal baseline;
  };
  explicit PaintedTexts(const QWidget& widget) : size_(widget.size()) { const_cast<QWidget&>(widget).render(this); }
  const std::vector<Run>& Runs() const { return engine_.runs; }
  // The runs of one row joined, the rows top to bottom joined by a blank.
  QString Joined() const {
    std::vector<Run> runs = engine_.runs;
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
      return a.baseline != b.baseline ? a.baseline < b.baseline : a.ink.left() < b.ink.left();
    });
    QString joined;
    for (size_t i = 0; i < runs.size(); ++i)
      joined += (i > 0 && runs[i].baseline != runs[i - 1].baseline ? " " : "") + runs[i].text;
    return joined;
  }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmNumColors: return 0x7FFFFFFF;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  class Recorder : public QPaintEngine {
   public:
    Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
      runs.push_back({item.text(), transform_.mapRect(ink), transform_.map(at).y()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Run> runs;

   private:
    QTransform transform_;
  };
  QSize size_;
  mutable Recorder engine_;
};

// Every choice of a drop-down list as the closed box shows it: the whole text,
// its letters inside the box's field and within the box's frame.
inline void ComboCuts(const QComboBox& shown, std::vector<std::string>& cut) {
  auto& combo = const_cast<QComboBox&>(shown);
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  const QRect field =
      combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  const int frame = combo.style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, &combo);
  const QRectF room(field.left(), frame, field.width(), combo.height() - 2 * frame);
  // Each choice chosen in turn, unheard by the handlers, then the one chosen before.
  const QSignalBlocker quiet(combo);
  const int chosen = combo.currentIndex();
  for (int i = 0; i < combo.count(); ++i) {
    combo.setCurrentIndex(i);
    const PaintedTexts painted(combo);
    bool whole = painted.Joined() == combo.itemText(i);
    for (const PaintedTexts::Run& run : painted.Runs()) whole = whole && room.contains(run.ink);
    if (!whole) cut.push_back(Named(combo, combo.itemText(i)));
  }
  combo.setCurrentIndex(chosen);
}

// An entry field's value inside the room its frame, its text margins and the
// field's own 2-pixel margins on each side leave.
inline bool LineEditCut(const QLineEdit& field) {
  if (field.text().isEmpty() || field.echoMode() != QLineEdit::Normal) return false;
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
  const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  const QMargins margins = field.textMargins();
  const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
  return QFontMetrics(field.font()).horizontalAdvance(field.text()) > room;
}

inline bool StatusCut(const QStatusBar& bar) {
  const QString text = bar.currentMessage();
  // The status line paints its message 6 pixels in from the left and 12 from the right.
  return !text.isEmpty() && QFontMetrics(bar.font()).horizontalAdvance(text) + 18 > bar.width();
}

// The visible texts of `window` that their controls cut off.
inline std::vector<std::string> CutTexts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window)) continue;
    // A box that fits its text still loses what stands past the window's edge.
    const QRect inWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
    if (LabelCut(*label) || !window.rect().contains(inWindow)) cut.push_back(Named(*label, label->text()));
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    const bool captioned = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    if (captioned && button->isVisibleTo(&window) && ButtonCut(*button)) cut.push_back(Named(*button, button->text()));
  }
  // A folder tree's items are the file system's names, of any length, not the window's texts.
  for (const QTreeWidget* tree : window.findChildren<QTreeWidget*>())
    if (tree->isVisibleTo(&window) && !qobject_cast<const FolderTree*>(tree)) TreeCuts(*tree, cut);
  for (const QStatusBar* bar : window.findChildren<QStatusBar*>())
    if (bar->isVisibleTo(&window) && StatusCut(*bar)) cut.push_back(Named(*bar, bar->currentMessage()));
  for (const QComboBox* combo : window.findChildren<QComboBox*>())
    if (combo->isVisibleTo(&window)) ComboCuts(*combo, cut);
  // An editable list's field is its own entry field.
  for (const QLineEdit* field : window.findChildren<QLineEdit*>())
    if (field->isVisibleTo(&window) && !qobject_cast<const QComboBox*>(field->parentWidget()) && LineEditCut(*field))
      cut.push_back(Named(*field, field->text()));
  return cut;
}

// The frame a group box draws, in its parent's coordinates: where its lines
// stand in its own picture (styles put the top line beside or under the title).
inline QRect FrameOf(QGroupBox& box) {
  const QImage picture = box.grab().toImage();
  const double ratio = picture.devicePixelRatio();
  const int w = picture.width(), h = picture.height();
  const QRgb back = box.palette().color(QPalette::Window).rgb();
  int top = 0, bottom = h - 1, left = 0, right = w - 1;
  while (top < h / 2 && picture.pixel(w - 6 * ratio, top) == back) ++top;
  while (bottom > h / 2 && picture.pixel(w - 6 * ratio, bottom) == back) --bottom;
  while (left < w / 2 && picture.pixel(left, h / 2) == back) ++left;
  while (right > w / 2 && picture.pixel(right, h / 2) == back) --right;
  const auto logical = [ratio](int device) { return static_cast<int>(device / ratio); };
  return QRect(QPoint(logical(left), logical(top)), QPoint(logical(right), logical(bottom))).translated(box.pos());
}

// Whether a control paints over what lies under it: its own background, or
// the filled face of a field, list or button. A caption alone does not.
inline bool PaintsItsBackground(const QWidget& control) {
  return control.autoFillBackground() || control.inherits("QLineEdit") || control.inherits("QComboBox") ||
         control.inherits("QPushButton") || control.inherits("QAbstractScrollArea");
}

// The frames of `window` whose line a control drawn over them hides: each
// group box's four sides against the visible controls beside it that paint
// their background.
inline std::vector<std::string> HiddenFrameLines(const QWidget& window) {
  std::vector<std::string> hidden;
  for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
    if (!box->isVisibleTo(&window) || !box->parentWidget()) continue;
    const QRect frame = FrameOf(*box);
    const QRect sides[] = {{frame.left(), frame.top(), frame.width(), 1},
                           {frame.left(), frame.bottom(), frame.width(), 1},
                           {frame.left(), frame.top(), 1, frame.height()},
                           {frame.right(), frame.top(), 1, frame.height()}};
    for (const QObject* child : box->parentWidget()->children()) {
      const auto* control = qobject_cast<const QWidget*>(child);
      if (!control || control == box || qobject_cast<const QGroupBox*>(control) || !control->isVisibleTo(&window) ||
          !PaintsItsBackground(*control))
        continue;
      for (const QRect& side : sides)
        if (control->geometry().intersects(side)) {
          hidden.push_back(Named(*box, box->title()) + " under " + control->metaObject()->className() + " " +
                           std::to_string(GadgetIdOf(control)));
          break;
        }
    }
  }
  return hidden;
}

// Saves the window's picture in the temporary folder as
// "<name>-<scale>x-<dpi>dpi.png" for a person to look at.
inline void SavePicture(QWidget& window, const char* name) {
  const QString file = QString("%1-%2x-%3dpi.png")
                           .arg(name)
                           .arg(ScaleX > 0 ? ScaleX : 1.0, 0, 'f', 1)
                           .arg(std::lround(window.logicalDpiY()));
  window.grab().save(QDir::temp().filePath(file));
}

}  // namespace shown_whole
