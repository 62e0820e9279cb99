#pragma once
// What the preferences window works on besides its controls, and the report
// preview shares: the HTML report font in use and the default comment lines
// being edited.
#include <array>
#include <string>

// The working HTML report font: face, points, "Normal" or "Bold". The window
// fills it from the saved font and Save stores it; the preview changes it.
extern std::string ReportFontName;
extern double ReportFontSize;
extern std::string ReportFontWeight;

// The preferences window's copy of the default comment lines: [i][0] the text,
// [i][1] the bold flag "1" or "0". Filled when the window opens, stored by Save.
extern std::array<std::array<std::string, 2>, 5> WorkingComments;

