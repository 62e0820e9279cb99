#pragma once
// The one HTML document the report preview shows, prints and saves: the head
// with its style sheet made from the preview's report font, and the body of the
// schedule, the annual summary or the refinancing breakeven report. Texts are
// UTF-8 here; the file is written in Windows-1252 (WriteReportHtml).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "atomic_file_write.h"
#include "colours.h"
#include "html_text.h"
#include "report_input.h"

enum class HtmlReportKind { Schedule, Summary, Breakeven, Other };

// Field 1 of the preview's mode text: "0", "1", "99", anything else.
HtmlReportKind HtmlReportKindOf(const std::string& field);

// The preview window's appearance state the composers read.
struct HtmlLook {
  std::string fontName = "Arial";
  double fontSize = 10;                // points
  std::string fontWeight = "normal";   // "bold" or "normal"
  bool shading = false;                // the row-shading box is ticked
  bool hideEscrow = false;             // the hide-escrow box is ticked
  std::string tableBg = HtmlBackground(palette::White);  // black draws the grid
  std::string rowBg = HtmlBackground(palette::White);    // attribute of the shaded rows
  int rowColour = 0;                   // preference 0-2 (the summary heading rule)
  // The shading box as the preferences leave it when the opening composition
  // begins, before that composition unticks it for the summary or a plain-grid
  // schedule: the summary heading rule takes its colour from it. Unset, as on
  // every later composition: the box as `shading` says.
  std::optional<bool> shadingAtStart;
};

// The refinancing breakeven calculator's controls as they read.
struct BreakevenTexts {
  std::string name;  // the borrower's name, possibly empty
  std::string step1, step2;
  std::array<std::string, 7> labels, values;  // five costs, the two payments
  std::string total, savings, months;
};

// What composing changed that the preview's controls show.
struct HtmlComposeResult {
  std::string html;
  // Schedule and summary with rows: escrow columns holding money cannot be
  // hidden (the box is unticked and disabled); otherwise it is enabled.
  bool escrowHasMoney = false;
  bool wroteTable = false;
};

// Told the wait window's text (empty: keep it) and the share done (0-100).
using HtmlProgress = std::function<void(const std::string& text, int percent)>;

HtmlComposeResult ComposeReportHtml(HtmlReportKind kind, const std::string& title, const HtmlLook& look,
                                    const ReportInput& input, const BreakevenTexts& breakeven,
                                    const HtmlProgress& progress = {});

// The document as the file holds it: Windows-1252, no signature, no line end
// added. Written temp-then-rename; not ok, with the reason, when it could not
// be written.
AtomicWriteOutcome WriteReportHtml(const std::string& path, const std::string& html);
