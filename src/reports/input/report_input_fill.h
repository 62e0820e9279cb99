#pragma once
// The one place the report input is read from the main window: the report
// tab's options, the loan fields, the schedule list, the engine's terms of the
// last calculation, the comments and the preferences.
#include <string>

#include "engine_state.h"
#include "form.h"
#include "report_input.h"
#include "workbench.h"

// Fiscal-year totals without a month fall back to calendar years and without
// a day to the month's last day; both choices are made on the form as well,
// so the report tab shows what the report used. `programFolder` holds the
// Data folder with the header-text files.
ReportInput FillReportInput(Form& form, const EngineState& engine, const SessionState& session,
                            const std::string& programFolder);

// The preferences the reports read (lender's name, report font, style, shading,
// PDF viewer), without touching the form.
ReportPreferences ReadReportPreferences();
