#pragma once
// Where each printed page's drawing ends. A table row that would run over a
// page's end goes to the next page whole, and the toolkit makes room for it
// there by stretching the row before it down to the page's foot: printed, that
// row's cells were shaded to twice their height, empty below their text, and
// the table's background (black under a grid) showed as a thick rule between
// them and the page's end. Such a page's drawing ends where the row would
// have ended, under the line of the grid that closes it: the line above the
// row, drawn again there.
#include <vector>

class QTextDocument;

struct PageEnd {
  double bottom = 0;  // where the page's drawing ends, in the laid-out document
  // The band of the document drawn again just above `bottom` (the grid's
  // line above the page's last row); none when `line` is 0.
  double lineTop = 0, line = 0;
};

// One end for each page of `document`, laid out with its page size and paint
// device already: a page without such a row ends at its foot.
std::vector<PageEnd> PrintedPageEnds(const QTextDocument& document);
