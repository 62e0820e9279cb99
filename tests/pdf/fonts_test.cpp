#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ascii85.h"
#include "pdf.h"
#include "pdf_test_support.h"
#include "test_prerequisites.h"

using namespace pdftest;

namespace {

class FontsTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    PdfCreate("P", "mm", "");
  }
};

TEST_F(FontsTest, TextWidthsFollowTheCoreMetrics) {
  struct Case {
    const char* family;
    const char* style;
    const char* text;
    double thousandths;  // sum of the character widths
  };
  const Case cases[] = {
      {"Helvetica", "", "AAA", 3 * 667},
      {"Arial", "I", "A", 667},
      {"Arial", "B", "A", 722},
      {"Times", "", "A", 722},
      {"Times", "I", "A", 611},
      {"Times", "BI", " ", 250},
      {"Helvetica", "BI", " ", 278},
      {"Courier", "B", "Wide iiii", 9 * 600},
      {"Helvetica", "", "\u20ac", 556},                         // code 128
      {"Times", "", "\u20ac\u2022", 500 + 350},                  // 128, 149
      {"Helvetica", "", "\t\x7f", 278 + 350},                     // control, unused code
      {"Helvetica", "", "\u00e9\u00c5\u00df", 556 + 667 + 611},  // Latin-1 half
      {"ZapfDingbats", "", "\x01", 0},
      {"Symbol", "", "\x01", 250},
  };
  for (const Case& c : cases) {
    PdfSetFont(c.family, c.style, 10);
    EXPECT_NEAR(PdfTextWidth(c.text), c.thousandths * (10 / 2.8346457) / 1000, 1e-4)
        << c.family << " " << c.style << " " << c.text;
    // The same measure without a document, in points.
    EXPECT_NEAR(PdfCoreTextWidth(c.family, c.style, 10, c.text), c.thousandths / 100, 1e-4)
        << c.family << " " << c.style << " " << c.text;
  }
  EXPECT_NEAR(PdfCoreTextWidth("Tahoma", "B", 12, "A"), 722 * 12 / 1000.0, 1e-4);  // measured as Helvetica
  EXPECT_NEAR(PdfCoreTextWidth(" courier ", "U", 9.5f, "ab"), 2 * 600 * 9.5 / 1000, 1e-4);
  PdfSetFont("Helvetica", "", 10);
  EXPECT_NEAR(PdfTextWidth("AAA"), 7.059, 0.0005);
}

TEST_F(FontsTest, SelectionWritesTheOperatorOnlyWhenTheFontChanges) {
  PdfAddPageDefault();
  PdfSetFont("Arial", "B", 10);
  PdfSetFont("helvetica", "b", 10);  // the same font: nothing written
  PdfSetFont("Arial", "B", 12);      // another size shares the font object
  PdfSetFont("", "", 0);             // current family, regular, current size
  PdfSetFont("Times", "ib", 9);
  PdfSetFont("Times", "BI", 9);
  PdfSetFont("Symbol", "B", 12);
  const std::string file = Save();
  EXPECT_EQ(PageContent(file, 1),
            "2 J\n0.57 w\n"
            "BT /F1 10.00 Tf ET\n"
            "BT /F1 12.00 Tf ET\n"
            "BT /F2 12.00 Tf ET\n"
            "BT /F3 9.00 Tf ET\n"
            "BT /F4 12.00 Tf ET\n");
  EXPECT_NE(file.find("/BaseFont/Helvetica-Bold\n/Subtype/Type1\n/Encoding/WinAnsiEncoding"),
            std::string::npos);
  EXPECT_NE(file.find("/BaseFont/Helvetica\n"), std::string::npos);
  EXPECT_NE(file.find("/BaseFont/Times-BoldItalic\n"), std::string::npos);
  EXPECT_NE(file.find("/BaseFont/Symbol\n/Subtype/Type1\n>>"), std::string::npos);
  EXPECT_EQ(Count(file, "/Type/Font\n"), 4);
}

TEST_F(FontsTest, EmptyFamilyKeepsTheCurrentCoreFont) {
  PdfAddPageDefault();
  PdfSetFont("Symbol", "", 10);
  PdfSetFont("", "B", 0);  // Symbol has no bold: still the one core font
  PdfSetFont("  Arial ", "", 10);
  const std::string file = Save();
  EXPECT_EQ(Count(file, "/Type/Font\n"), 2);
  EXPECT_EQ(file.find("TrueType"), std::string::npos);
}

TEST_F(FontsTest, UnderlineStyleDrawsARuleUnderTheText) {
  PdfAddPageDefault();
  PdfSetFont("Arial", "UB", 10);
  PdfTextCell(50, 5, "Under", 0, 1, "L");
  const std::string content = PageContent(Save(), 1);
  EXPECT_NE(content.find("BT /F1 10.00 Tf ET"), std::string::npos);
  // Bold doubles the rule: 0.05 x 10 pt x 2.
  EXPECT_NE(content.find("-1.00 re f"), std::string::npos) << content;
}

TEST_F(FontsTest, FontChosenBeforeTheFirstPageIsSelectedByThePage) {
  PdfSetFont("Courier", "", 11);
  PdfAddPageDefault();
  EXPECT_EQ(PageContent(Save(), 1), "2 J\n0.57 w\nBT /F1 11.00 Tf ET\n");
}

TEST_F(FontsTest, Ascii85) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "~>"},
      {std::string(4, '\0'), "z~>"},
      {std::string(5, '\0'), "z!!~>"},
      {"Man ", "9jqo^~>"},
      {"M", "9`~>"},
      {"Ma", "9jn~>"},
      {"\xff\xff\xff\xff", "s8W-!~>"},
  };
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(Ascii85Encode(bytes), encoded);
}

class TrueTypeTest : public FontsTest {
 protected:
  void SetUp() override {
    FontsTest::SetUp();
    REQUIRE_TOOL("fc-match");
    REQUIRE_PREREQUISITE(RunCommand("fc-match -f '%{family}' 'Liberation Sans'").output.find("Liberation Sans") !=
                             std::string::npos,
                         "Liberation Sans is not installed");
  }
};

TEST_F(TrueTypeTest, LiberationSansIsEmbeddedMeasuredAndReadable) {
  PdfAddPageDefault();
  PdfSetFont("Liberation Sans", "", 12);
  // Arial's metric twin: the same widths as the core Helvetica.
  EXPECT_NEAR(PdfTextWidth("AAA"), 3 * 667 * (12 / 2.8346457) / 1000, 1e-3);
  PdfTextCell(0, 8, "TrueType caf\u00e9 text", 0, 1, "L");
  PdfSetFont("Liberation Sans", "B", 12);
  PdfTextCell(0, 8, "Bold line", 0, 1, "L");
  const std::string file = Save("tt.pdf");

  EXPECT_NE(file.find("/Subtype/TrueType"), std::string::npos);
  EXPECT_NE(file.find("/BaseFont/LiberationSans\n"), std::string::npos);
  EXPECT_NE(file.find("/BaseFont/LiberationSans-Bold\n"), std::string::npos);
  EXPECT_EQ(Count(file, "/FontFile2 "), 2);  // bold has its own font program
  EXPECT_EQ(Count(file, "/Flags 32\n"), 2);
  EXPECT_NE(file.find("/Ascent "), std::string::npos);
  EXPECT_EQ(file.find("/FontBBox [0 0 0 0]"), std::string::npos);
  ExpectQpdfPasses("tt.pdf");

  REQUIRE_TOOL("pdffonts");
  REQUIRE_TOOL("pdftotext");
  const std::string fonts = RunCommand("pdffonts '" + Path("tt.pdf") + "'").output;
  EXPECT_NE(fonts.find("LiberationSans "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("LiberationSans-Bold "), std::string::npos) << fonts;
  EXPECT_EQ(Count(fonts, "TrueType          WinAnsi          yes no  no"), 2) << fonts;
  const std::string text = PdfToText("tt.pdf");
  EXPECT_NE(text.find("TrueType caf\u00e9 text"), std::string::npos) << text;
  EXPECT_NE(text.find("Bold line"), std::string::npos) << text;
}

TEST_F(FontsTest, CoreFontsAreListedAndNotEmbedded) {
  PdfAddPageDefault();
  PdfSetFont("Arial", "", 10);
  PdfTextCell(0, 5, "Helvetica", 0, 1, "L");
  PdfSetFont("Times", "B", 10);
  PdfTextCell(0, 5, "Times bold", 0, 1, "L");
  PdfSetFont("Courier", "I", 10);
  PdfTextCell(0, 5, "Courier oblique", 0, 1, "L");
  Save("core.pdf");
  ExpectQpdfPasses("core.pdf");
  REQUIRE_TOOL("pdffonts");
  const std::string fonts = RunCommand("pdffonts '" + Path("core.pdf") + "'").output;
  for (const char* name : {"Helvetica ", "Times-Bold ", "Courier-Oblique "})
    EXPECT_NE(fonts.find(name), std::string::npos) << fonts;
  EXPECT_EQ(Count(fonts, "Type 1            WinAnsi          no  no  no"), 3) << fonts;
}

}  // namespace
