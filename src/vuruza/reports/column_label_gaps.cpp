#include "column_label_gaps.h"

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableCell>
#include <QTextTableFormat>
#include <Qt>

#include <algorithm>
#include <functional>

namespace {

// Calls `act` for each cell of the column-label rows of `frame`'s tables, and
// of the tables inside them.
void ForEachLabel(QTextFrame* frame, const std::function<void(QTextTable&, const QTextTableCell&)>& act) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      for (int row = 0; row < table->format().headerRowCount() && row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
          const QTextTableCell cell = table->cellAt(row, column);
          if (cell.row() == row && cell.column() == column) act(*table, cell);
        }
    }
    ForEachLabel(child, act);
  }
}

// The width of two blanks in the widest font of the label's text.
double GapOf(const QTextDocument& document, const QTextTableCell& cell) {
  double gap = 0;
  for (QTextBlock block = document.findBlock(cell.firstPosition());
       block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      gap = std::max(gap, 2 * QFontMetricsF(it.fragment().charFormat().font()).horizontalAdvance(QChar(' ')));
  return gap;
}

}  // namespace

void PadColumnLabels(QTextDocument& document) {
  ForEachLabel(document.rootFrame(), [&document](QTextTable& table, const QTextTableCell& cell) {
    const Qt::Alignment alignment =
        document.findBlock(cell.firstPosition()).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const double padding = table.format().cellPadding(), gap = GapOf(document, cell);
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) format.setLeftPadding(padding + gap);
    if (!(alignment & Qt::AlignRight)) format.setRightPadding(padding + gap);
    QTextTableCell(cell).setFormat(format);
  });
}

void UnpadColumnLabels(QTextDocument& document) {
  ForEachLabel(document.rootFrame(), [](QTextTable&, const QTextTableCell& cell) {
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.clearProperty(QTextFormat::TableCellLeftPadding);
    format.clearProperty(QTextFormat::TableCellRightPadding);
    QTextTableCell(cell).setFormat(format);
  });
}
