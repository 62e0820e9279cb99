// The annual totals row of the HTML schedule and summary.
#include "html_figures.h"
#include "html_parts.h"
#include "html_text.h"

void HtmlAnnualTotalsRow(std::string& out, const HtmlTotalsRow& form, const YearGroup& year, int& shadeCounter) {
  const std::string on = form.summary ? "" : "<b><i>", off = form.summary ? "" : "</i></b>";
  if (form.summary) shadeCounter = 0;
  const std::string bg = ++shadeCounter % 2 == 0 ? form.shadedBg : HtmlBackground(palette::White);
  const std::string label = std::to_string(year.label);
  if (form.summary) {
    out += "<tr valign='bottom' align='right' " + bg + "><td align='right'>" +
           (form.fiscal ? "Totals for<br>FYE " + label + ":" : "Totals for " + label + ":") + "</td>";
  } else {
    out += "<tr valign='top' align='right' " + bg + ">";
    if (form.paymentNumbers) out += "<td align='right'> </td>";
    out += "<td align='right'>" + on + (form.fiscal ? std::string("FYE totals:") : label + " totals:") + off +
           "</td>";
  }
  const Currency64 amounts[] = {year.sums.payment, year.sums.interest, year.sums.principal, year.sums.escrow,
                                year.sums.other};
  const HtmlReportKind kind = form.summary ? HtmlReportKind::Summary : HtmlReportKind::Schedule;
  const auto figure = [&](const Currency64& amount, int column) {
    return HtmlFigure(AmountText(amount), form.shares[column], kind, form.look, form.summary ? "" : "BI");
  };
  for (int i = 0; i < (form.hideEscrow ? 3 : 5); ++i)
    out += "<td align='right'>" + on + figure(amounts[i], i) + off + "</td>";
  out += form.summary ? "<td align='right'>" + figure(year.balance, 5) + "</td>" : "<td align='right'> </td>";
  out += "</tr>";
}
