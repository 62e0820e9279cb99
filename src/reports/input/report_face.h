#pragma once
// The PDF reports print in a core face, and the HTML reports fit their
// figures to the columns by its widths.
#include <string>
#include <string_view>

// The core face a report font prints in: "Times" for a Times font, "Courier"
// for a Courier font, "Arial" for any other.
std::string PdfReportFace(std::string_view reportFont);
