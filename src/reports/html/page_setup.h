#pragma once
// The report printer's page set-up: header, footer (with the codes "&w" title,
// "&p" page, "&P" pages, "&d" date, "&b" right-hand part), margins in inches
// and background printing, kept in the settings store (settings::PageSetup).
// While a report preview is open the report's own values stand there; the
// user's come back when it closes.
#include <array>
#include <string>

#include "html_report.h"

// header, footer, margin_left, margin_right, margin_top, margin_bottom, Print_Background.
using PageSetupValues = std::array<std::string, 7>;

// The values a report kind prints with. `loanName` is the loan-name field's
// text; the lender line is the trimmed lender name when `nameInFooter` and it is
// not empty, else the product line.
PageSetupValues ReportPageSetup(HtmlReportKind kind, const std::string& loanName, const std::string& lenderName,
                                bool nameInFooter);

// The seven values as stored now (missing ones read ""), each whole whatever
// its length.
PageSetupValues ReadPageSetup();

// Mode 1 keeps the user's values (read once per program run, at the first
// call of either mode) and writes `values`; mode 0 writes the kept values back.
void SetBrowserPageSetup(int mode, const PageSetupValues& values = {});

// Forgets the kept values, as a new program run would (tests).
void ForgetSavedPageSetup();
