// The amortization schedule as a PDF table: one row per payment as the list
// shows it, rate-change rows, annual totals between the years and the TOTALS
// row; the closing notes follow (pdf_schedule_closing.cpp).
#include <cstddef>
#include <string>
#include <vector>

#include "annual_totals.h"
#include "colours.h"
#include "currency64.h"
#include "date64.h"
#include "date_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "pdf.h"
#include "pdf_report_frame.h"
#include "pdf_reports.h"
#include "pdf_schedule_closing.h"
#include "report_input.h"
#include "schedule_grid.h"
#include "text_scan.h"
#include "year_groups.h"

namespace {

// The list columns that table columns 1 to 8 print (2, the rate, never prints).
constexpr GridColumn kSource[9] = {ColDate, ColDate, ColRate, ColPayment, ColInterest,
                                   ColPrincipal, ColEscrow, ColOther, ColBalance};

// The escrow columns hide only when every amount in them is zero.
bool EscrowColumnsEmpty(const std::vector<AmortizationGrid::Row>& rows) {
  for (const auto& row : rows)
    if (RowAmount(row[ColEscrow]) > 0 || RowAmount(row[ColOther]) > 0) return false;
  return true;
}

void SetColumns(PdfReportState& s, bool numbers, bool hide) {
  s.headingTexts = {"# ", "Due Date", "Rate", "Payment", "Interest", "Principal", "Insur/Taxes",
                    "Other", "Prin. Balance"};
  const double a = hide ? 1.2414 : 1, b = hide ? 0 : 1;
  s.columnWidths = {numbers ? 12.7 : 0,         25.4 * a, 0, (numbers ? 25.4 : 28.575) * a,
                    25.4 * a,                   (numbers ? 25.4 : 28.575) * a, 22.225 * b,
                    (numbers ? 19.05 : 22.225) * b, numbers ? 28.575 : 31.75};
  if (hide) {
    s.headingTexts[6].clear();
    s.headingTexts[7].clear();
    double used = 0;
    for (int c = 0; c < 8; ++c) used += s.columnWidths[c];
    s.columnWidths[8] = 184.15 - used;
  }
}

void FillWith(Colour colour) {
  PdfSetFillRgb(static_cast<float>(RedOf(colour)), static_cast<float>(GreenOf(colour)),
                static_cast<float>(BlueOf(colour)));
}

void SetShadeColour(const ReportInput& in) {
  const auto style = in.options.style;
  const int shade = in.prefs.rowColour >= 0 && in.prefs.rowColour <= 2 ? in.prefs.rowColour : 0;
  if (style != ReportStyle::PlainGrid && in.prefs.useColour)
    FillWith(RowShadeRGB[shade + 1]);
  else if (style == ReportStyle::FancyGrid)
    FillWith(kRowShadeGrey);
  else
    PdfSetFillGray(255);
}

}  // namespace

std::string WritePdfSchedule(const ReportInput& in, const std::string& path,
                             const ReportProgress& progress) {
  const int n = static_cast<int>(in.rows.size());
  PdfReport report(in);
  PdfReportState& s = report.State();
  s.hideEscrowColumns = in.prefs.hideEscrow && EscrowColumnsEmpty(in.rows);
  s.printPaymentNumbers = in.options.paymentNumbers;
  SetColumns(s, s.printPaymentNumbers, s.hideEscrowColumns);
  if (progress) progress("Composing " + std::to_string(n) + " payments...", 0);
  report.Start("Amortization Schedule");
  const auto& w = s.columnWidths;

  // Page one's heading row; later pages get it from the running header.
  report.ColumnHeadings("C");
  s.headingsOnNewPage = true;

  // Opening balance.
  if (s.printPaymentNumbers) PdfTextCell(w[0], s.rowHeight, " ", s.gridBorder, 0, "R");
  for (int c = 1; c <= 7; ++c)
    if (c != 2 && w[c] != 0) PdfTextCell(w[c], s.rowHeight, " ", s.gridBorder, 0, "R");
  PdfFittedTextCell(w[8], s.rowHeight,
                    std::string(textkit::Trim(FormatCurrencyLocale(StripThousands(in.loan.amount)))),
                    s.gridBorder, 0, "R", 0);
  PdfLineFeedDefault();

  SetShadeColour(in);
  s.shadeCounter = 1;
  const bool fiscal = in.options.fiscalYear && in.options.fiscalMonth > 0;
  std::vector<YearGroup> years;
  if (in.options.annualTotals)
    years = GroupRowsByYear(in.rows, fiscal ? in.options.fiscalMonth : 0, in.options.fiscalDay);
  std::size_t year = 0;
  // With annual totals the years already hold every row's amounts.
  AmountSums grand;
  for (const YearGroup& group : years) grand += group.sums;
  ScheduleClosing closing;
  double previousRate = 0;
  for (int r = 0; r < n; ++r) {
    const auto& row = in.rows[r];
    float fill = ++s.shadeCounter % 2 == 0 ? 1 : 0;
    const double rate = ValLocale(StripThousands(row[ColRate]));
    if (r > 0 && rate != previousRate) {
      PdfSetFont(s.fontFace, "I", s.fontSize - 2);
      PdfTextCellFilled(s.bodyWidth, s.rowHeight,
                        "** Rate changed to " + row[ColRate] + "% for " + row[ColDate] +
                            " payment period **",
                        s.gridBorder, 1, "C", fill);
      PdfSetFont(s.fontFace, s.fontStyle, s.fontSize);
      fill = ++s.shadeCounter % 2 == 0 ? 1 : 0;
    }
    previousRate = rate;
    if (s.printPaymentNumbers)
      PdfFittedTextCell(w[0], s.rowHeight, std::to_string(r + 1) + ".", s.gridBorder, 0, "R", fill);
    for (int c = 1; c <= 8; ++c) {
      if (c == 2 || w[c] == 0) continue;
      PdfFittedTextCell(w[c], s.rowHeight, c == 4 ? closing.marks.Marked(row) : row[kSource[c]], s.gridBorder, 0,
                        "R", fill);
    }
    PdfLineFeedDefault();
    if (years.empty()) AddRowAmounts(grand, row);
    if (r + 1 < n && year < years.size() && years[year].lastRow == r) {
      report.BlankRow(true);
      report.AnnualTotalsRow(years[year++]);
      report.BlankRow(true);
    }
    if (progress) progress({}, static_cast<int>((r + 1) * (100.0 / n)));
  }
  if (in.options.annualTotals) {
    report.BlankRow(true);
    YearGroup last;
    last.label = Date64Year(TextToDate(in.loan.firstPaymentDate, UserDateMask));
    report.AnnualTotalsRow(year < years.size() ? years[year] : last);
  }

  PdfSetFont(s.fontFace, "B", s.fontSize);
  report.SetRowHeight(s.fontSize);
  report.BlankRow(true);
  const float fill = ++s.shadeCounter % 2 == 0 ? 1 : 0;
  const int border = s.gridBorder == 0 ? -8 : s.gridBorder;
  if (s.printPaymentNumbers) PdfTextCellFilled(w[0], s.rowHeight, " ", border, 0, "R", fill);
  PdfFittedTextCell(w[1], s.rowHeight, "TOTALS", border, 0, "C", fill);
  const Currency64 totals[] = {grand.payment, grand.interest, grand.principal, grand.escrow, grand.other};
  for (int i = 0; i < (s.hideEscrowColumns ? 3 : 5); ++i)
    PdfFittedTextCell(w[3 + i], s.rowHeight, AmountText(totals[i]) + "*", border, 0, "R", fill);
  PdfTextCellFilled(w[8], s.rowHeight, " ", border, 0, "R", fill);
  PdfLineFeedDefault();
  PdfSetLineWidth(0.1f);
  report.BodyFont();
  s.headingsOnNewPage = false;
  PdfSetFillGray(255);

  WriteScheduleClosing(report, closing);
  if (progress) progress("Saving and opening the Amortization Schedule PDF file\r\n\r\n... Please Wait ...", 100);
  return report.Save(path);
}
