#pragma once
// The two PDF reports of a loan. Each composes the whole document from the
// report input and saves it to `path`, replacing an older file there only
// once the new one is written whole (an older report the user was told to
// open by hand outlives a failed write); the result is "" or the message the
// user is to see (nothing is then to be opened). `progress` may be empty.
#include <string>

#include "pdf_report_frame.h"
#include "report_input.h"

std::string WritePdfSchedule(const ReportInput& input, const std::string& path,
                             const ReportProgress& progress = {});
std::string WritePdfSummary(const ReportInput& input, const std::string& path,
                            const ReportProgress& progress = {});
