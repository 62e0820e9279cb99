#include "html_figures.h"

#include <algorithm>
#include <cstddef>

#include "decimal_text.h"
#include "html_text.h"
#include "page_setup.h"
#include "pdf.h"
#include "report_face.h"

namespace {

constexpr double kA4WidthPoints = 595.28;

// The width of a cell's widest line in the report font at `points`.
double CellWidth(const HtmlRowCell& cell, const HtmlLook& look, int points) {
  const std::string face = PdfReportFace(look.fontName);
  const bool bold = look.fontWeight == "bold" || cell.style.find('B') != std::string::npos;
  const std::string weight = std::string(bold ? "B" : "") + (cell.style.find('I') != std::string::npos ? "I" : "");
  double widest = 0;
  std::string_view rest = cell.text;
  while (true) {
    const std::size_t br = rest.find("<br>");
    widest = std::max<double>(widest, PdfCoreTextWidth(face, weight, static_cast<float>(points), rest.substr(0, br)));
    if (br == std::string_view::npos) break;
    rest.remove_prefix(br + 4);
  }
  return widest + HtmlCellAllowance;
}

}  // namespace

double HtmlTableWidth(HtmlReportKind kind) {
  const PageSetupValues setup = ReportPageSetup(kind, "", "", false);
  return kA4WidthPoints - (textkit::ParseDoublePrefix(setup[2]) + textkit::ParseDoublePrefix(setup[3])) * 72;
}

int HtmlRowFigurePoints(HtmlReportKind kind, const HtmlLook& look, const std::vector<HtmlRowCell>& figures,
                        const std::vector<HtmlRowCell>& labels) {
  // The labels are measured at the size tried too: where the row is too wide
  // for the page, the printed copy sets the whole table smaller, its labels
  // with it, and a larger report size must not leave the figures smaller.
  const double room = HtmlTableWidth(kind);
  const auto width = [&](int size) {
    double sum = 0;
    for (const auto* cells : {&figures, &labels})
      for (const HtmlRowCell& cell : *cells) sum += CellWidth(cell, look, size);
    return sum;
  };
  int size = HtmlPoints(look.fontSize);
  while (size > 1 && width(size) > room) --size;
  return size;
}

std::string HtmlFigure(std::string_view text, int points, const HtmlLook& look) {
  const std::string escaped = HtmlEscape(text);
  if (points >= HtmlPoints(look.fontSize)) return escaped;
  return "<span style='font-size: " + std::to_string(points) + "pt; white-space: nowrap;'>" + escaped + "</span>";
}
