#pragma once
// Where a table's row stands in a document laid out for pages: from the top
// of its cells' text to the foot of it, their padding and the grid's spacing
// around them left out.
class QTextDocument;
class QTextTable;

struct RowText {
  double top = 0, bottom = 0;  // in the document's device units
  bool any = false;            // false: no cell starts in the row
};

// The row `row` of `table`; a cell spanning rows counts in its first row only
// by its top.
RowText TextOfRow(const QTextDocument& document, const QTextTable& table, int row);

// The page (from 0) a point `y` of the document lies on; a bottom edge counts
// on the page it ends, not on the next.
int PageOfTop(const QTextDocument& document, double y);
int PageOfBottom(const QTextDocument& document, double y);
