#pragma once
// Figures in the HTML reports' tables are never wrapped. A report prints its
// tables across a page of known width, and each column has its share of it;
// a figure that would not fit its column at the report size is set in the
// largest whole size that fits and kept on one line.
#include <string>
#include <string_view>

#include "html_report.h"

// The width in points a report's tables print at: an A4 page, the narrower of
// the papers a report is printed on, less the side margins of the report's
// page set-up.
double HtmlTableWidth(HtmlReportKind kind);

// The escaped text of a figure for a cell of a column `percent` of the table
// wide, in the report font of `look` with the cell's own `style` ("B", "I",
// "BI" or ""): as it stands when it fits at the report size, otherwise in a
// span of the size that fits that does not wrap.
std::string HtmlFigure(std::string_view text, double percent, HtmlReportKind kind, const HtmlLook& look,
                       std::string_view style = "");
