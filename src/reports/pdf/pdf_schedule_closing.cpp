#include "pdf_schedule_closing.h"

#include <string>

#include "number_text.h"
#include "paid_off_before_term.h"
#include "pdf.h"
#include "report_input.h"
#include "schedule_grid.h"

void WriteScheduleClosing(PdfReport& report, const ScheduleClosing& closing) {
  const ReportInput& in = report.Input();
  PdfReportState& s = report.State();
  for (const char* legend : closing.marks.LegendLines()) {
    PdfSetFont(s.fontFace, s.fontStyle, 8);
    report.SetRowHeight(s.fontSize);
    PdfTextCell(s.bodyWidth, s.rowHeight, legend, 0, 0, "L");
    report.BodyFont();
    PdfLineFeed(s.rowHeight);
  }
  if (!in.rows.empty()) {
    const auto& last = in.rows.back();
    const std::string balance = StripThousands(last[ColBalance]);
    if (ValLocale(balance) > 0) {
      PdfFittedTextCell(s.bodyWidth, s.rowHeight,
                        "Note: Principal balance remaining at end of term = " + FormatCurrencyLocale(balance), 0, 1,
                        "L", 0);
    }
    const std::string unpaid = StripThousands(last[ColNoIntPaid]);
    if (ValLocale(unpaid) > 0) {
      PdfFittedTextCell(s.bodyWidth, s.rowHeight,
                        "Note: Accrued Interest due but still unpaid = " + FormatCurrencyLocale(unpaid), 0, 1, "L", 0);
    }
  }
  if (PaidOffBeforeTerm(in)) {
    PdfLineFeedDefault();
    PdfFittedTextCell(s.bodyWidth, s.rowHeight, "Note: Payment schedule liquidated loan prior to specified term!", 0,
                      1, "C", 0);
  }
  report.BodyFont();
  if (in.options.commentsOnSchedule) report.AdditionalInformation(2);
}
