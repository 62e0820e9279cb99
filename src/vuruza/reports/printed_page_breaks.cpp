#include "printed_page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QChar>
#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTextTableCell>
#include <QTextTableFormat>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "printed_rows.h"

namespace {

// The positions at which a line starts on a later page than the line before
// it in the same paragraph or cell.
std::vector<int> PageStarts(const QTextDocument& document) {
  const QAbstractTextDocumentLayout& layout = *document.documentLayout();
  layout.documentSize();  // laid out to the end
  const double page = document.pageSize().height();
  std::vector<int> starts;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout& lines = *block.layout();
    if (lines.lineCount() < 2) continue;
    const double top = layout.blockBoundingRect(block).top() - lines.boundingRect().top();
    const auto pageOf = [&](int line) { return std::floor((top + lines.lineAt(line).y()) / page); };
    for (int line = 1; line < lines.lineCount(); ++line)
      if (pageOf(line) != pageOf(line - 1)) starts.push_back(block.position() + lines.lineAt(line).textStart());
  }
  return starts;
}

// Ends the paragraph before `position` and goes on in a new one there, with
// no spacing between the two; the line break that ended the line before, if
// any, is the paragraph's end now.
void SplitAt(QTextCursor& cursor, int position) {
  cursor.setPosition(position);
  const QTextBlockFormat whole = cursor.blockFormat();
  QTextBlockFormat before = whole, after = whole;
  before.setBottomMargin(0);
  after.setTopMargin(0);
  after.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  cursor.setBlockFormat(before);
  if (position > cursor.block().position() &&
      cursor.document()->characterAt(position - 1) == QChar::LineSeparator) {
    cursor.setPosition(position - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.insertBlock(after);
}

// Where a paragraph's text goes on at or after `from`, past blanks and line
// breaks; -1 when nothing is left.
int TextFrom(const QTextBlock& block, int from) {
  const QString text = block.text();
  for (int at = from; at < text.size(); ++at)
    if (!text.at(at).isSpace()) return at;
  return -1;
}

// A paragraph or a cell whose first text is an emphasised line ended by a
// line break ("*** ADDITIONAL INFORMATION ***" over the comments, a caption
// over its table below the blank lines that set it apart) opens with a
// heading: that line, bold or italic throughout. Offsets in the paragraph's
// text; `end` at the line break.
struct Heading {
  int start = -1, end = -1;
};

Heading HeadingOf(const QTextBlock& block) {
  const int start = TextFrom(block, 0);
  if (start < 0) return {};
  const int end = static_cast<int>(block.text().indexOf(QChar::LineSeparator, start));
  if (end < 0) return {};
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int from = fragment.position() - block.position(), to = from + fragment.length();
    if (to <= start || fragment.text().trimmed().isEmpty()) continue;
    if (from >= end) break;
    const QTextCharFormat format = fragment.charFormat();
    if (format.fontWeight() < QFont::Bold && !format.fontItalic()) return {};
  }
  return {start, end};
}

// The first text after a heading that ends at `end`: in the same paragraph,
// else in the next paragraph with any (the first cell of the table it heads).
std::pair<QTextBlock, int> WhatFollows(const QTextBlock& block, int end) {
  if (const int at = TextFrom(block, end + 1); at >= 0) return {block, at};
  for (QTextBlock next = block.next(); next.isValid(); next = next.next())
    if (const int at = TextFrom(next, 0); at >= 0) return {next, at};
  return {QTextBlock(), -1};
}

// The page of the line holding character `at` of `block`'s text.
int PageAt(const QTextDocument& document, const QTextBlock& block, int at) {
  const QTextLayout& lines = *block.layout();
  const QTextLine line = lines.lineForTextPosition(at);
  const double top = document.documentLayout()->blockBoundingRect(block).top() - lines.boundingRect().top();
  return static_cast<int>(std::floor((top + (line.isValid() ? line.y() : 0)) / document.pageSize().height()));
}

// The first heading of the page's own flow printed on another page than the
// text it heads, one not sent to a page of its own already (which, still
// alone there, is taller than the rest of a page); -1 when there is none. A
// heading in a table's cell is left to its table, which goes to the next page
// whole (TablesOpeningAtAPageFoot).
int HeadingLeftAlone(const QTextDocument& document) {
  document.documentLayout()->documentSize();  // laid out to the end
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const Heading heading = HeadingOf(block);
    if (heading.start < 0 || QTextCursor(block).currentTable() != nullptr) continue;
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
    const auto [follower, at] = WhatFollows(block, heading.end);
    if (follower.isValid() && PageAt(document, block, heading.start) < PageAt(document, follower, at))
      return block.position() + heading.start;
  }
  return -1;
}

// A heading goes to the page of what it heads: a page break before each
// heading left at the foot of a page, the blank lines above it staying there.
// True when one went.
bool KeepHeadingsWithWhatTheyHead(QTextDocument& document) {
  bool moved = false;
  QTextCursor cursor(&document);
  for (int at = HeadingLeftAlone(document); at >= 0; at = HeadingLeftAlone(document)) {
    cursor.setPosition(at);
    if (!cursor.atBlockStart()) SplitAt(cursor, at);
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    moved = true;
  }
  return moved;
}

// Whether text stands before `table` on the page its top is on: moved from a
// page it began, or from one it followed only blank lines on, the table
// would leave that page empty.
bool TextAboveOnItsPage(const QTextDocument& document, const QTextTable& table, int page) {
  const QAbstractTextDocumentLayout& layout = *document.documentLayout();
  for (QTextBlock block = document.findBlock(table.firstPosition()).previous();
       block.isValid() && PageOfBottom(document, layout.blockBoundingRect(block).bottom()) >= page;
       block = block.previous())
    if (!block.text().trimmed().isEmpty()) return true;
  return false;
}

// A table of the page's own flow whose first row of figures or text would
// begin at a page's foot: the row runs over the page's end, or stands on a
// later page than the column labels above it. The toolkit sends a later row
// that would run over to the next page whole, but not the first: it split the
// comments' box after its heading, and a page break put inside the box's cell
// instead was laid out pages further on, the box's black background (its
// one-pixel frame) filling the pages between. Such a table goes to the next
// page whole, unless it went there already, its first row is taller than a
// page, or nothing but blank lines stands above it on its page. True when one
// went.
bool TablesOpeningAtAPageFoot(QTextDocument& document) {
  document.documentLayout()->documentSize();  // laid out to the end
  const double page = document.pageSize().height();
  bool moved = false;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr || (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) continue;
    const int first = table->format().headerRowCount();
    if (first >= table->rows()) continue;
    const RowText opening = TextOfRow(document, *table, 0), row = TextOfRow(document, *table, first);
    if (!opening.any || !row.any || row.bottom - opening.top >= page) continue;
    const int top = PageOfTop(document, opening.top);
    if (top == PageOfBottom(document, row.bottom) || !TextAboveOnItsPage(document, *table, top)) continue;
    QTextTableFormat format = table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(format);
    document.documentLayout()->documentSize();
    moved = true;
  }
  return moved;
}

// The tables of the page's own flow that have column labels.
std::vector<QTextTable*> TablesOfColumns(const QTextDocument& document) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame); table && table->format().headerRowCount() > 0)
      tables.push_back(table);
  return tables;
}

// The size of the smallest text of a table row; 0 for a row without text.
double SmallestTextOfRow(const QTextDocument& document, const QTextTable& table, int row) {
  double smallest = 0;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    for (QTextBlock block = document.findBlock(cell.firstPosition());
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        const double points =
            format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
        if (points > 0 && (smallest == 0 || points < smallest)) smallest = points;
      }
  }
  return smallest;
}

// An empty cell (the blank before and after a year's totals label) is laid
// out in the document's own size, taller than the report's text and than the
// size a row too wide for the page was set in: such a row stood taller than
// the rows of figures, and one that ended a page ran on over the foot of the
// page, printing under the next page's column labels as an empty band. An
// empty cell takes the size of its row's smallest text; a rule drawn across a
// cell keeps its own.
void SizeEmptyCellsToTheirRows(QTextDocument& document) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextTable* table : TablesOfColumns(document))
    for (int row = 0; row < table->rows(); ++row) {
      const double smallest = SmallestTextOfRow(document, *table, row);
      if (smallest <= 0) continue;
      for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() != row || cell.column() != column) continue;
        const QTextBlock block = document.findBlock(cell.firstPosition());
        if (block.length() > 1 || block.position() + block.length() <= cell.lastPosition() ||
            block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
          continue;
        QTextCharFormat size;
        size.setFontPointSize(smallest);
        cursor.setPosition(block.position());
        cursor.mergeBlockCharFormat(size);
      }
    }
  cursor.endEditBlock();
}

// A row of a table with nothing in it, the spacer above and below a year's
// totals; a rule drawn across a cell is something.
bool BlankRow(const QTextDocument& document, const QTextTable& table, int row) {
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    for (QTextBlock block = document.findBlock(cell.firstPosition());
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
      if (!block.text().trimmed().isEmpty() ||
          block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
  }
  return true;
}

// The page a table row is printed on.
int PageOfRow(const QTextDocument& document, const QTextTable& table, int row) {
  const QTextBlock block = document.findBlock(table.cellAt(row, 0).firstPosition());
  return static_cast<int>(
      std::floor(document.documentLayout()->blockBoundingRect(block).top() / document.pageSize().height()));
}

// The first blank row of a table with column labels that begins a page; -1
// when there is none.
int BlankRowAtPageTop(const QTextDocument& document, const QTextTable& table) {
  for (int row = std::max(1, table.format().headerRowCount()); row < table.rows(); ++row)
    if (PageOfRow(document, table, row) > PageOfRow(document, table, row - 1) && BlankRow(document, table, row))
      return row;
  return -1;
}

// A page that begins with a blank row showed an empty band, shaded or not,
// under the column labels repeated at its top: the row is left out there.
// True when one was.
bool DropBlankRowsAtPageTops(QTextDocument& document) {
  bool dropped = false;
  for (QTextTable* table : TablesOfColumns(document)) {
    document.documentLayout()->documentSize();  // laid out to the end
    for (int row = BlankRowAtPageTop(document, *table); row >= 0; row = BlankRowAtPageTop(document, *table)) {
      table->removeRows(row, 1);
      dropped = true;
      document.documentLayout()->documentSize();
    }
  }
  return dropped;
}

}  // namespace

void SplitBlocksAtPageBreaks(QTextDocument& document) {
  SizeEmptyCellsToTheirRows(document);
  // A split may move what follows (a line break that ended a line is gone),
  // and so may a row left out, a heading or a table sent to the next page:
  // the pages are looked at again until no paragraph runs on, no page begins
  // with a blank row and nothing that heads or opens what follows stands at
  // a page's foot, each round settling at least the first page that had any.
  for (int rounds = 2 * document.pageCount() + 2; rounds > 0; --rounds) {
    const bool dropped = DropBlankRowsAtPageTops(document);
    const bool tables = TablesOpeningAtAPageFoot(document);
    const bool headings = KeepHeadingsWithWhatTheyHead(document);
    const std::vector<int> starts = PageStarts(document);
    if (starts.empty() && !dropped && !tables && !headings) return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // From the end, so that each position still stands where it was found.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) SplitAt(cursor, *it);
    cursor.endEditBlock();
  }
}
