#include "html_look.h"

#include "colours.h"
#include "html_text.h"

ShadingBox ApplyShadingRule(HtmlLook& look, int style) {
  const std::string shade = HtmlBackground(RowShade(look.rowColour + 1));
  const std::string white = HtmlBackground(palette::White);
  ShadingBox box;
  if (style == 1) {
    look.tableBg = HtmlBackground(palette::Black);
    look.rowBg = white;
    box.enabled = false;
    box.caption = kShadingCaption;
  } else if (style == 2) {
    look.tableBg = HtmlBackground(palette::Black);
    look.rowBg = look.shading ? shade : HtmlBackground(RowShade(4));
    box.caption = kColourCaption;
  } else {
    look.tableBg = white;
    look.rowBg = look.shading ? shade : white;
    box.caption = kShadingCaption;
  }
  return box;
}

HtmlLook OpeningLook(HtmlReportKind kind, const ReportInput& in, int& style) {
  HtmlLook look;
  look.fontName = in.prefs.reportFont;
  look.fontSize = in.prefs.reportSize;
  look.fontWeight = in.prefs.reportWeight == "Bold" ? "bold" : "normal";
  look.rowColour = in.prefs.rowColour;
  // The preferences' style first; the schedule then takes the loan's own.
  style = in.prefs.reportStyle >= 0 && in.prefs.reportStyle <= 2 ? in.prefs.reportStyle : 0;
  look.shading = style != 1 && in.prefs.useColour;
  ApplyShadingRule(look, style);
  look.shadingAtStart = look.shading;
  if (kind == HtmlReportKind::Schedule) {
    const int own = static_cast<int>(in.options.style);
    style = own <= 2 ? own : 0;
    look.shading = style != 1 && in.prefs.useColour;
    ApplyShadingRule(look, style);
    return look;
  }
  // The other reports show the first item. The summary composes as that item
  // reads, columnar and unshaded; the breakeven report, shaded, keeps the
  // preferences' table colour, which none of its tables shows.
  style = 0;
  look.shading = kind == HtmlReportKind::Breakeven;
  if (kind == HtmlReportKind::Summary) ApplyShadingRule(look, style);
  return look;
}
