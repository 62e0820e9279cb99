#pragma once
// Whether a window shows every text of its labels, check boxes, options, tree
// items and status line whole, at the font size the screen's dots per inch
// give; and a picture of the window, named for it, the scale and the dpi.
#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTreeWidget>

#include <cmath>
#include <string>
#include <vector>

#include "design_geometry.h"
#include "program_state.h"

namespace shown_whole {

inline std::string Named(const QWidget& widget, const QString& text) {
  return (widget.metaObject()->className() + QString(" \"") + text + "\"").toStdString();
}

// A label's text as it paints: plain text, wrapped at words when it wraps.
inline bool LabelCut(const QLabel& label) {
  const QString text = label.text();
  const bool rich = label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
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
  for (const QTreeWidget* tree : window.findChildren<QTreeWidget*>())
    if (tree->isVisibleTo(&window)) TreeCuts(*tree, cut);
  for (const QStatusBar* bar : window.findChildren<QStatusBar*>())
    if (bar->isVisibleTo(&window) && StatusCut(*bar)) cut.push_back(Named(*bar, bar->currentMessage()));
  return cut;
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
