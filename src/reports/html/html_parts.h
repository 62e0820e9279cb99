#pragma once
// The pieces the HTML report bodies are made of; each appends to `out`.
#include <string>

#include "carried_interest.h"
#include "html_report.h"
#include "report_input.h"
#include "year_groups.h"

// Title block (loan name, the summary's subtitle, the loan described), the
// header text file's lines, then "&nbsp;<br>".
void HtmlTitleAndHeader(std::string& out, const ReportInput& in, const HtmlLook& look, bool summary);

// The framed "*** ADDITIONAL INFORMATION ***" cell with every comment that is
// not blank; nothing when all are blank. `padding` is the table's cellpadding.
void HtmlComments(std::string& out, const ReportInput& in, char padding);

// One annual totals row in the schedule's or the summary's form.
struct HtmlTotalsRow {
  bool summary = false;
  bool fiscal = false;
  bool paymentNumbers = false;  // the schedule's "#" column
  bool hideEscrow = false;
  std::string shadedBg;         // the schedule's shaded-row attribute
  const HtmlLook& look;
};
void HtmlAnnualTotalsRow(std::string& out, const HtmlTotalsRow& form, const YearGroup& year,
                         int& shadeCounter);

// Notes after the table: remaining balance, unpaid interest, early payoff;
// first the schedule's legend of the carried-interest marks it printed.
void HtmlNotes(std::string& out, const ReportInput& in, int size, const CarriedMarksShown& marks);


// Bodies.
void HtmlSchedule(std::string& out, const ReportInput& in, const HtmlLook& look, HtmlComposeResult& result,
                  const HtmlProgress& progress);
void HtmlSummary(std::string& out, const ReportInput& in, const HtmlLook& look, HtmlComposeResult& result,
                 const HtmlProgress& progress);
void HtmlRefinanceBreakeven(std::string& out, const HtmlLook& look, const BreakevenTexts& texts);
