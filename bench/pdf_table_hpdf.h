#pragma once
// The same table written by libhpdf, uncompressed; returns the number of pages.
#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_font.h>
#include <hpdf_objects.h>
#include <hpdf_types.h>

#include <string>

#include "pdf_table.h"

// The same page with libhpdf, positions converted to points by hand.
class HpdfTable {
 public:
  explicit HpdfTable(HPDF_Doc pdf)
      : pdf_(pdf),
        regular_(HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding")),
        bold_(HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding")),
        italic_(HPDF_GetFont(pdf, "Helvetica-Oblique", "WinAnsiEncoding")) {}

  int Write() {
    NewPage();
    const auto& table = Table();
    for (int r = 0; r < kRows; ++r) {
      if (y_ + kRowHeight > kPageHeight - kBreak) {
        Footer();
        NewPage();
      }
      float x = kLeft;
      for (int c = 0; c < kColumns; ++c) {
        Cell(x, kWidths[c], table[r][c].c_str(), r % 2 == 0, 214 / 255.f, 223 / 255.f, 247 / 255.f);
        x += kWidths[c];
      }
      y_ += kRowHeight;
    }
    Footer();
    return pages_;
  }

 private:
  static float Pt(float mm) { return mm * 72 / 25.4f; }

  void NewPage() {
    page_ = HPDF_AddPage(pdf_);
    ++pages_;
    HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetLineWidth(page_, Pt(0.1f));
    y_ = kTop;
    font_ = bold_;
    HPDF_Page_SetFontAndSize(page_, font_, 9);
    float x = kLeft;
    for (int c = 0; c < kColumns; ++c) {
      Cell(x, kWidths[c], kHeadings[c], true, 208 / 255.f, 208 / 255.f, 208 / 255.f);
      x += kWidths[c];
    }
    y_ += kRowHeight;
    font_ = regular_;
    HPDF_Page_SetFontAndSize(page_, font_, 9);
  }

  void Cell(float x, float w, const char* text, bool fill, float r, float g, float b) {
    const float top = Pt(kPageHeight - y_);
    if (fill) HPDF_Page_SetRGBFill(page_, r, g, b);
    HPDF_Page_Rectangle(page_, Pt(x), top - Pt(kRowHeight), Pt(w), Pt(kRowHeight));
    if (fill) {
      HPDF_Page_FillStroke(page_);
      HPDF_Page_SetRGBFill(page_, 0, 0, 0);
    } else {
      HPDF_Page_Stroke(page_);
    }
    const float width = HPDF_Page_TextWidth(page_, text);
    HPDF_Page_BeginText(page_);
    HPDF_Page_TextOut(page_, Pt(x + w - 1) - width, top - Pt(kRowHeight / 2) - 9 * 0.3f, text);
    HPDF_Page_EndText(page_);
  }

  void Footer() {
    const float y = Pt(18);
    HPDF_Page_MoveTo(page_, Pt(kLeft), y);
    HPDF_Page_LineTo(page_, Pt(kPageWidth - kLeft), y);
    HPDF_Page_Stroke(page_);
    HPDF_Page_SetFontAndSize(page_, italic_, 8);
    std::string text = "Page ";
    text += std::to_string(pages_);
    HPDF_Page_BeginText(page_);
    HPDF_Page_TextOut(page_, Pt(kPageWidth - kLeft - 1) - HPDF_Page_TextWidth(page_, text.c_str()),
                      y - 10, text.c_str());
    HPDF_Page_EndText(page_);
  }

  HPDF_Doc pdf_;
  HPDF_Font regular_, bold_, italic_, font_ = nullptr;
  HPDF_Page page_ = nullptr;
  float y_ = 0;
  int pages_ = 0;
};

inline int WriteWithHpdf(const std::string& path) {
  HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
  const int pages = HpdfTable(pdf).Write();
  HPDF_SaveToFile(pdf, path.c_str());
  HPDF_Free(pdf);
  return pages;
}
