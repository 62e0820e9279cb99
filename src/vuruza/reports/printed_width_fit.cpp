#include "printed_width_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QChar>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableCell>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace {

// A width may exceed the room by this much of a device unit and still count
// as fitting: the layout rounds its columns.
constexpr double kSlack = 1;

// A cell's text of words, as against a figure, a date or a payment number.
bool HoldsLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The layout follows a change lazily: the whole document is laid out before
// a width is read.
QAbstractTextDocumentLayout& LaidOut(const QTextDocument& document) {
  document.documentLayout()->documentSize();
  return *document.documentLayout();
}

// Lines break between words only, never inside a word as the toolkit would
// where a word is wider than its line.
void BreakBetweenWords(QTextDocument& document) {
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
}

// A run of text in one size, in points as it was composed.
struct Piece {
  int from, to;
  double points;
};

// The runs of the blocks from `first` to `last` (positions), those set in
// points (a size of a pixel count or of one point is left alone).
std::vector<Piece> PiecesOf(const QTextDocument& document, int first, int last) {
  std::vector<Piece> pieces;
  for (QTextBlock block = document.findBlock(first); block.isValid() && block.position() <= last;
       block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (format.hasProperty(QTextFormat::FontPixelSize)) continue;
      const double points = format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
      if (points > 1) pieces.push_back({fragment.position(), fragment.position() + fragment.length(), points});
    }
  return pieces;
}

// Text to be set no larger than the largest whole size at which `fits` holds.
struct Fitting {
  std::vector<Piece> pieces;
  std::function<bool()> fits;
};

// Sets each fitting's pieces no larger than the largest whole size at which
// it fits, its smaller pieces left as they are, so that what was one size
// stays one size; one point when nothing fits (a table whose rules and spacing
// alone are too wide). The sizes are sought side by side, the document laid
// out once a step for all of them.
void CapToFit(QTextDocument& document, const std::vector<Fitting>& fittings) {
  struct Search {
    int fitting = 1, overflowing = 1, trying = 1;
  };
  std::vector<Search> searches(fittings.size());
  for (std::size_t i = 0; i < fittings.size(); ++i)
    for (const Piece& piece : fittings[i].pieces)
      searches[i].overflowing = std::max(searches[i].overflowing, static_cast<int>(std::ceil(piece.points)));
  QTextCursor cursor(&document);
  const auto capAt = [&](const Fitting& fitting, int cap) {
    for (const Piece& piece : fitting.pieces) {
      cursor.setPosition(piece.from);
      cursor.setPosition(piece.to, QTextCursor::KeepAnchor);
      QTextCharFormat size;
      size.setFontPointSize(std::min(piece.points, static_cast<double>(cap)));
      cursor.mergeCharFormat(size);
    }
  };
  for (bool open = true; open;) {
    open = false;
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < fittings.size(); ++i) {
      Search& search = searches[i];
      if (search.overflowing - search.fitting <= 1) continue;
      search.trying = (search.fitting + search.overflowing) / 2;
      capAt(fittings[i], search.trying);
      open = true;
    }
    cursor.endEditBlock();
    if (!open) break;
    LaidOut(document);
    for (std::size_t i = 0; i < fittings.size(); ++i) {
      Search& search = searches[i];
      if (search.trying > search.fitting && search.trying < search.overflowing)
        (fittings[i].fits() ? search.fitting : search.overflowing) = search.trying;
    }
  }
  cursor.beginEditBlock();
  for (std::size_t i = 0; i < fittings.size(); ++i) capAt(fittings[i], searches[i].fitting);
  cursor.endEditBlock();
}

// The width of the page's own flow: the page's less the document's margin on
// either side, which is where the flow's lines start (the layout scales the
// margin to the printer). A line's own width will not do: a line with a word
// wider than the page is as wide as its word.
double FlowWidth(const QTextDocument& document) {
  const QAbstractTextDocumentLayout& layout = LaidOut(document);
  double margin = document.pageSize().width() / 2;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
    if (it.currentBlock().isValid()) margin = std::min(margin, layout.blockBoundingRect(it.currentBlock()).left());
  return document.pageSize().width() - 2 * margin;
}

// A word of the page's own flow wider than the page: its paragraph's text no
// larger than the size at which the word fits.
void FitWords(QTextDocument& document, double room) {
  LaidOut(document);
  std::vector<Fitting> fittings;
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    if (!block.isValid()) continue;
    const auto fits = [block, room] { return block.layout()->minimumWidth() <= room + kSlack; };
    if (!fits()) fittings.push_back({PiecesOf(document, block.position(), block.position()), fits});
  }
  CapToFit(document, fittings);
}

// The tables of the page's own flow.
std::vector<QTextTable*> Tables(const QTextDocument& document) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  return tables;
}

bool TableFits(const QTextDocument& document, QTextTable& table, double room) {
  return document.documentLayout()->frameBoundingRect(&table).width() <= room + kSlack;
}

// Whether `block` lies in one of `table`'s heading rows, which repeat on every
// page: the column labels.
bool InHeading(const QTextTable& table, const QTextBlock& block) {
  const QTextTableCell cell = table.cellAt(block.position());
  return cell.isValid() && cell.row() < table.format().headerRowCount();
}

// A column label keeps a gap of two blanks of its own font to the labels
// beside it, put in on the side of its cell it is aligned away from (on both
// sides when it is centred), on each of its lines. The cell lays the gap out
// as a part of the label, so a column at its narrowest still holds it, and it
// goes smaller with the label when the label's row is set smaller. A
// right-aligned label in a column no wider than itself stood only the cells'
// padding from the label before it. The figures and labels of the rows below
// keep their gap the same way: in a table at its narrowest, the bold totals
// of neighbouring columns read as one run of digits with a rule between.
void KeepCellsApart(QTextDocument& document) {
  const QString gap(2, QChar::Nbsp);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextTable* table : Tables(document)) {
    if (table->format().headerRowCount() == 0) continue;
    // From the end, so that what is put in moves nothing still to come.
    for (QTextBlock block = document.findBlock(table->lastPosition());
         block.isValid() && block.position() >= table->firstPosition(); block = block.previous()) {
      // A notice across the whole row has no neighbour to keep apart from.
      const QTextTableCell cell = table->cellAt(block.position());
      if (!cell.isValid() || cell.columnSpan() > 1) continue;
      const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
      const bool before = alignment & (Qt::AlignRight | Qt::AlignHCenter);
      const bool after = !(alignment & Qt::AlignRight);
      const QStringList lines = block.text().split(QChar::LineSeparator);
      int end = block.position() + block.length() - 1;
      for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const int start = end - static_cast<int>(line->size());
        if (!line->trimmed().isEmpty()) {
          for (const int at : {after ? end : -1, before ? start : -1}) {
            if (at < 0) continue;
            // In the size and weight of the text it stands beside.
            cursor.setPosition(at == start ? start + 1 : end);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(at);
            cursor.insertText(gap, format);
          }
        }
        end = start - 1;
      }
    }
  }
  cursor.endEditBlock();
}

// The cells of a table by row, a cell that spans rows or columns in the row
// and the column it starts at.
std::vector<std::vector<QTextTableCell>> RowsOf(const QTextTable& table) {
  std::vector<std::vector<QTextTableCell>> rows(table.rows());
  for (int row = 0; row < table.rows(); ++row)
    for (int column = 0; column < table.columns(); ++column) {
      const QTextTableCell cell = table.cellAt(row, column);
      if (cell.row() == row && cell.column() == column) rows[row].push_back(cell);
    }
  return rows;
}

// How much wider than `room` a table would be for the row's sake alone: a
// table's cell is never narrower than its widest word or figure (the table
// grows instead), and its spacing, padding and frame stay what they are.
double RowExcess(const QTextDocument& document, QTextTable& table, const std::vector<QTextTableCell>& row,
                 double room) {
  double excess = document.documentLayout()->frameBoundingRect(&table).width() - room;
  for (const QTextTableCell& cell : row) {
    const QTextBlock first = document.findBlock(cell.firstPosition());
    double widest = 0;
    for (QTextBlock block = first; block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
      widest = std::max(widest, block.layout()->minimumWidth());
    excess += widest - (first.layout()->lineCount() > 0 ? first.layout()->lineAt(0).width() : 0);
  }
  return excess;
}

// The text of a cell, its paragraphs run together.
QString CellText(const QTextDocument& document, const QTextTableCell& cell) {
  QString text;
  for (QTextBlock block = document.findBlock(cell.firstPosition());
       block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
    text += block.text();
  return text;
}

// A row of a table of columns that holds a figure in a column of its own: a
// year's totals, the TOTALS, a payment.
bool RowOfFigures(const QTextDocument& document, const QTextTable& table, const std::vector<QTextTableCell>& row) {
  if (table.format().headerRowCount() == 0) return false;
  return std::any_of(row.begin(), row.end(), [&](const QTextTableCell& cell) {
    if (cell.columnSpan() > 1) return false;
    const QString text = CellText(document, cell);
    return !text.trimmed().isEmpty() && !HoldsLetters(text);
  });
}

// The cells of a table too wide for the page that hold words wrap them, as a
// browser wraps them; those without letters (figures, dates, payment numbers)
// and the column labels keep their lines whole, a figure written with a blank
// in its currency pattern included: a label broken at its blank or after its
// "/" ("Ins/" over "Taxes") no longer reads as the label of one column. So
// does the label of a row of figures ("2024 totals:", "Totals for 2024:"),
// which broken at its blank left the year on a line of its own; a notice
// across the row wraps. A table that fits keeps every cell on one line, as the
// view shows it.
void LetWordsWrap(QTextDocument& document, double room) {
  LaidOut(document);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextTable* table : Tables(document)) {
    if (TableFits(document, *table, room)) continue;
    for (const std::vector<QTextTableCell>& row : RowsOf(*table)) {
      const bool ofFigures = RowOfFigures(document, *table, row);
      for (const QTextTableCell& cell : row)
        for (QTextBlock block = document.findBlock(cell.firstPosition());
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
          const bool whole = !HoldsLetters(block.text()) || InHeading(*table, block) ||
                             (ofFigures && cell.columnSpan() == 1);
          if (block.blockFormat().nonBreakableLines() == whole) continue;
          QTextBlockFormat format = block.blockFormat();
          format.setNonBreakableLines(whole);
          cursor.setPosition(block.position());
          cursor.setBlockFormat(format);
        }
    }
  }
  cursor.endEditBlock();
}

// The rows of a table too wide for the page that would be too wide by
// themselves: each row's text no larger than the size at which it fits, as the
// PDF reports set a row's figures smaller.
void FitRows(QTextDocument& document, double room) {
  LaidOut(document);
  std::vector<Fitting> fittings;
  for (QTextTable* table : Tables(document)) {
    if (TableFits(document, *table, room)) continue;
    for (const std::vector<QTextTableCell>& row : RowsOf(*table)) {
      const auto fits = [&document, table, row, room] { return RowExcess(document, *table, row, room) <= kSlack; };
      if (fits() || row.empty()) continue;
      fittings.push_back({PiecesOf(document, row.front().firstPosition(), row.back().lastPosition()), fits});
    }
  }
  CapToFit(document, fittings);
}

// A table still too wide, its rows fitting one by one but their widest cells
// in different columns: all of its text no larger than the size at which it
// fits.
void FitTables(QTextDocument& document, double room) {
  LaidOut(document);
  std::vector<Fitting> fittings;
  for (QTextTable* table : Tables(document)) {
    const auto fits = [&document, table, room] { return TableFits(document, *table, room); };
    if (!fits()) fittings.push_back({PiecesOf(document, table->firstPosition(), table->lastPosition()), fits});
  }
  CapToFit(document, fittings);
}

}  // namespace

void LayOutForPageWidth(QTextDocument& document, const QSizeF& page) {
  // Before the page size, which lays the document out.
  BreakBetweenWords(document);
  KeepCellsApart(document);
  document.setPageSize(page);
  const double room = FlowWidth(document);
  FitWords(document, room);
  LetWordsWrap(document, room);
  FitRows(document, room);
  FitTables(document, room);
}
