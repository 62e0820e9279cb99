// The HTML refinancing breakeven report: the calculator's texts as shown.
#include <algorithm>
#include <string>
#include <string_view>

#include "colours.h"
#include "html_parts.h"
#include "html_report.h"
#include "html_text.h"
#include "text_scan.h"

namespace {

std::string FiguresTable() {
  return "<table width='100%' border='0' cellspacing='0' cellpadding='0' " + HtmlBackground(palette::White) + ">";
}

std::string TotalRule() {
  return "<tr align='right'><td colspan=3 style='font-size: 3;'><hr noshade size=1 color=" +
         HtmlColour(palette::Black) + "></td></tr>";
}

std::string Row(const std::string& label, const std::string& value) {
  return "<tr align='right'><td width='75%'>" + label + "</td><td width='8%'>&nbsp;</td><td>" + value + "</td></tr>";
}

// A total under its rule, its caption and its figure in bold.
std::string TotalRow(const std::string& caption, const std::string& value) {
  return TotalRule() + Row("<b>" + caption + "</b>", "<b>" + HtmlEscape(value) + "</b>");
}

constexpr const char* kMonthsCaption = "Number of months to break even on the refinancing costs:";

std::string Caption(const HtmlLook& look, const std::string& text) {
  return "<span style='font-family: " + HtmlEscape(look.fontName) + "; font-size: " +
         std::to_string(HtmlPoints(look.fontSize)) + "pt;'><i>" + HtmlEscape(text) + "</i></span><br>";
}

}  // namespace

void HtmlRefinanceBreakeven(std::string& out, const HtmlLook& look, const BreakevenTexts& t) {
  const std::string_view name = textkit::Trim(t.name);
  std::string title = "Refinancing Breakeven Calculation";
  if (!name.empty()) title += " for " + HtmlEscape(name);
  out += "<span style='font-family: " + HtmlEscape(look.fontName) + "; font-size: " +
         std::to_string(std::max(12, HtmlPoints(look.fontSize + 1))) + "pt;'><b>" + title + "</b></span><br>";
  out += "<hr noshade color=" + HtmlColour(palette::Black) + " size=1pt>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>";
  out += Caption(look, t.step1) + "<div align=\"center\">" + FiguresTable();
  for (int k = 0; k < 5; ++k) out += Row(HtmlEscape(t.labels[k]), HtmlEscape(t.values[k]));
  out += TotalRow("Total costs:", t.total) + "</table></div>";
  out += "&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>" + Caption(look, t.step2) + "<div align=\"center\">" +
         FiguresTable();
  for (int k = 5; k < 7; ++k) out += Row(HtmlEscape(t.labels[k]), HtmlEscape(t.values[k]));
  out += TotalRow("Total monthly savings:", t.savings) + "</table>";
  out += "&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>"
         "<table width='100%' border='1' cellspacing='0' cellpadding='1' bordercolor='" + HtmlColour(palette::Black) +
         "' rules='rows'><tr align='right' valign='center' " + HtmlBackground(palette::ShadeGrey) +
         "><td width='75%'><b>" + kMonthsCaption + "</b></td><td width='8%'>&nbsp;</td><td><b>" +
         HtmlEscape(t.months) + "</b></td></tr></table></div>";
}
