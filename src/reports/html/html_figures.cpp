#include "html_figures.h"

#include "decimal_text.h"
#include "html_text.h"
#include "page_setup.h"
#include "pdf.h"
#include "report_face.h"

namespace {

constexpr double kA4WidthPoints = 595.28;
// A cell's padding and the spacing between the cells, with room to spare.
constexpr double kCellAllowance = 4;

}  // namespace

double HtmlTableWidth(HtmlReportKind kind) {
  const PageSetupValues setup = ReportPageSetup(kind, "", "", false);
  return kA4WidthPoints - (textkit::ParseDoublePrefix(setup[2]) + textkit::ParseDoublePrefix(setup[3])) * 72;
}

std::string HtmlFigure(std::string_view text, double percent, HtmlReportKind kind, const HtmlLook& look,
                       std::string_view style) {
  const std::string escaped = HtmlEscape(text);
  const double room = HtmlTableWidth(kind) * percent / 100 - kCellAllowance;
  const std::string face = PdfReportFace(look.fontName);
  const bool bold = look.fontWeight == "bold" || style.find('B') != std::string_view::npos;
  const std::string weight = std::string(bold ? "B" : "") + (style.find('I') != std::string_view::npos ? "I" : "");
  const int points = HtmlPoints(look.fontSize);
  int size = points;
  while (size > 1 && PdfCoreTextWidth(face, weight, static_cast<float>(size), text) > room) --size;
  if (size == points) return escaped;
  return "<span style='font-size: " + std::to_string(size) + "pt; white-space: nowrap;'>" + escaped + "</span>";
}
