#include "whole_lines.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The height of a line of the box's text, as the box lays its lines out.
qreal LineHeight(const QPlainTextEdit& box) {
  QTextLayout sample("X", box.document()->defaultFont());
  sample.beginLayout();
  const QTextLine line = sample.createLine();
  sample.endLayout();
  return line.height();
}

}  // namespace

void FitToWholeLines(QPlainTextEdit* box, int height) {
  const qreal line = LineHeight(*box);
  const qreal margins = 2 * box->document()->documentMargin();
  const int frame = 2 * box->frameWidth();
  // The box counts the lines that fit in its height less a pixel, and scrolls
  // its lines by their text's own height, which can fall a pixel short of the
  // lines' spacing: the pixel is given.
  const int lines = std::max(1, static_cast<int>((height - frame - margins - 1) / line));
  box->resize(box->width(), static_cast<int>(std::ceil(lines * line + margins)) + 1 + frame);
}
