#include "printed_rows.h"

#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableCell>

#include <algorithm>
#include <cmath>

RowText TextOfRow(const QTextDocument& document, const QTextTable& table, int row) {
  const QAbstractTextDocumentLayout& layout = *document.documentLayout();
  RowText text;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    if (cell.row() != row || cell.column() != column) continue;
    const double top = layout.blockBoundingRect(document.findBlock(cell.firstPosition())).top();
    text.top = text.any ? std::min(text.top, top) : top;
    if (cell.rowSpan() == 1) {
      const double bottom = layout.blockBoundingRect(document.findBlock(cell.lastPosition())).bottom();
      text.bottom = text.any ? std::max(text.bottom, bottom) : bottom;
    } else if (!text.any) {
      text.bottom = top;
    }
    text.any = true;
  }
  return text;
}

int PageOfTop(const QTextDocument& document, double y) {
  return static_cast<int>(std::floor(y / document.pageSize().height()));
}

int PageOfBottom(const QTextDocument& document, double y) {
  // A hair above the edge: text that ends where a page ends is on that page.
  return static_cast<int>(std::floor((y - 0.01) / document.pageSize().height()));
}
