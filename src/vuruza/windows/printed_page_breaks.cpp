#include "printed_page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <vector>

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
  cursor.setBlockFormat(before);
  if (position > cursor.block().position() &&
      cursor.document()->characterAt(position - 1) == QChar::LineSeparator) {
    cursor.setPosition(position - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.insertBlock(after);
}

}  // namespace

void SplitBlocksAtPageBreaks(QTextDocument& document) {
  // A split may move what follows (a line break that ended a line is gone):
  // the pages are looked at again until no paragraph runs on, each round
  // settling at least the first page that had one.
  for (int rounds = 2 * document.pageCount() + 2; rounds > 0; --rounds) {
    const std::vector<int> starts = PageStarts(document);
    if (starts.empty()) return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // From the end, so that each position still stands where it was found.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) SplitAt(cursor, *it);
    cursor.endEditBlock();
  }
}
