// The "*** ADDITIONAL INFORMATION ***" box at the end of both reports.
#include <string>
#include <vector>

#include "pdf.h"
#include "pdf_report_frame.h"
#include "text_scan.h"

void PdfReport::AdditionalInformation(int lineFeeds) {
  std::vector<int> slots;
  for (int i = 0; i < 5; ++i)
    if (!textkit::Trim(in_.options.comments[i][0]).empty()) slots.push_back(i);
  if (slots.empty()) return;
  s_.gridBorder = 0;
  SetRowHeight(s_.fontSize);
  for (int i = 0; i < lineFeeds; ++i) PdfLineFeed(s_.rowHeight);
  const int count = static_cast<int>(slots.size());
  // The heading is never left at a page's foot without a comment under it:
  // it takes its first comment along and, when more follow, room for the
  // first to be printed before the box goes on (the heading alone closed a
  // page, and the line that says so filled the next), where a page holds that.
  const double start = 1 + (count > 1 ? 4 : 2) * s_.rowHeight;
  if (PdfGetY() + start > PdfPageLimit && start <= PdfPageLimit - s_.topMargin) PdfAddPageDefault();
  PdfSetFont(s_.fontFace, "B", s_.fontSize);
  PdfTextCell(s_.bodyWidth, 1, " ", -7, 1, "C");
  PdfFittedTextCell(s_.bodyWidth, s_.rowHeight, "*** ADDITIONAL INFORMATION ***", -5, 0, "C", 0);
  PdfLineFeedDefault();
  // From here a page change closes the box and opens it again (PageFooter,
  // PageHeader), whether made here or by a comment too long for the page.
  s_.commentsOpen = true;
  for (int k = 0; k < count; ++k) {
    const auto& slot = in_.options.comments[slots[k]];
    if (k + 1 < count && PdfGetY() + 3 * s_.rowHeight > PdfPageLimit) {
      // A long comment before may have left no room for the line.
      if (PdfGetY() + s_.rowHeight <= PdfPageLimit) {
        PdfSetFont(s_.fontFace, "I", 8);
        PdfTextCell(s_.bodyWidth, s_.rowHeight, "..... continued on next page .....", -5, 1, "C");
      }
      PdfAddPageDefault();
    }
    const bool bold = textkit::Trim(slot[1]) == "1";
    PdfSetFont(s_.fontFace, bold ? "B" : (Summary() ? s_.fontStyle : std::string()), s_.fontSize);
    // The summary prints the comments trimmed and in the body style.
    const std::string text = Summary() ? std::string(textkit::Trim(slot[0])) : slot[0];
    PdfTextBox(s_.bodyWidth, s_.rowHeight, BoxText(text), k + 1 < count ? -5 : -13, "C");
  }
  s_.commentsOpen = false;
}
