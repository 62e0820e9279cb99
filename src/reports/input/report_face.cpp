#include "report_face.h"

#include "text_scan.h"

std::string PdfReportFace(std::string_view reportFont) {
  const std::string upper = textkit::UpperAscii(reportFont);
  if (upper.starts_with("TIMES")) return "Times";
  if (upper.starts_with("COURIER")) return "Courier";
  return "Arial";
}
