#pragma once
// How the preview's style and shading settings become the table and row
// colours of the HTML reports, and the look a preview opens with.
#include <string>

#include "html_report.h"
#include "report_input.h"

// The style combo's items: 0 columnar, 1 plain grid, 2 fancy grid.
struct ShadingBox {
  bool enabled = true;
  std::string caption;  // "" keeps the caption it has
};

// Sets look.tableBg and look.rowBg for `style` with the box's tick
// (look.shading) and says how the box shows; a plain grid never shades.
ShadingBox ApplyShadingRule(HtmlLook& look, int style);

inline constexpr const char* kShadingCaption = "Use row shading  (n/a for 'Plain Grid' style)";
inline constexpr const char* kColourCaption = "Use COLOR for row shading";

// The look of the first composition of `kind` with the preferences in `input`:
// the report font; for the schedule the loan's own style with the shading box
// as the preference says (never for a plain grid); the summary columnar and
// unshaded, as its first item reads; the breakeven report shaded on the first
// item; the box as the preference style left it is kept as shadingAtStart.
// `style` receives the combo's item.
HtmlLook OpeningLook(HtmlReportKind kind, const ReportInput& input, int& style);
