#pragma once
// The PDF reports the user was told to open by hand, when no viewer showed
// them. Such a report is the user's to open whenever they like: it stays in
// the program folder past the program's end, this run's and every later
// one's, until a new report of its kind (the schedule and the summary share
// one file, the coupon book has its own) is written in its place. Where the
// files are is kept in the per-user settings store, so that a later run
// knows them.
#include <string>

// True for `file` kept so.
bool ReportKeptForUser(const std::string& file);

// Keeps `file` so.
void KeepReportForUser(const std::string& file);

// `file` is the program's working file again: a new report of its kind
// replaced the one kept.
void ReleaseKeptReport(const std::string& file);
