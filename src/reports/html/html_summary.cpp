// The HTML annual summary: title block with the summary subtitle, header
// texts, one row per payment year, GRAND TOTALS, notes, rate changes, comments.
#include <cstddef>
#include <string>

#include "annual_totals.h"
#include "colours.h"
#include "currency64.h"
#include "html_parts.h"
#include "html_report.h"
#include "html_text.h"
#include "report_input.h"
#include "year_groups.h"

namespace {

struct Column {
  const char* heading;
  int shown, hidden;  // percent of the table; hidden 0: not written when the escrow columns hide
};
constexpr Column kColumns[] = {{"Payment<br>Year", 13, 18}, {"Total<br>Payments", 15, 20}, {"Interest<br>Paid", 14, 20},
                               {"Principal<br>Paid", 15, 20}, {"Insur/<br>Taxes Pd", 11, 0}, {"Other<br>Paid", 11, 0}};

void Headings(std::string& out, const HtmlLook& look) {
  out += "<div align=\"center\"><table width='100%' border='0' cellspacing='1' cellpadding='1' " + look.tableBg +
         "><THEAD><tr " + HtmlBackground(palette::White) + ">";
  for (const Column& c : kColumns) {
    if (look.hideEscrow && c.hidden == 0) continue;
    out += "<th width=" + std::to_string(look.hideEscrow ? c.hidden : c.shown) + "% align='right' " +
           HtmlBackground(palette::White) + ">" + c.heading + "</th>";
  }
  out += "<th align='right' " + HtmlBackground(palette::White) + ">Balance<br>Remaining</th></tr></THEAD><TBODY>";
}

std::string Rule(int span) {
  return "<tr valign='top' align='center'  ><td colspan=" + std::to_string(span) +
         " style='font-size: 3;'><hr noshade size=1 color=" + HtmlColour(palette::Black) + "></td></tr>";
}

}  // namespace

void HtmlSummary(std::string& out, const ReportInput& in, const HtmlLook& look, HtmlComposeResult& result,
                 const HtmlProgress& progress) {
  const int n = static_cast<int>(in.rows.size());
  const int span = look.hideEscrow ? 5 : 7;
  HtmlTitleAndHeader(out, in, look, true);
  Headings(out, look);
  if (progress) progress("Composing Summary report for " + std::to_string(n) + " payments...", 0);

  const bool fiscal = in.options.annualTotals && in.options.fiscalYear && in.options.fiscalMonth > 0;
  const auto years = GroupRowsByYear(in.rows, fiscal ? in.options.fiscalMonth : 0, in.options.fiscalDay);
  const HtmlTotalsRow form{true, fiscal, false, look.hideEscrow, look.rowBg, look};
  int shade = 0;
  AmountSums grand;
  for (std::size_t y = 0; y < years.size(); ++y) {
    HtmlAnnualTotalsRow(out, form, years[y], shade);
    grand += years[y].sums;
    if (y + 1 < years.size()) {
      out += fiscal ? "<tr valign='top' align='center' >" : "<tr valign='top' align='center'  >";
      for (int i = 0; i < span; ++i) out += "<td>&nbsp;</td>";
      out += "</tr>";
    }
    if (progress) progress({}, static_cast<int>((years[y].lastRow + 1) * (100.0 / n)));
  }
  out += Rule(span);
  out += "<tr valign='center' align='right'  ><td align='center'><b>GRAND<br>TOTALS</b></td>";
  const Currency64 totals[] = {grand.payment, grand.interest, grand.principal, grand.escrow, grand.other};
  for (int i = 0; i < (look.hideEscrow ? 3 : 5); ++i) out += "<td><b>" + HtmlEscape(AmountText(totals[i])) + "*</b></td>";
  out += "<td><b>&nbsp;</b></td></tr>" + Rule(span) + "</TBODY></table>";
  result.escrowHasMoney = grand.escrow + grand.other > 0;
  result.wroteTable = true;

  const int size = HtmlPoints(look.fontSize);
  HtmlNotes(out, in, size, {});
  const auto changes = RateChangeNotices(in.rows);
  if (!changes.empty()) {
    out += "<br>&nbsp;<br><span style='font-family : " + HtmlEscape(look.fontName) +
           "; font-size: " + std::to_string(size) +
           "pt;'><u>Rate Changes Included In This Amortization Schedule:</u><br>";
    for (std::size_t i = 0; i < changes.size(); ++i) out += (i > 0 ? "<br>" : "") + HtmlEscape(changes[i]);
    out += "<br></span>";
  }
  if (in.options.commentsOnSummary) HtmlComments(out, in, '1');
}
