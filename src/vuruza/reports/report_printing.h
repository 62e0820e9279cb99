#pragma once
// Printing the report document page by page with the page set-up of the
// settings store: margins in inches, the header and footer with their codes
// painted in the margins, row backgrounds unless background printing is off.
// The table heading rows (<thead>) repeat on every page.
#include <string>

#include "page_setup.h"

class QPrinter;
class QTextDocument;

// Puts the report document into `document`. Rows carry their cells'
// alignment (align='right' on the row), which the view takes from a style
// sheet; a cell's own align attribute still wins. Column labels stand apart
// (column_label_gaps.h). A document that is already
// laid out (the view's, at a redraw) is laid out once more, when all is in.
void LoadReportHtml(QTextDocument& document, const std::string& html);

// The header or footer text of page `page` of `pages`: "&w" the window title,
// "&p" the page, "&P" the pages, "&d" today's date in the short-date format;
// "&b" separates the left-hand from the right-hand part.
struct PageLine {
  std::string left, right;
};
PageLine ExpandPageCodes(const std::string& text, const std::string& title, int page, int pages,
                         const std::string& date);

// Prints a copy of `document` on `printer` (already set up by a dialog or for
// a file); `title` stands for "&w". The copy is fitted to the page's width and
// split where its pages end; `document`, the view's, is left as it is.
void PrintReportDocument(const QTextDocument& document, QPrinter& printer, const PageSetupValues& setup,
                         const std::string& title);
