// The document around the report bodies, and its file.
#include "html_report.h"

#include <cmath>
#include <string>

#include "atomic_file_write.h"
#include "cp1252.h"
#include "html_parts.h"
#include "html_text.h"
#include "pdf.h"
#include "report_face.h"
#include "report_font.h"

namespace {

// Two blanks of the core face of `look`'s font at `points`, in tenths of a
// point rounded up: "5.6pt".
std::string TwoBlanks(const HtmlLook& look, int points) {
  const float width = PdfCoreTextWidth(PdfReportFace(look.fontName), "", static_cast<float>(points), "  ");
  const int tenths = static_cast<int>(std::ceil(width * 10));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "pt";
}

// Neighbouring labels and figures stand apart in a browser as on paper, in a
// table at its narrowest too, where they stood a pixel or two apart
// ("PrincipalIns/Taxes" at 24 points): a cell after the first of its row keeps
// two blanks of its own font before its text, as padding on its left, which
// those cells are aligned away from, and a browser sets a column no narrower
// than its cells' text and padding. The preview keeps its labels apart on
// screen and its cells on paper itself: ":defined", which every element of a
// page is in a browser, keeps the rules from the toolkit's rich text, which
// takes no pseudo-class. (Blanks set before a figure would have pushed the
// totals' rules a line down.)
std::string CellGapRules(const HtmlLook& look) {
  return "TH + TH:defined {padding-left : " + TwoBlanks(look, HtmlPoints(look.fontSize - 1)) +
         ";} TD + TD:defined {padding-left : " + TwoBlanks(look, HtmlPoints(look.fontSize)) + ";} ";
}

std::string Head(const std::string& title, const HtmlLook& look, HtmlReportKind kind) {
  const std::string border =
      HtmlColour(look.shadingAtStart.value_or(look.shading) ? RowShade(look.rowColour + 1) : RowShade(4));
  const std::string headingBackground =
      "background-color : " + HtmlColour(kind == HtmlReportKind::Summary ? palette::White : palette::SilverGrey);
  const std::string font = HtmlEscape(look.fontName);
  return "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>"
         "<html><head><title>Vantorel : " + HtmlEscape(title) + "</title>"
         "<style type='text/css' media='print,screen'> TH {font-family : " + font +
         "; font-size : " + std::to_string(HtmlPoints(look.fontSize - 1)) +
         "pt; font-style : italic; font-weight : bold; " + headingBackground + ";} "
         "TD {font-family : " + font + "; font-size : " + std::to_string(HtmlPoints(look.fontSize)) +
         "pt; font-weight: " + HtmlEscape(look.fontWeight) + ";} " + CellGapRules(look) +
         "TD.sumryHdr {border-bottom : thin solid " + border +
         ";} thead {display:table-header-group;} tbody {display:table-row-group;}</style></head>"
         "<body " + HtmlBackground(palette::White) + " topmargin=4 leftmargin=4 rightmargin=4 bottommargin=4 "
         "oncontextmenu='return false;'>";
}

std::string NoDataTable(const HtmlLook& look) {
  return "<table width='100%' border='0' cellspacing='1' cellpadding='1' " + look.tableBg +
         "><tr valign='top'><td align='center' " + HtmlBackground(palette::White) + " style='font-size: 14pt;'>"
         "(no Data currently displayed in the Amortization data grid)</td></tr></table>";
}

}  // namespace

HtmlReportKind HtmlReportKindOf(const std::string& field) {
  if (field == "0") return HtmlReportKind::Schedule;
  if (field == "1") return HtmlReportKind::Summary;
  if (field == "99") return HtmlReportKind::Breakeven;
  return HtmlReportKind::Other;
}

HtmlComposeResult ComposeReportHtml(HtmlReportKind kind, const std::string& title, const HtmlLook& givenLook,
                                    const ReportInput& input, const BreakevenTexts& breakeven,
                                    const HtmlProgress& progress) {
  // The font can come from a hand-edited preferences file or any font
  // dialog; the style sheet takes a font name and a size a page can print.
  HtmlLook look = givenLook;
  look.fontName = ReportFontNameOf(look.fontName);
  look.fontSize = ReportFontSizeOf(look.fontSize);
  HtmlComposeResult result;
  std::string& out = result.html;
  out = Head(title, look, kind);
  const bool rows = !input.rows.empty();
  switch (kind) {
    case HtmlReportKind::Schedule:
      if (rows) HtmlSchedule(out, input, look, result, progress);
      else out += NoDataTable(look);
      break;
    case HtmlReportKind::Summary:
      if (rows) HtmlSummary(out, input, look, result, progress);
      else out += NoDataTable(look);
      break;
    case HtmlReportKind::Breakeven: HtmlRefinanceBreakeven(out, look, breakeven); break;
    case HtmlReportKind::Other: break;
  }
  out += "</div></BODY></HTML>";
  return result;
}

AtomicWriteOutcome WriteReportHtml(const std::string& path, const std::string& html) {
  return WriteFileAtomicallyOutcome(path, Utf8ToCp1252(html));
}
