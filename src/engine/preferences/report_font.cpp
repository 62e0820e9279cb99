#include "report_font.h"

#include <algorithm>

#include "text_scan.h"

namespace {

bool FontNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

std::string ReportFontNameOf(std::string_view face) {
  const std::string_view name = textkit::Trim(face);
  if (name.empty() || !std::all_of(name.begin(), name.end(), FontNameCharacter)) return "Arial";
  return std::string(name);
}

double ReportFontSizeOf(double points) {
  if (!(points > SmallestReportFontSize)) return SmallestReportFontSize;
  return std::min(points, LargestReportFontSize);
}
