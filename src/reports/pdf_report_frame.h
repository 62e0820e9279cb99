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
  void BodyFont();  // the body font and its row height
  // A row of " " cells over the shown columns, shaded in the schedule layout.
  void BlankRow(bool shaded);
  // The closed period's row: schedule layout between the payment rows,
  // summary layout as the summary's annual row.
  void AnnualTotalsRow(const YearGroup& year);
  // The loan's comments in a framed box, continued over page breaks; every
  // slot with text prints. `lineFeeds` blank lines go before it.
  void AdditionalInformation(int lineFeeds);
  // Saves to `path`; "" or the message for the user.
  std::string Save(const std::string& path);

 private:
  void PageHeader();
  void PageFooter();
  void TitleBlock();
  void HeaderTexts();
  void ColumnHeadings();

  const ReportInput& in_;
  PdfReportState s_;
};

// The schedule's payments-per-year code applied to the term: the count line
// one of the title block shows and the early-payoff notes expect.
int TermCount(const ReportLoan& loan);         // months, or weeks above 24 a year
int ScheduledPayments(const ReportLoan& loan);
// The frequency as the title block names it; empty for an unknown code.
std::string ReportFrequencyName(int periodsPerYear);
// The centred lines under the title: amount, rate, payments, interest basis,
// disbursement or odd days, variable-rate terms and the fiscal year-end.
std::string LoanDescription(const ReportInput& input);
// Currency64 as "1,234.56" on the locale's separators, without symbol.
std::string AmountText(Currency64 amount);
// The writer breaks multi-line cells at "\n" only.
std::string BoxText(std::string_view text);
