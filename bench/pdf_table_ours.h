#pragma once
// The table written by our PDF writer; returns the number of pages.
#include <string>

#include "pdf.h"
#include "pdf_table.h"

inline void OurHeadings() {
  PdfSetFont("Arial", "B", 9);
  PdfSetFillGray(208);
  for (int c = 0; c < kColumns; ++c)
    PdfTextCellFilled(kWidths[c], kRowHeight, kHeadings[c], 1, c == kColumns - 1 ? 1 : 0, "R", 1);
}

inline void OurFooter() {
  PdfSetY(-18);
  PdfSetFont("Arial", "I", 8);
  std::string text = "Page ";
  text += std::to_string(PdfPageNumber());
  text += " of {nb}";
  PdfTextCell(0, 5, text, -2, 0, "R");
}

inline int WriteWithOurWriter(const std::string& path) {
  PdfCreate("P", "", "612.00,792.00");
  PdfSetMargins(kLeft, kTop);
  PdfSetPageBreak(1, kBreak);
  PdfSetLineWidth(0.1f);
  PdfSetHeaderProc(OurHeadings);
  PdfSetFooterProc(OurFooter);
  PdfUsePageTotalAlias();
  PdfSetFont("Arial", "", 9);
  PdfSetFillRgb(214, 223, 247);
  PdfSetTextGray(0);
  PdfAddPageDefault();
  const auto& table = Table();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      PdfTextCellFilled(kWidths[c], kRowHeight, table[r][c], 1, c == kColumns - 1 ? 1 : 0, "R",
                        r % 2 == 0 ? 1.0f : 0.0f);
  const int pages = PdfPageNumber();
  PdfSave(path);
  return pages;
}
