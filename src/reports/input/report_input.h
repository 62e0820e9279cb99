#pragma once
// Everything a schedule or summary report prints, as plain values: the loan and
// report options as the form shows them, the loan terms of the last
// calculation, the preferences the reports use and the schedule's rows. The
// composers read nothing else, so tests, schedule-check and the print commands
// drive them the same way.
#include <array>
#include <string>
#include <vector>

#include "schedule_grid.h"

// Options of the report tab.
enum class ReportStyle : int { Columnar = 0, PlainGrid = 1, FancyGrid = 2, Summary = 3 };

struct ReportLoan {
  // Field texts as typed (amounts may carry thousands separators).
  std::string name, amount, rate, contractDate, firstPaymentDate;
  std::string termYears, termMonths, termWeeks;
  std::string interestOnlyField;  // the interest-only count field
  bool extendSchedule = false;    // the extend combo shows "Yes"
  int interestBasisIndex = 0;     // 2 = 365/360
  bool variableRate = false;
  int frequencyIndex = 0;         // above 9: the Canadian frequencies
  int periodsPerYear = 12;        // the frequency item's payments-per-year code
  // Loan terms of the last calculation.
  bool exactDays = false;
  int interestOnlyCount = 0;
  int interestFreeCount = 0;
  int oddDays = 0;
  std::string firstRateAdjustText;
  std::array<std::string, 7> varRateOpts{"0", "0", "0", "0", "0", "0", "0"};
};

struct ReportOptions {
  ReportStyle style = ReportStyle::Columnar;
  bool paymentNumbers = false;
  bool annualTotals = false;
  bool fiscalYear = false;  // with annualTotals: fiscal-year totals
  int fiscalMonth = 0;      // 1-12; 0 none chosen
  int fiscalDay = 0;        // 1-31; 0 none chosen
  std::string fiscalMonthText, fiscalDayText;
  bool commentsOnSchedule = false;
  bool commentsOnSummary = false;
  // The header-text file the options chose, when it could be read: its first
  // four lines (Windows-1252 decoded), fewer when the file is shorter.
  bool headerFileRead = false;
  std::vector<std::string> headerLines;
  // Slot i: [0] the text, [1] the bold flag "1".
  std::array<std::array<std::string, 2>, 5> comments{};
};

struct ReportPreferences {
  std::string lenderName;     // ZideriInfo entry 0
  bool nameInFooter = false;
  std::string reportFont = "Arial";
  double reportSize = 10;     // points, at least 8
  std::string reportWeight = "Normal";  // "Normal" or "Bold"
  int reportStyle = 0;        // the preview's first style: 0 columnar, 1 plain grid, 2 fancy grid
  std::string pdfWeight = "Normal";
  bool hideEscrow = false;
  bool useColour = false;
  int rowColour = 0;          // 0-2: light blue, green, yellow
  int viewerMode = 0;         // 1: the preferred viewer below
  std::string viewerPath;
};

struct ReportInput {
  ReportLoan loan;
  ReportOptions options;
  ReportPreferences prefs;
  std::string printedDate;  // today in the user's short-date format
  // One row per payment, as ScheduleGrid holds it (the list shows columns 0 to 7).
  std::vector<AmortizationGrid::Row> rows;
};

// "Vantorel (web address)": author and footer when no lender name is given.
std::string ReportProductLine();
