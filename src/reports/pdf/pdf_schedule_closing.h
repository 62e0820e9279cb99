#pragma once
// What follows the schedule's TOTALS row: the carried-interest legend, the
// notes on how the schedule ends, and the additional information box.
#include "carried_interest.h"
#include "pdf_report_frame.h"

struct ScheduleClosing {
  CarriedMarksShown marks;  // the carried-interest marks the table printed
};

void WriteScheduleClosing(PdfReport& report, const ScheduleClosing& closing);
