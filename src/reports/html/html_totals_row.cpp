// The annual totals row of the HTML schedule and summary.
#include <string>

#include "colours.h"
#include "currency64.h"
#include "html_parts.h"
#include "html_report.h"
#include "html_text.h"
#include "year_groups.h"

void HtmlAnnualTotalsRow(std::string& out, const HtmlTotalsRow& form, const YearGroup& year, int& shadeCounter) {
  const std::string on = form.summary ? "" : "<b><i>", off = form.summary ? "" : "</i></b>";
  if (form.summary) shadeCounter = 0;
  const std::string bg = ++shadeCounter % 2 == 0 ? form.shadedBg : HtmlBackground(palette::White);
  const std::string number = std::to_string(year.label);
  const std::string label = form.summary
                                ? (form.fiscal ? "Totals for<br>FYE " + number + ":" : "Totals for " + number + ":")
                                : (form.fiscal ? std::string("FYE totals:") : number + " totals:");
  if (form.summary) {
    out += "<tr valign='bottom' align='right' " + bg + "><td align='right'>" + label + "</td>";
  } else {
    out += "<tr valign='top' align='right' " + bg + ">";
    if (form.paymentNumbers) out += "<td align='right'> </td>";
    out += "<td align='right'>" + on + label + off + "</td>";
  }
  const Currency64 sums[] = {year.sums.payment, year.sums.interest, year.sums.principal, year.sums.escrow,
                             year.sums.other};
  for (int i = 0; i < (form.hideEscrow ? 3 : 5); ++i)
    out += "<td align='right'>" + on + HtmlEscape(AmountText(sums[i])) + off + "</td>";
  out += form.summary ? "<td align='right'>" + HtmlEscape(AmountText(year.balance)) + "</td>"
                      : "<td align='right'> </td>";
  out += "</tr>";
}
