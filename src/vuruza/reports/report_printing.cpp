#include "report_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "column_label_gaps.h"
#include "date64.h"
#include "date_text.h"
#include "decimal_text.h"
#include "printed_page_breaks.h"
#include "printed_page_ends.h"
#include "printed_width_fit.h"
#include "text_scan.h"

namespace {

// Margin text in inches, stored with a point whatever the user's locale
// ("0.625"); a blank or unreadable one counts as none.
double Inches(const std::string& text) {
  const double value = textkit::ParseDoublePrefix(textkit::Trim(text));
  return value > 0 ? value : 0;
}

// Cell and block backgrounds away, for a set-up that prints none.
void ClearBackgrounds(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    cursor.setPosition(block.position());
    if (QTextTable* table = cursor.currentTable()) {
      QTextTableFormat format = table->format();
      format.clearBackground();
      table->setFormat(format);
      QTextTableCell cell = table->cellAt(cursor);
      QTextCharFormat cellFormat = cell.format();
      cellFormat.clearBackground();
      cell.setFormat(cellFormat);
    }
  }
}

// The longest start of `text` that ends at a word's end and, followed by an
// ellipsis, is no wider than `room`; a first word wider than that alone is
// cut inside, as nothing shorter is left to show.
QString ShortenedBetweenWords(const QString& text, const QFontMetricsF& metrics, qreal room) {
  if (metrics.horizontalAdvance(text) <= room) return text;
  const QString ellipsis(QChar(0x2026));
  const auto fits = [&](const QString& start) { return metrics.horizontalAdvance(start + ellipsis) <= room; };
  QString start = text;
  for (qsizetype blank = start.lastIndexOf(' '); blank > 0; blank = start.lastIndexOf(' ')) {
    start = start.left(blank).trimmed();
    if (!start.isEmpty() && fits(start)) return start + ellipsis;
  }
  while (!start.isEmpty() && !fits(start)) start.chop(1);
  return start + ellipsis;
}

// The left text names the loan or the lender, which can be far longer than
// the line: it is shortened between words, with an ellipsis, so that the right
// text (the date printed, the page number) stays whole beside it.
void PaintLine(QPainter& painter, const QRectF& band, const PageLine& line) {
  const QString right = QString::fromStdString(line.right);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const qreal gap = right.isEmpty() ? 0 : metrics.horizontalAdvance(QStringLiteral("  "));
  const qreal room = band.width() - metrics.horizontalAdvance(right) - gap;
  const QString left = ShortenedBetweenWords(QString::fromStdString(line.left), metrics, room);
  painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, left);
  painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, right);
}

// Qt's renderer breaks a figure inside its digits where the column's share of
// the table is too small for it; a browser keeps the figure whole and widens
// the column. The cells of the report's tables of columns keep their lines
// whole here, and Qt then widens the column as a browser does.
void KeepTableCellsWhole(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(child);
    if (table != nullptr && table->columns() > 1) {
      QTextCursor cursor(table->document());
      for (QTextBlock block = table->firstCursorPosition().block();
           block.isValid() && block.position() <= table->lastPosition(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat whole = block.blockFormat();
        whole.setNonBreakableLines(true);
        cursor.setBlockFormat(whole);
      }
    }
    KeepTableCellsWhole(child);
  }
}

}  // namespace

void LoadReportHtml(QTextDocument& document, const std::string& html) {
  // Without its own rule, a bold inside an italic in a cell whose rule sets a
  // normal weight would lose its weight in Qt's reader.
  document.setDefaultStyleSheet("td { text-align: right; } b { font-weight: bold; }");
  // A document with a page size (the view's, once shown) lays itself out
  // again after every change, and the cells are made whole one at a time:
  // without a page size while the text goes in, it is laid out once, when the
  // size comes back, as the view's is at its first showing.
  const QSizeF page = document.pageSize();
  document.setPageSize(QSizeF(0, 0));
  document.setHtml(QString::fromStdString(html));
  KeepTableCellsWhole(document.rootFrame());
  PadColumnLabels(document);
  document.setPageSize(page);
}

PageLine ExpandPageCodes(const std::string& text, const std::string& title, int page, int pages,
                         const std::string& date) {
  std::string expanded = textkit::ReplaceAll(text, "&w", title);
  expanded = textkit::ReplaceAll(expanded, "&p", std::to_string(page));
  expanded = textkit::ReplaceAll(expanded, "&P", std::to_string(pages));
  expanded = textkit::ReplaceAll(expanded, "&d", date);
  const std::size_t split = expanded.find("&b");
  if (split == std::string::npos) return {expanded, {}};
  return {expanded.substr(0, split), textkit::ReplaceAll(expanded.substr(split + 2), "&b", " ")};
}

void PrintReportDocument(const QTextDocument& source, QPrinter& printer, const PageSetupValues& setup,
                         const std::string& title) {
  std::unique_ptr<QTextDocument> document(source.clone());
  // The copy is fitted to the paper by many edits that none will undo.
  document->setUndoRedoEnabled(false);
  // The copy comes with the view's page size and would be laid out at the
  // view's width as soon as it gets its layout below: with none until the
  // paper's is set, it is laid out once, for the paper.
  document->setPageSize(QSizeF(0, 0));
  UnpadColumnLabels(*document);
  if (textkit::Trim(setup[6]) != "yes") ClearBackgrounds(*document);
  printer.setFullPage(true);
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
  const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
  const QRectF body(paper.left() + Inches(setup[2]) * dpiX, paper.top() + Inches(setup[4]) * dpiY,
                    paper.width() - (Inches(setup[2]) + Inches(setup[3])) * dpiX,
                    paper.height() - (Inches(setup[4]) + Inches(setup[5])) * dpiY);
  document->documentLayout()->setPaintDevice(&printer);
  LayOutForPageWidth(*document, body.size());
  SplitBlocksAtPageBreaks(*document);
  const std::vector<PageEnd> ends = PrintedPageEnds(*document);
  const int pages = document->pageCount();
  const std::string date = FormatDate64Locale(Date64Now());
  QFont lineFont("Arial");
  lineFont.setPointSizeF(8);
  const double band = 0.3 * dpiY;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - (page - 1) * body.height());
    const double pageTop = (page - 1) * body.height();
    const PageEnd& end = ends[static_cast<std::size_t>(page - 1)];
    const QRectF clip(0, pageTop, body.width(), std::min(body.height(), end.bottom - pageTop));
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    painter.setClipRect(clip);
    document->documentLayout()->draw(&painter, context);
    if (end.line > 0) {
      painter.translate(0, end.bottom - end.line - end.lineTop);
      context.clip = QRectF(0, end.lineTop, body.width(), end.line);
      painter.setClipRect(context.clip);
      document->documentLayout()->draw(&painter, context);
    }
    painter.restore();
    painter.setFont(lineFont);
    const QRectF top(body.left(), body.top() - 1.5 * band, body.width(), band);
    const QRectF bottom(body.left(), body.bottom() + 0.5 * band, body.width(), band);
    PaintLine(painter, top, ExpandPageCodes(setup[0], title, page, pages, date));
    PaintLine(painter, bottom, ExpandPageCodes(setup[1], title, page, pages, date));
  }
}
