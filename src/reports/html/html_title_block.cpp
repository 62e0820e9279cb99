// The HTML reports' title block, header texts, comments and closing notes.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "carried_interest.h"
#include "colours.h"
#include "header_text_file.h"
#include "html_parts.h"
#include "html_report.h"
#include "html_text.h"
#include "loan_description.h"
#include "number_text.h"
#include "paid_off_before_term.h"
#include "report_input.h"
#include "schedule_grid.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

std::string Escaped(std::string_view text) { return HtmlEscape(text); }

void HeaderTexts(std::string& out, const ReportInput& in) {
  if (!in.options.headerFileRead) return;
  out += "<table width='100%' border='0' cellspacing='0' cellpadding='0' " + HtmlBackground(palette::White) +
         "><tr><td width=100% align='center'>&nbsp;</td></tr>";
  for (const std::string& line : in.options.headerLines) {
    const HeaderBlock block = HeaderBlockOfLine(line);
    const std::string_view text = textkit::Trim(block[HeaderText]);
    if (text.empty()) continue;
    const bool bold = LeadingWholeNumber(block[HeaderBold]) == 1, italic = LeadingWholeNumber(block[HeaderItalic]) == 1,
               underline = LeadingWholeNumber(block[HeaderUnderline]) == 1;
    out += "<tr><td width=100% align='center' style='font-family: " + HeaderFontName(block) +
           "; font-size: " + std::to_string(HeaderFontSize(block)) + "pt;'>";
    out += std::string(bold ? "<b>" : "") + (italic ? "<i>" : "") + (underline ? "<u>" : "");
    out += HtmlEscape(text);
    out += std::string(bold ? "</b>" : "") + (italic ? "</i>" : "") + (underline ? "</u>" : "");
    out += "</td></tr>";
  }
  out += "</table>";
}

}  // namespace

void HtmlTitleAndHeader(std::string& out, const ReportInput& in, const HtmlLook& look, bool summary) {
  const int size = HtmlPoints(look.fontSize);
  const int title = std::max(12, HtmlPoints(look.fontSize + 2));
  const std::string white = HtmlBackground(palette::White);
  out += look.tableBg == white
             ? "<table width='100%' border='0' cellspacing='1' cellpadding='0' " + HtmlBackground(palette::Black) + ">"
             : "<table width='100%' border='0' cellspacing='0' cellpadding='0' " + white + ">";
  const std::string_view name = textkit::Trim(in.loan.name);
  out += "<tr " + white + "><td width=100% align='center'><span style='font-size: " + std::to_string(title) +
         "pt;'><b>" + (name.empty() ? std::string("AMORTIZATION SCHEDULE") : HtmlEscape(in.loan.name)) + "</b>";
  if (summary) out += "<br><b>S  u  m  m  a  r  y &nbsp;&nbsp; R  e  p  o  r  t</b>";
  out += "</span><br><span style='font-size: " + std::to_string(size) + "pt;'>";
  const auto lines = LoanDescriptionLines(in, summary, Escaped);
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "<br>" : "") + lines[i];
  out += "</span></td></tr></table>";
  HeaderTexts(out, in);
  out += "&nbsp;<br>";
}

void HtmlComments(std::string& out, const ReportInput& in, char padding) {
  std::string block;
  for (const auto& slot : in.options.comments) {
    if (textkit::Trim(slot[0]).empty()) continue;
    const bool bold = textkit::Trim(slot[1]) == "1";
    block += "<br>" + std::string(bold ? "<b>" : "") + HtmlEscape(slot[0]) + (bold ? "</b>" : "");
  }
  if (block.empty()) return;
  out += std::string("<br> <br> <table width='100%' border='0' cellspacing='1' cellpadding='") + padding + "' " +
         HtmlBackground(palette::Black) + "><tr " + HtmlBackground(palette::White) +
         "><td width=100% align='center'><b>*** ADDITIONAL INFORMATION ***</b>" + block + "</td></tr></table>";
}

void HtmlNotes(std::string& out, const ReportInput& in, int size, const CarriedMarksShown& marks) {
  const std::string points = std::to_string(size);
  std::string rows;
  const std::vector<const char*> legend = marks.LegendLines();
  for (const char* line : legend)
    rows += "<tr><td width=100% align='left' style='font-size: 8pt;'>" + std::string(line) + "</td></tr>";
  if (!legend.empty()) rows += "<tr><td width=100% align='left' style='font-size: " + points + "pt;'> </td></tr>";
  const auto note = [&](const std::string& text) {
    rows += "<tr><td width=100% align='center' style='font-size: " + points + "pt;'>" + text + "</td></tr>";
  };
  const auto& last = in.rows.back();
  const std::string balance = StripThousands(last[ColBalance]);
  if (ValLocale(balance) > 0)
    note("Note: Principal balance remaining at end of term = " + HtmlEscape(FormatCurrencyLocale(balance)));
  const std::string unpaid = StripThousands(last[ColNoIntPaid]);
  if (ValLocale(unpaid) > 0)
    note("Note: Accrued Interest due but still unpaid = " + HtmlEscape(FormatCurrencyLocale(unpaid)));
  if (PaidOffBeforeTerm(in)) note("Note: Payment schedule liquidated loan prior to specified term!");
  if (!rows.empty())
    out += "<table width='100%' border='0' cellspacing='1' cellpadding='1' " + HtmlBackground(palette::White) + ">" +
           rows + "</table>";
}
