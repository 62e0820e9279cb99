#pragma once
// The loan described in the few centred lines under a report's title, shared
// by the PDF and the HTML reports.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report_input.h"

// The schedule's payments-per-year code applied to the term: the count line
// one of the title block shows and the early-payoff notes expect.
int TermCount(const ReportLoan& loan);  // months, or weeks above 24 a year
int ScheduledPayments(const ReportLoan& loan);
// The frequency as the title block names it; empty for an unknown code.
std::string ReportFrequencyName(int periodsPerYear);

// Applied to every piece of the lines that comes from the user or a file.
using UserTextFilter = std::function<std::string(std::string_view)>;

// Amount, rate and payments; interest basis; disbursement (always for the
// summary and exact days) or odd days; variable-rate terms; fiscal year-end.
std::vector<std::string> LoanDescriptionLines(const ReportInput& input, bool summary,
                                              const UserTextFilter& user);
// The lines joined by "\r\n", the summary's when the style is the summary's.
std::string LoanDescription(const ReportInput& input);
