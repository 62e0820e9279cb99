#include "pdf_report_frame.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "atomic_file_write.h"
#include "pdf.h"
#include "report_face.h"
#include "report_font.h"
#include "text_scan.h"

namespace {

constexpr double kPageWidth = 215.9;
constexpr double kSideMargin = 15.875;
constexpr double kTopMargin = 25.4;
// mm between the page's body and the footer's rule (18 mm above the page's
// foot, the body ending 20 mm above it), and so the header's.
constexpr double kBodyClearOfRules = 2;

// The report font's largest size is the one at which the title line, set one
// point larger in the taller grid rows, still fits between the top margin and
// the page's end.
static_assert(LargestReportFontSize == static_cast<int>((PdfPageLimit - kTopMargin) / (1.6 * 0.34)) - 1);

int ReportFontSize(double preference) { return static_cast<int>(ReportFontSizeOf(preference)); }

}  // namespace

std::string BoxText(std::string_view text) { return textkit::ReplaceAll(text, "\r\n", "\n"); }

void PdfReport::SetRowHeight(int size) {
  s_.rowHeight = size * (s_.gridBorder == 0 ? 1.3 : 1.6) * 0.34;
}

void PdfReport::BodyFont() {
  PdfSetFont(s_.fontFace, s_.fontStyle, s_.fontSize);
  SetRowHeight(s_.fontSize);
}

void PdfReport::Start(std::string_view title) {
  s_.bodyWidth = kPageWidth;
  s_.topMargin = kTopMargin;
  s_.headingsOnNewPage = false;
  s_.gridBorder = in_.options.style == ReportStyle::PlainGrid ||
                          in_.options.style == ReportStyle::FancyGrid
                      ? 1
                      : 0;
  s_.fontFace = PdfReportFace(in_.prefs.reportFont);
  s_.fontSize = ReportFontSize(in_.prefs.reportSize);
  s_.fontStyle = in_.prefs.pdfWeight == "Bold" ? "B" : "";

  PdfCreate("P", "", "612.00,792.00");
  const std::string lender(textkit::Trim(in_.prefs.lenderName));
  PdfSetAuthor(lender.empty() ? ReportProductLine() : lender);
  PdfSetCreator(ReportProductLine());
  PdfSetSubject(title);
  PdfSetTitle(title);
  PdfSetMargins(kSideMargin, 25.4f);
  PdfSetRightMargin(kSideMargin);
  PdfSetTopMargin(s_.topMargin);
  PdfSetPageBreak(1, 20);
  s_.bodyWidth = kPageWidth - 2 * kSideMargin;
  PdfSetLineWidth(0.1f);
  PdfSetFooterProc([this] { PageFooter(); });
  PdfSetHeaderProc([this] { PageHeader(); });
  PdfUsePageTotalAlias();
  PdfAddPageDefault();
}

void PdfReport::PageFooter() {
  // A comments box the page ends in is closed on it, in its own frame's line.
  if (s_.commentsOpen) PdfLine(kSideMargin, PdfGetY(), static_cast<float>(kSideMargin + s_.bodyWidth), PdfGetY());
  PdfSetY(-18);
  PdfSetRightMargin(kSideMargin);
  PdfSetLineWidth(0.2f);
  PdfSetFont(s_.fontFace, "B", 8);
  SetRowHeight(8);
  const std::string lender(textkit::Trim(in_.prefs.lenderName));
  const std::string left = in_.prefs.nameInFooter && !lender.empty() ? lender : ReportProductLine();
  const std::string page = "Page  " + std::to_string(PdfPageNumber()) + " of {nb}";
  // The name shares its line with the page number and ends a little before it.
  PdfTextCell(s_.bodyWidth, s_.rowHeight, PdfCutText(left, s_.bodyWidth - PdfTextWidth(page) - 2), -2, 0, "L");
  PdfTextCell(0, s_.rowHeight, page, -2, 0, "R");
  BodyFont();
  PdfSetLineWidth(0.1f);
}

void PdfReport::PageHeader() {
  if (PdfPageNumber() == 1) {
    TitleBlock();
    return;
  }
  PdfSetY(s_.topMargin - 6);
  PdfSetRightMargin(kSideMargin);
  PdfSetLineWidth(0.2f);
  PdfSetFont(s_.fontFace, "B", s_.fontSize);
  SetRowHeight(s_.fontSize);
  const std::string name(textkit::Trim(in_.loan.name));
  const auto titleWidth = static_cast<float>(std::round(s_.bodyWidth - 54));
  PdfTextCell(titleWidth, s_.rowHeight, PdfCutText(name.empty() ? "AMORTIZATION SCHEDULE" : in_.loan.name, titleWidth),
              -8, 0, "L");
  PdfSetFont(s_.fontFace, "I", 8);
  PdfTextCell(54, s_.rowHeight, "(Printed " + in_.printedDate + ")", -8, 0, "R");
  // The page's body begins clear of the header's rule, as it ends clear of
  // the footer's, while a row of the header's height still fits below: from
  // 19 points up (15 in the grid styles' taller rows) the header stood taller
  // than the 10 mm fed, and the column headings or a comments box's top edge
  // ran into its rule.
  const double ruleBelow = s_.rowHeight + kBodyClearOfRules;
  PdfLineFeed(static_cast<float>(
      std::max(10.0, std::min(ruleBelow, PdfPageLimit - (s_.topMargin - 6) - s_.rowHeight))));
  PdfSetLineWidth(0.1f);
  if (s_.headingsOnNewPage) ColumnHeadings();
  if (s_.commentsOpen) {
    PdfSetFont(s_.fontFace, "I", 8);
    PdfTextCell(s_.bodyWidth, s_.rowHeight, "..... Additional Information, continued .....", -7, 1, "C");
  }
}

void PdfReport::ColumnHeadings(std::string_view numberAlign) {
  const bool plain = in_.options.style == ReportStyle::PlainGrid || Summary();
  PdfSetFillGray(plain ? 255 : 208);
  const float fill = plain ? 0 : 1;
  PdfSetTextGray(0);
  PdfSetDrawGray(0);
  const int size = s_.fontSize > 10 ? 10 : s_.fontSize;
  PdfSetFont(s_.fontFace, "BI", size);
  SetRowHeight(size);
  const auto& w = s_.columnWidths;
  const auto& t = s_.headingTexts;
  if (!Summary()) {
    if (s_.printPaymentNumbers)
      PdfTextCellFilled(w[0], s_.rowHeight, t[0], s_.gridBorder, 0, numberAlign, fill);
    for (int c = 1; c <= 8; ++c)
      if (c != 2 && w[c] != 0)
        PdfTextCellFilled(w[c], s_.rowHeight, t[c], s_.gridBorder, 0, "R", fill);
    PdfLineFeedDefault();
  } else {
    const float y = PdfGetY();
    float x = PdfGetX();
    for (int c = 1; c <= 8; ++c) {
      if (c == 2) continue;
      if (w[c] != 0)
        PdfTextBoxFilled(w[c], s_.rowHeight, BoxText(t[c]), s_.gridBorder, c == 1 ? "C" : "R", fill);
      x += w[c];
      PdfSetXY(x, y);
    }
    PdfLineFeedDefault();
    PdfLineFeedDefault();
  }
  PdfSetFillGray(255);
  PdfSetTextGray(0);
  BodyFont();
}

std::string PdfReport::Save(const std::string& path) {
  PdfSave(path);
  // A file an earlier report left behind must not be taken for this one: a
  // write that failed keeps it whole in its place, and says why it failed.
  const int error = PdfLastErrorCode();
  if (error == 14 || error == 15)
    return "Unable to write the file named " + path + WriteErrorInBrackets(PdfLastSaveError()) +
           "\r\n\r\nPlease investigate and try again.";
  if (error == 0 && std::filesystem::exists(path)) return {};
  return "Unable to locate the file named " + path + "\r\n\r\nPlease investigate and try again.";
}
