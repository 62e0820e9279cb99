// A report's table too wide for the page, fitted to it for printing: the cells
// of words of every body row wrap alike, the first one below the column labels
// included, and every body row keeps the size it was composed in.
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTextTableCell>

#include <gtest/gtest.h>

#include <string>

#include "printed_width_fit.h"
#include "report_printing.h"
#include "shell_test_env.h"

namespace {

// The layout of the first block of the cell at `row`, `column`.
QTextLayout& CellLayout(const QTextDocument& document, const QTextTable& table, int row, int column) {
  return *document.findBlock(table.cellAt(row, column).firstPosition()).layout();
}

// The size the text of the cell at `row`, `column` starts in.
double PointsAt(QTextDocument& document, const QTextTable& table, int row, int column) {
  QTextCursor cursor(&document);
  cursor.setPosition(table.cellAt(row, column).firstPosition() + 1);
  const QTextCharFormat format = cursor.charFormat();
  return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : document.defaultFont().pointSizeF();
}

TEST(PrintedWidthFitTest, TheFirstBodyRowWrapsAsTheRowsBelowIt) {
  ShellTestApp();
  const QString words = "Paid by the borrower's bank on the due date";
  QString html = "<table border='1' cellspacing='0' cellpadding='2'><thead><tr>";
  for (const char* label : {"Note", "Comment", "Remark"}) html += QString("<th>%1</th>").arg(label);
  html += "</tr></thead><tbody>";
  for (int row = 0; row < 3; ++row)
    html += QString("<tr><td>%1</td><td>%1</td><td>%1</td></tr>").arg(words);
  html += "</tbody></table>";
  QTextDocument document;
  QFont font = document.defaultFont();
  font.setPointSize(12);
  document.setDefaultFont(font);
  // Its cells kept on one line, as the preview shows them.
  LoadReportHtml(document, html.toStdString());
  // Each cell's text as one line is wider than a third of the page.
  LayOutForPageWidth(document, QSizeF(500, 700));
  QTextTable* table = nullptr;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(frame))) break;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->format().headerRowCount(), 1);
  for (int row = 1; row < table->rows(); ++row)
    for (int column = 0; column < table->columns(); ++column) {
      SCOPED_TRACE("body row " + std::to_string(row) + ", column " + std::to_string(column));
      EXPECT_GT(CellLayout(document, *table, row, column).lineCount(), 1) << "not wrapped";
      EXPECT_EQ(PointsAt(document, *table, row, column), 12) << "set smaller";
    }
}

}  // namespace
