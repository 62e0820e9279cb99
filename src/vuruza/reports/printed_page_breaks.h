#pragma once
// A paragraph or a cell whose lines run on from one printed page to the next
// is drawn whole for each page it touches, and the toolkit's text layout then
// draws, besides the lines inside the page, the last line before it: clipped
// away on paper, yet written into the file above the page's top, where a PDF
// reader's search and text extraction find it a second time. Such a paragraph
// is split where its page ends, so that each piece lies on one page.
//
// The toolkit knows no heading kept with what follows it: a paragraph that
// opens with an emphasised line ended by a line break (a caption over its
// table) starts on the next page when that line would stand alone at the foot
// of one. Nor does it send a table's first row to the next page whole, as it
// does a later row: a table whose first row would begin at a page's foot (the
// comments' box, its heading "*** ADDITIONAL INFORMATION ***" in its one
// cell; column labels with no row under them) starts on the next page.
//
// Nor does it know a row that only spaces others apart: a blank row of a table
// with column labels that would begin a page is left out of the printed copy.
class QTextDocument;

// `document` has its paint device and page size already.
void SplitBlocksAtPageBreaks(QTextDocument& document);
