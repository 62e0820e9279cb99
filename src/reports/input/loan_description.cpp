#include "loan_description.h"

#include <cstdint>

#include "loan_terms.h"
#include "number_text.h"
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

void AddVariableRateLines(std::vector<std::string>& lines, const ReportLoan& loan,
                          const UserTextFilter& user) {
  const auto& opts = loan.varRateOpts;
  const std::string first(textkit::Trim(loan.firstRateAdjustText));
  lines.push_back("Variable Rate Loan : First rate adjustment due " +
                  (first.empty() ? std::string("{...Not furnished...}") : user(loan.firstRateAdjustText)));
  const int64_t months = LeadingWholeNumber(opts[2]) * 12 + LeadingWholeNumber(opts[3]);
  if (months > 0)
    lines.push_back("Subsequent rate adjustments due every " + std::to_string(months) + " month" +
                    (months == 1 ? "" : "s"));
  if (LeadingWholeNumber(opts[6]) == 1 && LeadingWholeNumber(opts[4]) > 0)
    lines.push_back("Maximum single rate adjustment = " + user(opts[5]) + "%" + " with a Cap rate of " +
                    user(opts[4]) + "%");
}

}  // namespace

std::vector<std::string> LoanDescriptionLines(const ReportInput& in, bool summary,
                                              const UserTextFilter& user) {
  const ReportLoan& loan = in.loan;
  std::vector<std::string> lines;
  lines.push_back("Amortization of a " + user(FormatCurrencyLocale(StripThousands(loan.amount))) +
                  " Loan at " + user(loan.rate) + "% with " + std::to_string(ScheduledPayments(loan)) +
                  " " + ReportFrequencyName(loan.periodsPerYear) + " Payments");
  lines.push_back(InterestBasisLine(loan));
  if (summary || loan.exactDays) lines.push_back("Loan proceeds disbursed on " + user(loan.contractDate));
  if (!loan.exactDays && loan.oddDays != 0) {
    std::string line = "Odd days to first scheduled payment = " + WholeNumberText(loan.oddDays);
    if (loan.interestFreeCount < 1) line += "  (1st payment adjusted accordingly)";
    lines.push_back(line);
  }
  if (loan.variableRate) AddVariableRateLines(lines, loan, user);
  if (in.options.annualTotals && in.options.fiscalYear)
    lines.push_back("(Annual totals based on a Fiscal Year-end [FYE] of " + user(in.options.fiscalMonthText) +
                    " " + user(in.options.fiscalDayText) + ")");
  return lines;
}

std::string LoanDescription(const ReportInput& in) {
  const auto same = [](std::string_view text) { return std::string(text); };
  std::string text;
  for (const std::string& line : LoanDescriptionLines(in, in.options.style == ReportStyle::Summary, same))
    text += (text.empty() ? "" : "\r\n") + line;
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
