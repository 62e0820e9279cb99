// A schedule-like report drawn end to end, checked with the poppler tools
// and by the colours of its rendered pixels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "made_jpeg.h"
#include "pdf.h"
#include "pdf_test_support.h"
#include "test_prerequisites.h"

using namespace pdftest;

namespace {

// A 64 x 48 JPEG of one colour.
std::string SolidJpeg(unsigned char r, unsigned char g, unsigned char b) {
  return MakeJpeg(64, 48, 3, false, [=](std::size_t sample, unsigned) {
    return sample % 3 == 0 ? r : sample % 3 == 1 ? g : b;
  });
}

struct Pixmap {
  int width = 0, height = 0;
  std::string rgb;
  std::array<int, 3> At(double xMm, double yMm, double dpi) const {
    const int x = static_cast<int>(xMm / 25.4 * dpi), y = static_cast<int>(yMm / 25.4 * dpi);
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.data()) + 3 * (y * width + x);
    return {p[0], p[1], p[2]};
  }
};

// A binary PPM as pdftoppm writes it: "P6\n<w> <h>\n255\n" and the pixels.
Pixmap ReadPpm(const std::string& bytes) {
  Pixmap map;
  int max = 0, consumed = 0;
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &map.width, &map.height, &max, &consumed) != 3)
    return map;
  map.rgb = bytes.substr(consumed + 1);
  return map;
}

constexpr float kColumns[] = {30, 30, 40, 40, 44.15f};

class ReportPageTest : public PdfTest {
 protected:
  void Write() {
    PdfCreate("P", "", "612.00,792.00");
    PdfSetTitle("Amortization Schedule");
    PdfSetAuthor("Vantorel");
    PdfSetMargins(15.875f, 25.4f);
    PdfSetPageBreak(1, 20);
    PdfSetLineWidth(0.1f);
    PdfUsePageTotalAlias();
    PdfSetHeaderProc([] {
      PdfSetFont("Arial", "B", 12);
      PdfSetY(12);
      PdfTextCell(0, 8, "Amortization Schedule", -8, 1, "C");
      PdfSetFont("Arial", "BI", 10);
      PdfSetFillGray(208);
      const char* headings[] = {"No.", "Due Date", "Payment", "Interest", "Balance"};
      for (int c = 0; c < 5; ++c) PdfTextCellFilled(kColumns[c], 6, headings[c], 1, c == 4, "R", 1);
    });
    PdfSetFooterProc([] {
      PdfSetY(-18);
      PdfSetLineWidth(0.2f);
      PdfSetFont("Arial", "B", 8);
      PdfTextCell(184.15f, 5, "Vantorel", -2, 0, "L");
      PdfTextCell(0, 5, "Page  " + std::to_string(PdfPageNumber()) + " of {nb}", -2, 0, "R");
    });
    PdfSetFont("Arial", "", 10);
    PdfAddPageDefault();
    PdfSetFillRgb(214, 223, 247);
    PdfSetTextGray(0);
    for (int row = 1; row <= 60; ++row) {
      const std::string cells[] = {std::to_string(row), "01/15/2025", "1,234.56", "123.45",
                                   std::to_string(250000 - row * 1000) + ".00"};
      for (int c = 0; c < 5; ++c)
        PdfTextCellFilled(kColumns[c], 6, cells[c], 1, c == 4, "R", row % 2 == 0 ? 1.0f : 0.0f);
    }
    PdfLineFeed(4);
    PdfTextBox(120, 5,
               "Comments: the payments above follow the loan terms entered on the first tab, "
               "and the last payment may differ to pay the loan off exactly.",
               1, "J");
    PdfImage(File("picture.jpg", SolidJpeg(200, 40, 40)), 145, PdfGetY() - 10, 40, 0);
    PdfSetDash(4, 3);
    PdfLine(15.875f, PdfGetY() + 24, 200.025f, PdfGetY() + 24);
    PdfSetDash(0, 0);
    PdfSetFont("Liberation Sans", "", 11);
    PdfSetY(PdfGetY() + 28);
    PdfTextCell(0, 6, "TrueType line: Liberation Sans", 0, 1, "L");
    PdfSave(Path("report.pdf"));
  }

  std::string File(const std::string& name, const std::string& bytes) {
    WriteFile(Path(name), bytes);
    return Path(name);
  }
};

TEST_F(ReportPageTest, PassesTheToolsAndRendersItsColours) {
  Write();
  ExpectQpdfPasses("report.pdf");
  REQUIRE_TOOL("pdftotext");
  REQUIRE_TOOL("pdffonts");
  REQUIRE_TOOL("pdftoppm");

  const std::string text = PdfToText("report.pdf");
  for (const char* part : {"Amortization Schedule", "1 of 2", "2 of 2", "01/15/2025",
                           "190000.00", "Comments: the payments", "TrueType line"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

  const std::string fonts = RunCommand("pdffonts '" + Path("report.pdf") + "'").output;
  for (const char* name : {"Helvetica-Bold ", "Helvetica-BoldOblique ", "Helvetica "})
    EXPECT_NE(fonts.find(name), std::string::npos) << fonts;

  constexpr double kDpi = 50;
  RunCommand("pdftoppm -r 50 -f 1 -l 1 '" + Path("report.pdf") + "' '" + Path("page") + "'");
  const Pixmap page = ReadPpm(ReadFile(Path("page-1.ppm")));
  ASSERT_EQ(page.width, 425);
  auto near = [](std::array<int, 3> pixel, std::array<int, 3> colour) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(pixel[i] - colour[i]) > 6) return false;
    return true;
  };
  // Row 2 is shaded (y from 31.4 + 6 to 31.4 + 12), row 1 is white; the headings are grey.
  const double rowTop = 12 + 8 + 6;
  EXPECT_TRUE(near(page.At(70, rowTop + 9, kDpi), {214, 223, 247}));
  EXPECT_TRUE(near(page.At(70, rowTop + 3, kDpi), {255, 255, 255}));
  EXPECT_TRUE(near(page.At(70, rowTop - 2, kDpi), {208, 208, 208}));
}

}  // namespace
