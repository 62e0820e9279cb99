#pragma once
// Figures in the HTML reports' tables are never wrapped. A browser keeps a
// figure on one line and widens its column for it, so a figure is written
// plainly at the report size. Only a row whose cells together are wider than
// the printed table at that size (the largest loans) has all of its figures
// set in one smaller size, the largest at which the row fits, kept on one line.
#include <string>
#include <string_view>
#include <vector>

#include "html_report.h"

// The width in points a report's tables print at: an A4 page, the narrower of
// the papers a report is printed on, less the side margins of the report's
// page set-up.
double HtmlTableWidth(HtmlReportKind kind);

// The points a cell takes beside its text's widest line: its padding and the
// spacing between the cells, with the room the preview's renderer wants beyond
// a browser's.
inline constexpr double HtmlCellAllowance = 16;

// One cell of a table row as it prints: its text (lines apart at "<br>"), and
// its own style ("B", "I", "BI" or "") in the report font.
struct HtmlRowCell {
  std::string text;
  std::string style;
};

// The whole points the figures of one row are set in: the report size of
// `look` when the row's labels and figures fit across the table of a `kind`
// report side by side, otherwise the largest size at which they fit, labels
// and figures alike.
int HtmlRowFigurePoints(HtmlReportKind kind, const HtmlLook& look, const std::vector<HtmlRowCell>& figures,
                        const std::vector<HtmlRowCell>& labels = {});

// The escaped text of a figure of a row set in `points`: as it stands at the
// report size, otherwise in a span of that size that does not wrap.
std::string HtmlFigure(std::string_view text, int points, const HtmlLook& look);
