#pragma once
// What the PDF schedule and summary reports share: the working state the page
// procedures read, the start of a run (US Letter document in millimetres,
// information entries, margins, the title block on page one), the row-height
// rule, the running header, the footer, the column-heading row, the annual
// totals row and the saving of the file. The writer holds one document at a
// time; a run composes it from start to save.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "loan_description.h"
#include "report_input.h"
#include "year_groups.h"

inline constexpr double PdfPageLimit = 259.4;  // mm from the top: cells end above it

// Told the text for the wait window and the share of the rows done (0-100).
using ReportProgress = std::function<void(const std::string& text, int percent)>;

struct PdfReportState {
  std::string fontFace = "Arial";  // "Arial", "Times" or "Courier"
  std::string fontStyle;           // "" or "B"
  int fontSize = 10;               // points
  int gridBorder = 0;              // 1: framed cells and the taller grid rows
  double rowHeight = 0;            // mm
  std::array<double, 9> columnWidths{};  // mm; 0 hides the column
  std::array<std::string, 9> headingTexts;
  double bodyWidth = 215.9;
  double topMargin = 25.4;
  bool headingsOnNewPage = false;
  bool hideEscrowColumns = false;
  bool printPaymentNumbers = false;
  int shadeCounter = 0;  // even values shade a row
  // A comments box is being drawn: a page that ends in it closes its frame,
  // and the next opens it again under a line that says it goes on.
  bool commentsOpen = false;
};

class PdfReport {
 public:
  explicit PdfReport(const ReportInput& input) : in_(input) {}
  PdfReport(const PdfReport&) = delete;
  PdfReport& operator=(const PdfReport&) = delete;

  const ReportInput& Input() const { return in_; }
  PdfReportState& State() { return s_; }
  bool Summary() const { return in_.options.style == ReportStyle::Summary; }

  // Opens the document with its first page; the columns are set beforehand.
  void Start(std::string_view title);
  void SetRowHeight(int size);
  // The column-heading row at the current position; page one of the schedule
  // centres the payment-number heading, the running header aligns it right.
  void ColumnHeadings(std::string_view numberAlign = "R");
  void BodyFont();  // the body font and its row height
  // A row of " " cells over the shown columns, shaded in the schedule layout.
  void BlankRow(bool shaded);
  // The closed period's row: schedule layout between the payment rows,
  // summary layout as the summary's annual row.
  void AnnualTotalsRow(const YearGroup& year);
  // The loan's comments in a framed box, continued over page breaks; every
  // slot with text prints. `lineFeeds` blank lines go before it.
  void AdditionalInformation(int lineFeeds);
  // Saves to `path`; "" or the message for the user, which names the
  // system's reason when the file could not be written.
  std::string Save(const std::string& path);

 private:
  void PageHeader();
  void PageFooter();
  void TitleBlock();
  void HeaderTexts();

  const ReportInput& in_;
  PdfReportState s_;
};

// The writer breaks multi-line cells at "\n" only.
std::string BoxText(std::string_view text);
