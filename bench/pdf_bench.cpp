// A 45-page schedule table (2,080 rows of 8 cells, US Letter, ruled and
// shaded cells, a heading row on every page and a page footer), written by
// our PDF writer and, for comparison, by libhpdf.
#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf.h"

namespace {

constexpr int kRows = 2080;
constexpr int kColumns = 8;
constexpr float kRowHeight = 4.8f;  // mm
constexpr float kLeft = 15.875f, kTop = 25.4f, kBreak = 20.0f;
constexpr float kPageWidth = 215.9f, kPageHeight = 279.4f;
constexpr std::array<float, kColumns> kWidths = {24, 16, 24, 24, 24, 22, 20, 30.15f};
constexpr std::array<const char*, kColumns> kHeadings = {
    "Due Date", "Rate", "Payment", "Interest", "Principal", "Ins/Taxes", "Other", "Balance"};

using Row = std::array<std::string, kColumns>;

std::string Money(long long cents) {
  std::string digits = std::to_string(cents / 100);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  const int rest = static_cast<int>(cents % 100);
  digits += rest < 10 ? ".0" : ".";
  digits += std::to_string(rest);
  return digits;
}

// The texts are made once, outside the timing.
const std::vector<Row>& Table() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> table;
    long long balance = 25000000;
    for (int i = 0; i < kRows; ++i) {
      const long long interest = balance * 65 / 12000;
      const long long principal = 98765 - interest % 50000;
      balance -= principal;
      const int month = i % 12 + 1, year = 2025 + i / 12;
      std::string date = month < 10 ? "0" : "";
      date += std::to_string(month);
      date += "/15/";
      date += std::to_string(year);
      table.push_back({date, "6.5000", Money(98765), Money(interest), Money(principal),
                       Money(12500), Money(0), Money(balance)});
    }
    return table;
  }();
  return rows;
}

std::string TempFile(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void OurHeadings() {
  PdfSetFont("Arial", "B", 9);
  PdfSetFillGray(208);
  for (int c = 0; c < kColumns; ++c)
    PdfTextCellFilled(kWidths[c], kRowHeight, kHeadings[c], 1, c == kColumns - 1 ? 1 : 0, "R", 1);
}

void OurFooter() {
  PdfSetY(-18);
  PdfSetFont("Arial", "I", 8);
  std::string text = "Page ";
  text += std::to_string(PdfPageNumber());
  text += " of {nb}";
  PdfTextCell(0, 5, text, -2, 0, "R");
}

int WriteWithOurWriter(const std::string& path) {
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

int WriteWithHpdf(const std::string& path) {
  HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
  const int pages = HpdfTable(pdf).Write();
  HPDF_SaveToFile(pdf, path.c_str());
  HPDF_Free(pdf);
  return pages;
}

void BM_Table_OurWriter(benchmark::State& state) {
  PdfInit();
  PdfAddonInit();
  const std::string path = TempFile("pdf_bench_ours.pdf");
  Table();
  int pages = 0;
  for (auto _ : state) pages = WriteWithOurWriter(path);
  state.counters["pages"] = pages;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_Table_Libhpdf(benchmark::State& state) {
  const std::string path = TempFile("pdf_bench_hpdf.pdf");
  Table();
  int pages = 0;
  for (auto _ : state) pages = WriteWithHpdf(path);
  state.counters["pages"] = pages;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

BENCHMARK(BM_Table_OurWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Libhpdf)->Unit(benchmark::kMillisecond);

}  // namespace
