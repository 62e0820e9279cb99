#pragma once
// Exporting the schedule list, as displayed, to a tab-delimited text file.
#include <functional>
#include <string>

#include "form.h"
#include "workbench.h"

// The titles of list columns 1 to 8, as the optional first line of an export.
inline constexpr const char* ScheduleListTitles[] = {
    "Date     ", "Rate", "Payment", "Interest", "Principal", "Insur/Tax", "Other", "Prin. Balance"};

// The export's lines: optionally the titles, then one line per list row with
// the texts of list columns 1 to 8; TAB between fields, CR LF after each line.
// `rowDone` hears of each row written (rows so far, all rows).
std::string ScheduleExportText(const Form& form, bool withTitles,
                               const std::function<void(int, int)>& rowDone = {});

// Asks for the file, in the data folder (a data folder gone is said instead),
// writes it (beside it first, then renamed over it) and reports the number of
// rows written.
void ExportGrid(Workbench& bench);
