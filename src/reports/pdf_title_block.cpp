// Page one's title block: the loan's name, the summary subtitle, the loan
// described in a few centred lines, and the user's header texts.
#include "loan_terms.h"
#include "number_text.h"
#include "pdf.h"
#include "pdf_report_frame.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

int WholeField(std::string_view text) {
  return static_cast<int>(LeadingWholeNumber(StripThousands(text)));
}

std::string InterestBasisLine(const ReportLoan& loan) {
  std::string line;
  if (loan.exactDays) {
    line = "Interest is computed using exact days between payments";
    line += loan.interestBasisIndex == 2 ? "  (365/360 basis" : "  (365/365 basis";
  } else {
    line = "Interest is computed using equal 30 day months";
    if (loan.frequencyIndex > 9) line += " & Semi-Annual compounding";
  }
  if (loan.interestOnlyCount > 0) {
    line += (loan.exactDays ? " - " : "  (") + std::to_string(loan.interestOnlyCount) +
            " Int. Only pymts)";
  } else if (loan.interestFreeCount > 0) {
    line += (loan.exactDays ? " - " : "  (") + std::to_string(loan.interestFreeCount) +
            " Int. Free pymts)";
  } else if (loan.exactDays) {
    line += ")";
  }
  return line;
}

std::string VariableRateLines(const ReportLoan& loan) {
  const auto& opts = loan.varRateOpts;
  const std::string first(textkit::Trim(loan.firstRateAdjustText));
  std::string lines = "\r\nVariable Rate Loan : First rate adjustment due " +
                      (first.empty() ? std::string("{...Not furnished...}") : loan.firstRateAdjustText);
  const int64_t months = LeadingWholeNumber(opts[2]) * 12 + LeadingWholeNumber(opts[3]);
  if (months > 0)
    lines += "\r\nSubsequent rate adjustments due every " + std::to_string(months) + " month" +
             (months == 1 ? "" : "s");
  if (LeadingWholeNumber(opts[6]) == 1 && LeadingWholeNumber(opts[4]) > 0)
    lines += "\r\nMaximum single rate adjustment = " + opts[5] + "%" + " with a Cap rate of " +
             opts[4] + "%";
  return lines;
}

}  // namespace

std::string LoanDescription(const ReportInput& in) {
  const ReportLoan& loan = in.loan;
  std::string text = "Amortization of a " + FormatCurrencyLocale(StripThousands(loan.amount)) +
                     " Loan at " + loan.rate + "% with " + std::to_string(ScheduledPayments(loan)) +
                     " " + ReportFrequencyName(loan.periodsPerYear) + " Payments";
  text += "\r\n" + InterestBasisLine(loan);
  const bool summary = in.options.style == ReportStyle::Summary;
  if (!loan.exactDays && summary) text += "\r\nLoan proceeds disbursed on " + loan.contractDate;
  if (loan.exactDays) {
    text += "\r\nLoan proceeds disbursed on " + loan.contractDate;
  } else if (loan.oddDays != 0) {
    text += "\r\nOdd days to first scheduled payment = " + FormatNumber(loan.oddDays, "##0", false);
    if (loan.interestFreeCount < 1) text += "  (1st payment adjusted accordingly)";
  }
  if (loan.variableRate) text += VariableRateLines(loan);
  if (in.options.annualTotals && in.options.fiscalYear)
    text += "\r\n(Annual totals based on a Fiscal Year-end [FYE] of " + in.options.fiscalMonthText +
            " " + in.options.fiscalDayText + ")";
  return text;
}

int TermCount(const ReportLoan& loan) {
  if (loan.periodsPerYear > 24) return WholeField(loan.termWeeks);
  return WholeField(loan.termYears) * 12 + WholeField(loan.termMonths);
}

int ScheduledPayments(const ReportLoan& loan) {
  return loan.periodsPerYear > 0 ? NumberOfPayments(loan.periodsPerYear, TermCount(loan)) : 0;
}

std::string ReportFrequencyName(int periodsPerYear) {
  switch (periodsPerYear) {
    case 12: return "Monthly";
    case 4: return "Quarterly";
    case 2: return "Semi-Annual";
    case 1: return "Annual";
    case 26: return "Bi-Weekly";
    case 24: return "Semi-Monthly";
    case 52: return "Weekly";
    case 260: return "Accelerated Bi-Weekly";
    case 520: return "Accelerated Weekly";
    default: return "";
  }
}

void PdfReport::TitleBlock() {
  PdfSetFont(s_.fontFace, "B", s_.fontSize + 1);
  SetRowHeight(s_.fontSize + 1);
  PdfSetTopMargin(s_.topMargin);
  const bool framed = s_.gridBorder == 0;
  const std::string name(textkit::Trim(in_.loan.name));
  PdfTextCell(s_.bodyWidth, s_.rowHeight, name.empty() ? "AMORTIZATION SCHEDULE" : in_.loan.name,
              framed ? -7 : 0, 1, "C");
  const int sides = framed ? -5 : 0;
  if (Summary())
    PdfTextCell(s_.bodyWidth, s_.rowHeight, "S  u  m  m  a  r  y      R  e  p  o  r  t", sides, 1, "C");
  PdfSetFont(s_.fontFace, s_.fontStyle, s_.fontSize);
  s_.rowHeight = s_.fontSize * 0.34 + 0.4;
  PdfTextBox(s_.bodyWidth, s_.rowHeight, BoxText(LoanDescription(in_)), sides, "C");
  if (framed) PdfTextCell(s_.bodyWidth, 2, " ", -13, 0, "C");
  HeaderTexts();
  BodyFont();
  PdfLineFeed(s_.rowHeight);
  PdfLineFeed(s_.rowHeight);
}

// Each line: "hN=" text ~ font ~ size ~ bold ~ italic ~ underline ~ alignment.
void PdfReport::HeaderTexts() {
  if (!in_.options.headerFileRead) return;
  PdfLineFeed(s_.rowHeight);
  for (const std::string& line : in_.options.headerLines) {
    const auto fields = textkit::SplitAt(line, "~");
    const std::string_view raw = fields[0].size() > 3 ? fields[0].substr(3) : std::string_view();
    const std::string text(textkit::Trim(raw));
    if (text.empty()) continue;
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
    const std::string font(textkit::Trim(field(1)));
    const char* face = font == "Courier New" ? "Courier" : font == "Times New Roman" ? "Times" : "Arial";
    const int size = static_cast<int>(LeadingWholeNumber(field(2)));
    std::string style;
    if (LeadingWholeNumber(field(3)) == 1) style += "B";
    if (LeadingWholeNumber(field(4)) == 1) style += "I";
    if (LeadingWholeNumber(field(5)) == 1) style += "U";
    const std::string_view align = field(6) == "0" ? "L" : field(6) == "2" ? "R" : "C";
    PdfSetFont(face, style, size);
    PdfTextBox(s_.bodyWidth, size * 0.35, BoxText(text), 0, align);
  }
}
