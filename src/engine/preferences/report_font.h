#pragma once
// The HTML report font of the preferences (keys dfont and dsize) as the
// reports may use it. The INI file is plain text anyone can edit, and the face
// is written into the HTML report's style sheet: a face is taken only as a font
// name, and a size only within the range the PDF reports print.
#include <string>
#include <string_view>

inline constexpr double SmallestReportFontSize = 8;  // points
// Points: the largest size at which a PDF report's title line, one point
// larger in the taller grid rows, still fits between the top margin and the
// page's end.
inline constexpr double LargestReportFontSize = 429;

// The face, trimmed, when it is a font name: letters, digits, blanks, "-", "."
// and "_" only, not blank. Anything else gives "Arial".
std::string ReportFontNameOf(std::string_view face);

// The size held to SmallestReportFontSize ... LargestReportFontSize; a value
// that is no number gives the smallest.
double ReportFontSizeOf(double points);
