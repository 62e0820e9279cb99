#pragma once
// What follows the schedule's TOTALS row: the carried-interest legend, the
// notes on how the schedule ends, and the additional information box.
#include "pdf_report_frame.h"

struct ScheduleClosing {
  bool carriedInterest = false;  // a "[+]" prefix was printed
};

void WriteScheduleClosing(PdfReport& report, const ScheduleClosing& closing);
