#include "preferences_working.h"

std::string ReportFontName = "Arial";
double ReportFontSize = 11;
std::string ReportFontWeight = "Normal";

std::array<std::array<std::string, 2>, 5> WorkingComments{
    {{"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}};
