// The annual summary: one two-line row per payment year, the grand totals, the
// early-payoff note, the rate changes and the comments.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "annual_totals.h"
#include "currency64.h"
#include "number_text.h"
#include "paid_off_before_term.h"
#include "pdf.h"
#include "pdf_report_frame.h"
#include "pdf_reports.h"
#include "report_input.h"
#include "schedule_grid.h"
#include "year_groups.h"

namespace {

void SetColumns(PdfReportState& s) {
  s.headingTexts = {"# ",           "Payment\r\nYear ",  "Rate",
                    "Total\r\nPayments  ", "Interest\r\nPaid  ", "Principal\r\nPaid  ",
                    "Insur/\r\nTaxes Pd  ", "Other\r\nPaid  ",  "Balance\r\nRemaining  "};
  s.columnWidths = {0, 25.4, 0, 28.575, 25.4, 28.575, 22.225, 22.225, 31.75};
}

std::string RateChanges(const std::vector<AmortizationGrid::Row>& rows) {
  std::string list;
  for (const std::string& notice : RateChangeNotices(rows)) list += notice + "\n";
  return list;
}

void Headings(PdfReport& report) {
  PdfReportState& s = report.State();
  PdfSetFillGray(255);
  PdfSetTextGray(0);
  PdfSetDrawGray(0);
  const int size = s.fontSize >= 11 ? 10 : s.fontSize;
  PdfSetFont(s.fontFace, "BI", size);
  report.SetRowHeight(size);
  s.headingsOnNewPage = true;
  const float y = PdfGetY();
  float x = PdfGetX();
  for (int c = 1; c <= 8; ++c) {
    if (c == 2) continue;
    PdfTextBox(s.columnWidths[c], s.rowHeight, BoxText(s.headingTexts[c]), 0, c == 1 ? "C" : "R");
    x += s.columnWidths[c];
    PdfSetXY(x, y);
  }
  for (int i = 0; i < 3; ++i) PdfLineFeedDefault();
  report.BodyFont();
}

void GrandTotals(PdfReport& report, const AmountSums& grand) {
  PdfReportState& s = report.State();
  PdfSetFont(s.fontFace, "B", s.fontSize);
  report.SetRowHeight(s.fontSize);
  if (PdfGetY() + 3 * s.rowHeight + 4 >= PdfPageLimit) PdfAddPageDefault();
  else PdfLineFeedDefault();
  const auto& w = s.columnWidths;
  for (int c = 1; c <= 8; ++c)
    if (c != 2) PdfTextCell(w[c], 2, " ", -2, 0, "R");
  PdfLineFeed(1);
  const float y = PdfGetY();
  float x = PdfGetX();
  PdfFittedWordsBox(w[1], s.rowHeight, "GRAND TOTALS", 0, "C", 0);
  const Currency64 totals[] = {grand.payment, grand.interest, grand.principal, grand.escrow, grand.other};
  for (int c = 3; c <= 8; ++c) {
    x += w[c == 3 ? 1 : c - 1];
    PdfSetXY(x, y);
    PdfFittedTextBox(w[c], s.rowHeight, c == 8 ? " \n" : "\n" + AmountText(totals[c - 3]) + "*", 0, "R", 0);
  }
  // The rule, drawn 2 mm below, stays half a millimetre under the baseline
  // of the row's second line: 3 mm below the first line put it through the
  // figures from 16 points up.
  const double baseline = y + 1.5 * s.rowHeight + 0.3 * s.fontSize * 25.4 / 72;
  PdfSetY(std::max(PdfGetY() + 3.0f, static_cast<float>(baseline + 0.5 - 2)));
  for (int c = 1; c <= 8; ++c)
    if (c != 2) PdfTextCell(w[c], 2, " ", -8, 0, "R");
}

}  // namespace

std::string WritePdfSummary(const ReportInput& input, const std::string& path,
                            const ReportProgress& progress) {
  // The summary has its own layout whichever style the report tab shows.
  ReportInput in = input;
  in.options.style = ReportStyle::Summary;
  const int n = static_cast<int>(in.rows.size());
  PdfReport report(in);
  PdfReportState& s = report.State();
  SetColumns(s);
  s.printPaymentNumbers = false;
  if (progress) progress("Composing Summary report for " + std::to_string(n) + " payments...", 0);
  report.Start("Amortization Schedule : Summary Report");
  Headings(report);

  const bool fiscal =
      in.options.annualTotals && in.options.fiscalYear && in.options.fiscalMonth > 0;
  const auto years = GroupRowsByYear(in.rows, fiscal ? in.options.fiscalMonth : 0, in.options.fiscalDay);
  AmountSums grand;
  for (std::size_t y = 0; y < years.size(); ++y) {
    report.AnnualTotalsRow(years[y]);
    grand += years[y].sums;
    if (y + 1 < years.size()) {
      if (PdfGetY() + 3 * s.rowHeight >= PdfPageLimit) PdfAddPageDefault();
      else report.BlankRow(false);
    }
    if (progress && n > 0) progress({}, static_cast<int>((years[y].lastRow + 1) * (100.0 / n)));
  }
  GrandTotals(report, grand);

  if (PaidOffBeforeTerm(in)) {
    PdfLineFeedDefault();
    PdfLineFeedDefault();
    PdfFittedTextCell(s.bodyWidth, s.rowHeight, "Note: Payment schedule liquidated loan prior to specified term!", 0,
                      0, "C", 0);
    PdfLineFeedDefault();
  }

  const std::string rateChanges = RateChanges(in.rows);
  if (!rateChanges.empty() || in.options.commentsOnSummary) {
    if (PdfGetY() + 3 * s.rowHeight >= PdfPageLimit) PdfAddPageDefault();
    else PdfLineFeedDefault();
  }
  PdfSetLineWidth(0.1f);
  report.BodyFont();
  s.headingsOnNewPage = false;
  if (!rateChanges.empty()) {
    PdfSetFont(s.fontFace, "U", s.fontSize);
    PdfLineFeed(s.rowHeight);
    PdfLineFeed(s.rowHeight);
    PdfFittedTextCell(s.bodyWidth, s.rowHeight, "Rate Changes Included In This Amortization Schedule:", 0, 1, "C",
                      0);
    report.BodyFont();
    PdfTextBox(s.bodyWidth, s.rowHeight, rateChanges, 0, "C");
    PdfLineFeedDefault();
  }
  if (in.options.commentsOnSummary) report.AdditionalInformation(1);
  if (progress) progress("Saving and opening the Amortization Summary PDF file\r\n\r\n... Please Wait ...", 100);
  return report.Save(path);
}
