// The HTML amortization schedule: title block, header texts, the payment
// table with rate changes, annual totals and TOTALS, notes and comments.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "annual_totals.h"
#include "carried_interest.h"
#include "colours.h"
#include "currency64.h"
#include "date_text.h"
#include "html_parts.h"
#include "html_report.h"
#include "html_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "report_input.h"
#include "schedule_grid.h"
#include "text_scan.h"
#include "year_groups.h"

namespace {

// The list columns a payment row prints, after the "#" column.
constexpr GridColumn kShown[] = {ColDate, ColPayment, ColInterest, ColPrincipal, ColEscrow, ColOther, ColBalance};
constexpr int kNumberShare = 6;  // percent of the table

class ScheduleTable {
 public:
  ScheduleTable(std::string& out, const ReportInput& in, const HtmlLook& look)
      : out_(out), in_(in), look_(look), numbers_(in.options.paymentNumbers), hide_(look.hideEscrow),
        span_(7 + (numbers_ ? 1 : 0) - (hide_ ? 2 : 0)) {}

  // Shares of the table in percent: the headings' widths, the balance column the rest.
  int Share(GridColumn c) const {
    switch (c) {
      case ColDate: return hide_ ? 18 : 13;
      case ColPayment: return hide_ ? 20 : 15;
      case ColInterest: return hide_ ? 20 : 14;
      case ColPrincipal: return hide_ ? 20 : 15;
      case ColEscrow:
      case ColOther: return 11;
      default: return 0;  // the balance column: no width of its own
    }
  }

  void Headings() {
    out_ += "<div align=\"center\"><table width='100%' border='0' cellspacing='1' cellpadding='1' " +
            look_.tableBg + "><THEAD><tr>";
    if (numbers_) out_ += "<th width=" + std::to_string(kNumberShare) + "% align='center'>#</th>";
    static constexpr const char* kTitles[] = {"Due Date", "Payment", "Interest", "Principal", "Ins/Taxes", "Other"};
    for (int c = 0; c < (hide_ ? 4 : 6); ++c)
      out_ += "<th width=" + std::to_string(Share(kShown[c])) + "% align='right'>" + kTitles[c] + "</th>";
    out_ += "<th align='right'>Prin. Balance</th></tr></THEAD><TBODY>";
  }

  void StartingBalance() {
    out_ += "<tr valign='top' align='right' " + HtmlBackground(palette::White) + ">";
    if (numbers_) out_ += "<td width=6% align='right'> </td>";
    for (int c = 0; c < (hide_ ? 4 : 6); ++c) out_ += "<td>\u00A0</td>";
    const std::string amount(textkit::Trim(FormatCurrencyLocale(StripThousands(in_.loan.amount))));
    out_ += "<td align='right'>" + HtmlEscape(amount) + "</td></tr>";
  }

  // The attribute of the next row in the shading sequence.
  std::string Shade() { return ++shade_ % 2 == 0 ? look_.rowBg : HtmlBackground(palette::White); }

  void RateChange(const std::string& notice) {
    const int small = std::max(7, HtmlPoints(look_.fontSize - 2));
    out_ += "<tr valign='top' align='center'  " + Shade() + "><td align='center' colspan=" + std::to_string(span_) +
            " style='font-size: " + std::to_string(small) + "pt;'><i>" + HtmlEscape(notice) + "</i></td></tr>";
  }

  void Payment(int number, const AmortizationGrid::Row& row) {
    out_ += "<tr valign='top' align='right'  " + Shade() + ">";
    if (numbers_) out_ += "<td width=6% align='center'>" + std::to_string(number) + "</td>";
    for (const GridColumn c : kShown) {
      if (hide_ && (c == ColEscrow || c == ColOther)) continue;
      out_ += "<td>" + HtmlEscape(c == ColInterest ? marks_.Marked(row) : row[c]) + "</td>";
    }
    out_ += "</tr>";
  }

  void Spacer() {
    out_ += "<tr valign='top' align='center'  " + Shade() + ">";
    for (int i = 0; i < span_; ++i) out_ += "<td>&nbsp;</td>";
    out_ += "</tr>";
  }

  void Totals(const YearGroup& year, bool fiscal) {
    const HtmlTotalsRow form{false, fiscal, numbers_, hide_, look_.rowBg, look_};
    HtmlAnnualTotalsRow(out_, form, year, shade_);
  }

  void GrandTotals(const AmountSums& grand) {
    if (look_.tableBg == HtmlBackground(palette::White)) {
      out_ += "<tr valign='top' align='center'  " + Shade() + ">";
      for (int i = 0; i < span_; ++i) out_ += "<td><hr color='" + HtmlColour(palette::Black) + "' noshade></td>";
      out_ += "</tr>";
    } else {
      Spacer();
    }
    out_ += "<tr valign='top' align='right'  " + Shade() + ">";
    if (numbers_) out_ += "<td width=6% align='right'> </td>";
    out_ += "<td align='center'><b>TOTALS</b></td>";
    const Currency64 totals[] = {grand.payment, grand.interest, grand.principal, grand.escrow, grand.other};
    for (int i = 0; i < (hide_ ? 3 : 5); ++i) out_ += "<td><b>" + HtmlEscape(AmountText(totals[i])) + "</b></td>";
    out_ += "<td><b> </b></td></tr></TBODY></table>";
  }

  void SetShadeStart() { shade_ = 1; }
  const CarriedMarksShown& Marks() const { return marks_; }

 private:
  std::string& out_;
  const ReportInput& in_;
  const HtmlLook& look_;
  const bool numbers_, hide_;
  const int span_;
  int shade_ = 0;
  CarriedMarksShown marks_;
};

}  // namespace

void HtmlSchedule(std::string& out, const ReportInput& in, const HtmlLook& look, HtmlComposeResult& result,
                  const HtmlProgress& progress) {
  const int n = static_cast<int>(in.rows.size());
  HtmlTitleAndHeader(out, in, look, false);
  ScheduleTable table(out, in, look);
  table.Headings();
  if (progress) progress("Composing " + std::to_string(n) + " payments...", 0);
  table.StartingBalance();
  table.SetShadeStart();

  const bool fiscal = in.options.annualTotals && in.options.fiscalYear && in.options.fiscalMonth > 0;
  std::vector<YearGroup> years;
  if (in.options.annualTotals)
    years = GroupRowsByYear(in.rows, fiscal ? in.options.fiscalMonth : 0, in.options.fiscalDay);
  std::size_t year = 0;
  AmountSums grand;
  for (int r = 0; r < n; ++r) {
    const auto& row = in.rows[r];
    if (r > 0 && ValLocale(StripThousands(row[ColRate])) != ValLocale(StripThousands(in.rows[r - 1][ColRate])))
      table.RateChange("** Rate changed to " + row[ColRate] + "% for " + row[ColDate] + " payment period **");
    table.Payment(r + 1, row);
    AddRowAmounts(grand, row);
    if (r + 1 < n && year < years.size() && years[year].lastRow == r) {
      table.Spacer();
      table.Totals(years[year++], fiscal);
      table.Spacer();
    }
    if (progress) progress({}, static_cast<int>((r + 1) * (100.0 / n)));
  }
  if (in.options.annualTotals && year < years.size()) {
    table.Spacer();
    table.Totals(years[year], fiscal);
  }
  table.GrandTotals(grand);
  result.escrowHasMoney = grand.escrow + grand.other > 0;
  result.wroteTable = true;
  HtmlNotes(out, in, HtmlPoints(look.fontSize), table.Marks());
  if (in.options.commentsOnSchedule) HtmlComments(out, in, '0');
}
