#include "printed_page_ends.h"

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "printed_rows.h"

namespace {

// How many of the layout's device units a length of the table's format takes:
// the toolkit scales the padding and spacing it reads in the format to the
// paint device. Measured between two rows on one page, where the text of one
// lies its padding, the grid's spacing and the next one's padding above the
// text of the next; none when no two rows share a page or nothing lies
// between them.
std::optional<double> UnitOf(const QTextDocument& document, const QTextTable& table,
                             const std::vector<RowText>& rows) {
  const QTextTableFormat format = table.format();
  const double between = 2 * format.cellPadding() + format.cellSpacing();
  if (between <= 0) return std::nullopt;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const RowText &above = rows[row - 1], &below = rows[row];
    if (above.any && below.any && PageOfBottom(document, above.bottom) == PageOfTop(document, below.top) &&
        below.top > above.bottom)
      return (below.top - above.bottom) / between;
  }
  return std::nullopt;
}

// The ends of the pages on which a row of `table` is the last, the next one
// sent to a later page.
void EndPagesOf(const QTextDocument& document, const QTextTable& table, std::vector<PageEnd>& ends) {
  const QTextTableFormat format = table.format();
  // A table with a border draws one round every cell, which the line above a
  // row does not show; the reports' tables of rows have none.
  if (format.border() > 0) return;
  std::vector<RowText> rows;
  for (int row = 0; row < table.rows(); ++row) rows.push_back(TextOfRow(document, table, row));
  const std::optional<double> unit = UnitOf(document, table, rows);
  if (!unit) return;
  const double padding = format.cellPadding() * *unit, spacing = format.cellSpacing() * *unit;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const RowText &last = rows[row - 1], &next = rows[row];
    if (!last.any || !next.any) continue;
    const int page = PageOfTop(document, last.top);
    if (PageOfTop(document, next.top) <= page || PageOfBottom(document, last.bottom) != page ||
        page >= static_cast<int>(ends.size()))
      continue;
    PageEnd end;
    end.bottom = last.bottom + padding + spacing;
    // Above the row's text: its padding, and above that the grid's line
    // (the table's top edge, for its first row), drawn on this page too.
    end.lineTop = last.top - padding - spacing;
    end.line = PageOfTop(document, end.lineTop) == page ? spacing : 0;
    if (end.bottom < ends[page].bottom) ends[page] = end;
  }
}

}  // namespace

std::vector<PageEnd> PrintedPageEnds(const QTextDocument& document) {
  document.documentLayout()->documentSize();  // laid out to the end
  const double height = document.pageSize().height();
  std::vector<PageEnd> ends(static_cast<std::size_t>(std::max(0, document.pageCount())));
  for (std::size_t page = 0; page < ends.size(); ++page) ends[page].bottom = (static_cast<double>(page) + 1) * height;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) EndPagesOf(document, *table, ends);
  return ends;
}
