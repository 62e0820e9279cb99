#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "pdf.h"
#include "pdf_number.h"
#include "pdf_test_support.h"

using namespace pdftest;

namespace {

constexpr double kK = 2.8346457;  // points per millimetre

// An A4 page in millimetres with Helvetica 10 and the default margins.
class CellsTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    PdfCreate("P", "mm", "");
    PdfAddPageDefault();
    PdfSetFont("Helvetica", "", 10);
  }

  // The content of page 1 after the page set-up lines.
  std::string Body(int page = 1) {
    std::string content = PageContent(Save(), page);
    const std::string setup = "BT /F1 10.00 Tf ET\n";
    const auto at = content.find(setup);
    return at == std::string::npos ? content : content.substr(at + setup.size());
  }
};

struct Shown {
  double x, y;
  std::string text;
};

// Every "BT x y Td (text) Tj ET" of a content stream, unescaped.
std::vector<Shown> ShownTexts(const std::string& content) {
  std::vector<Shown> shown;
  static const std::regex td(R"(BT (-?[\d.]+) (-?[\d.]+) Td \(((?:\\.|[^\\)])*)\) Tj ET)");
  for (auto it = std::sregex_iterator(content.begin(), content.end(), td);
       it != std::sregex_iterator(); ++it) {
    std::string text;
    const std::string raw = (*it)[3];
    for (std::size_t i = 0; i < raw.size(); ++i) text += raw[i] == '\\' ? raw[++i] : raw[i];
    shown.push_back({std::stod((*it)[1]), std::stod((*it)[2]), text});
  }
  return shown;
}

TEST_F(CellsTest, RightAlignedCellOfWidthZeroEndsAtTheRightMargin) {
  const float left = PdfGetX();
  const float top = PdfGetY();
  PdfTextCell(0, 5, "Total", 0, 1, "R");
  EXPECT_FLOAT_EQ(PdfGetX(), left);
  EXPECT_FLOAT_EQ(PdfGetY(), top + 5);
  const auto shown = ShownTexts(Body());
  ASSERT_EQ(shown.size(), 1u);
  const double width = (611 + 556 + 278 + 556 + 222) / 100.0;  // points at 10 pt
  EXPECT_NEAR(shown[0].x + width, 595.28 - 28.35 - 2.835, 0.01);
  // The baseline lies 0.3 font size below the middle of the cell.
  EXPECT_NEAR(shown[0].y, 841.89 - (top + 2.5 + 0.3 * 10 / kK) * kK, 0.01);
}

TEST_F(CellsTest, BordersAndFills) {
  struct Case {
    int border;
    float fill;
    int rectangles;
    const char* paint;  // operator after "re", if any
    int segments;
  };
  const Case cases[] = {
      {0, 0, 0, nullptr, 0},  {1, 0, 1, " re S ", 0},   {1, 1, 1, " re B ", 0},
      {0, 1, 1, " re f ", 0}, {-8, 0, 0, nullptr, 1},   {-13, 0, 0, nullptr, 3},
      {-15, 1, 1, " re f ", 4}, {2, 0, 0, nullptr, 0},  // other positive codes draw nothing
  };
  for (const Case& c : cases) {
    PdfCreate("P", "mm", "");
    PdfAddPageDefault();
    PdfSetFont("Helvetica", "", 10);
    PdfTextCellFilled(30, 6, "x", c.border, 0, "L", c.fill);
    const std::string body = Body();
    EXPECT_EQ(Count(body, " re "), c.rectangles) << c.border << " " << body;
    if (c.paint) {
      EXPECT_NE(body.find(c.paint), std::string::npos) << c.border << " " << body;
    }
    EXPECT_EQ(Count(body, " l S"), c.segments) << c.border << " " << body;
  }
}

TEST_F(CellsTest, BottomEdgeRunsAlongTheCellsBottom) {
  PdfSetXY(20, 30);
  PdfTextCell(40, 10, "", -8, 0, "L");
  const double y = (841.89 / kK - 40) * kK;
  EXPECT_EQ(Body(), "56.69 " + PdfFormatNumber(y, 2) + " m 170.08 " +
                        PdfFormatNumber(y, 2) + " l S \n");
}

TEST_F(CellsTest, EscapedTextIsAlignedByItsPrintedWidth) {
  PdfTextCell(100, 5, "a(b)c\\", 1, 0, "C");
  const std::string body = Body();
  EXPECT_NE(body.find("(a\\(b\\)c\\\\) Tj"), std::string::npos) << body;
  const auto shown = ShownTexts(body);
  ASSERT_EQ(shown.size(), 1u);
  const double width = (556 + 333 + 556 + 333 + 500 + 278) / 100.0;
  EXPECT_NEAR(shown[0].x, (10.0012 + (100 - width / kK) / 2) * kK, 0.02);
}

TEST_F(CellsTest, ForcedJustificationSetsAndClearsWordSpacing) {
  PdfTextCell(60, 5, "NoBlanks", 0, 1, "FJ");
  PdfTextCell(60, 5, "two words", 0, 1, "FJ");
  const auto lines = Lines(Body());
  ASSERT_EQ(lines.size(), 6u);
  const double free1 = 60 - 2 * 1.00012 - (722 + 556 + 667 + 222 + 556 + 556 + 500 + 500) /
                                              100.0 / kK;
  EXPECT_NEAR(std::stod(lines[0]), free1 * kK, 0.002);  // the whole free width, no blank
  EXPECT_TRUE(lines[0].ends_with(" Tw"));
  EXPECT_EQ(lines[2], "0 Tw");
  EXPECT_TRUE(lines[3].ends_with(" Tw"));
  EXPECT_EQ(lines[5], "0 Tw");
}

TEST_F(CellsTest, PositionsFromTheFarEdges) {
  PdfSetX(50);
  PdfSetY(-20);
  EXPECT_NEAR(PdfGetY(), 841.89 / kK - 20, 1e-4);
  EXPECT_NEAR(PdfGetX(), 10.0012, 1e-4);
  PdfSetX(-30);
  EXPECT_NEAR(PdfGetX(), 595.28 / kK - 30, 1e-4);
  PdfSetXY(-30, 40);
  EXPECT_NEAR(PdfGetX(), 595.28 / kK - 30, 1e-4);
  EXPECT_FLOAT_EQ(PdfGetY(), 40);
  PdfSetLeftMargin(50);  // x is already right of it
  EXPECT_NEAR(PdfGetX(), 595.28 / kK - 30, 1e-4);
  PdfSetX(5);
  PdfSetLeftMargin(15);
  EXPECT_FLOAT_EQ(PdfGetX(), 15);
}

TEST_F(CellsTest, LineFeeds) {
  PdfSetXY(50, 40);
  PdfTextCell(20, 7, "a", 0, 0, "L");
  EXPECT_FLOAT_EQ(PdfGetX(), 70);
  PdfLineFeedDefault();
  EXPECT_FLOAT_EQ(PdfGetY(), 47);
  EXPECT_NEAR(PdfGetX(), 10.0012, 1e-4);
  PdfSetX(80);
  PdfLineFeed(0);
  EXPECT_FLOAT_EQ(PdfGetY(), 47);
  EXPECT_NEAR(PdfGetX(), 10.0012, 1e-4);
  PdfSetX(80);
  PdfTextCell(20, 6, "b", 0, 2, "L");  // straight below
  EXPECT_FLOAT_EQ(PdfGetX(), 80);
  EXPECT_FLOAT_EQ(PdfGetY(), 53);
}

TEST_F(CellsTest, TextBoxWrapsIntoLines) {
  struct Case {
    float width;
    const char* text;
    std::vector<std::string> lines;
  };
  // Helvetica 10: "a" 5.56 pt, "W" 9.44 pt, blank 2.78 pt; the inner width is w - 2 mm.
  const Case cases[] = {
      {50, "a\nb", {"a", "b"}},
      {50, "ab\n", {"ab"}},
      {50, "", {""}},
      {50, "one two three", {"one two three"}},
      {12, "aaa aaa aaa", {"aaa", "aaa", "aaa"}},
      {9, "WWWWWWWW", {"WW", "WW", "WW", "WW"}},
      {7, "WWW", {"W", "W", "W"}},  // the last line fits like the others
      {3, "WWW", {"W", "W", "W"}},  // narrower than one byte: one byte a line
      {50, "x\n\ny", {"x", "", "y"}},
  };
  for (const Case& c : cases) {
    PdfCreate("P", "mm", "");
    PdfAddPageDefault();
    PdfSetFont("Helvetica", "", 10);
    PdfSetXY(30, 50);
    PdfTextBox(c.width, 5, c.text, 0, "L");
    EXPECT_NEAR(PdfGetX(), 10.0012, 1e-4);
    EXPECT_FLOAT_EQ(PdfGetY(), 50 + 5 * c.lines.size()) << c.text;
    std::vector<std::string> printed;
    for (const Shown& s : ShownTexts(Body())) {
      printed.push_back(s.text);
      EXPECT_NEAR(s.x, (30 + 1.00012) * kK, 0.01) << c.text;
    }
    // An empty line prints its cell without text.
    std::vector<std::string> expected;
    for (const std::string& line : c.lines)
      if (!line.empty()) expected.push_back(line);
    EXPECT_EQ(printed, expected) << c.text;
  }
}

TEST_F(CellsTest, TextBoxBordersFrameTheWholeBlock) {
  struct Case {
    int border;
    std::vector<int> segmentsPerLine;
  };
  const Case cases[] = {
      {1, {3, 2, 3}},     // left+top+right, left+right, left+right+bottom
      {-8, {0, 0, 1}},    // only the bottom of the last line
      {-2, {1, 0, 0}},    // only the top of the first
      {-15, {3, 2, 3}},
      {0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    PdfCreate("P", "mm", "");
    PdfAddPageDefault();
    PdfSetFont("Helvetica", "", 10);
    PdfTextBox(50, 5, "one\ntwo\nthree", c.border, "L");
    std::vector<int> segments;
    for (const std::string& line : Lines(Body())) segments.push_back(Count(line, " l S"));
    EXPECT_EQ(segments, c.segmentsPerLine) << c.border;
  }
  PdfCreate("P", "mm", "");
  PdfAddPageDefault();
  PdfSetFont("Helvetica", "", 10);
  PdfTextBox(50, 5, "single", 1, "L");
  EXPECT_EQ(Count(Body(), " l S"), 4);
}

TEST_F(CellsTest, JustifiedTextBoxSpreadsAllButTheLastLine) {
  PdfTextBox(30, 5, "aa aa aa aa aa aa aa", 0, "J");
  const auto lines = Lines(Body());
  int spacings = 0;
  for (const std::string& line : lines)
    if (line.ends_with(" Tw") && line != "0 Tw") {
      ++spacings;
      EXPECT_GT(std::stod(line), 0) << line;
    }
  EXPECT_GE(spacings, 1);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "0 Tw");  // before the last line
}

// Helvetica 10 in a 20 mm cell leaves 18 mm, 51.02 pt, for the text:
// "999,999,999.99" (7228 thousandths) fits at 7 points, not at 8.
TEST_F(CellsTest, FiguresWiderThanTheirCellAreSetSmallerNeverWrapped) {
  struct Case {
    const char* style;
    float width;
    bool box;
    const char* text;
    int size;  // 10: printed as the plain cell prints it
  };
  const Case cases[] = {
      {"", 20, false, "1,234.56", 10},          {"", 20, false, "999,999,999.99", 7},
      {"", 20, true, "\n999,999,999.99", 7},    {"", 20, true, "12.00\n999,999,999.99\n", 7},
      {"", 20, true, "\n1,234.56", 10},         {"BU", 20, false, "999,999,999.99", 7},
      {"", 1, false, "WWWW", 1},                 {"", 20, false, "", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto print = [&](bool fitted) {
      PdfCreate("P", "mm", "");
      PdfAddPageDefault();
      PdfSetFont("Helvetica", c.style, 10);
      PdfSetXY(30, 50);
      if (c.box) (fitted ? PdfFittedTextBox : PdfTextBoxFilled)(c.width, 5, c.text, -15, "R", 0);
      else (fitted ? PdfFittedTextCell : PdfTextCellFilled)(c.width, 5, c.text, 1, 0, "R", 0);
      PdfTextCell(20, 5, "next", 0, 0, "L");
      return Body();
    };
    const std::string plain = print(false), fitted = print(true);
    if (c.size == 10) {
      EXPECT_EQ(fitted, plain);
      continue;
    }
    const std::string font = "/F1 ";
    const auto at = fitted.find("BT " + font + std::to_string(c.size) + ".00 Tf ET\n");
    ASSERT_NE(at, std::string::npos) << fitted;
    const auto back = fitted.find("BT " + font + "10.00 Tf ET\n", at);
    ASSERT_NE(back, std::string::npos) << fitted;
    EXPECT_LT(fitted.find(") Tj"), back);  // the figure in the small size, what follows in the old one
    EXPECT_GT(fitted.find("(next) Tj"), back);
    if (std::string(c.style) == "BU") {
      EXPECT_NE(fitted.find(" re f"), std::string::npos);  // still underlined
    }
    const float inner = (c.width - 2 * 1.00012f) * static_cast<float>(kK);
    for (const Shown& s : ShownTexts(fitted)) {
      if (s.text == "next") continue;
      EXPECT_EQ(s.text.find('\n'), std::string::npos);
      double units = 0;
      for (char ch : s.text) units += ch == 'W' ? 944 : ch == ',' || ch == '.' ? 278 : 556;
      if (c.size > 1) {
        EXPECT_LE(units * c.size / 1000, inner) << s.text;
        EXPECT_GE(s.x, 30 * kK) << s.text;  // right-aligned inside the cell's left edge
      }
    }
  }
}

TEST_F(CellsTest, FreeTextIsCutAtTheCellsEdge) {
  struct Case {
    float width;
    const char* text;
    const char* cut;
  };
  // "aaaa" is 22.24 pt = 7.85 mm; a 10 mm cell holds 8 mm of text.
  const Case cases[] = {
      {10, "aaaa", "aaaa"},          {10, "aaaaa", "aaaa"},      {10, "aa aa aa", "aa a"},        {11, "aa aa aa", "aa aa"},
      {10, "", ""},                  {1, "abc", ""},             {10, "\u00e9\u00e9\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9\u00e9"},
      {200, "one two three", "one two three"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PdfCutText(c.text, c.width), c.cut) << c.text;
    EXPECT_LE(PdfTextWidth(PdfCutText(c.text, c.width)), std::max(0.0f, c.width - 2 * 1.00012f)) << c.text;
  }
}

class PageBreakTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    PdfCreate("P", "mm", "");
    PdfSetHeaderProc([this] {
      ++headers;
      PdfSetFont("Times", "B", 14);
      PdfSetLineWidth(1);
      PdfTextCell(0, 10, "Header", 0, 1, "C");
    });
    PdfSetFooterProc([this] {
      ++footers;
      PdfSetY(-15);
      PdfTextCell(0, 50, "Footer", 0, 1, "C");  // taller than the room left: no break
    });
  }
  int headers = 0;
  int footers = 0;
};

TEST_F(PageBreakTest, CellThatWouldPassTheLimitStartsANewPageOnce) {
  PdfAddPageDefault();
  PdfSetFont("Helvetica", "", 10);
  PdfSetFillGray(200);
  const float limit = 841.89f / 2.8346457f - 20.0024f;
  int rows = 0;
  while (PdfGetY() + 10 <= limit) {
    PdfTextCell(40, 10, "row", 1, 1, "L");
    ++rows;
  }
  EXPECT_EQ(PdfPageNumber(), 1);
  EXPECT_EQ(headers, 1);
  PdfSetX(70);
  PdfTextCell(40, 10, "next", 1, 1, "L");
  EXPECT_EQ(PdfPageNumber(), 2);
  EXPECT_EQ(headers, 2);
  EXPECT_EQ(footers, 1);
  const std::string file = Save("break.pdf");
  EXPECT_EQ(footers, 2);
  EXPECT_EQ(PdfPageNumber(), 2);

  // The new page restores what the page had before its header changed it.
  const std::string second = PageContent(file, 2);
  const auto header = second.find("(Header) Tj");
  const auto next = second.find("(next) Tj");
  ASSERT_NE(header, std::string::npos);
  ASSERT_NE(next, std::string::npos);
  const std::string after = second.substr(header, next - header);
  EXPECT_NE(after.find("0.57 w"), std::string::npos) << after;
  EXPECT_NE(after.find("BT /F2 10.00 Tf ET"), std::string::npos) << after;  // F1: the header's
  EXPECT_TRUE(second.starts_with("2 J\n0.57 w\nBT /F2 10.00 Tf ET\n0.784 g\n")) << second;
  // The cell kept its x on the new page.
  const auto shown = ShownTexts(second);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].text, "next");
  EXPECT_NEAR(shown[1].x, (70 + 1.00012) * kK, 0.01);
  ExpectQpdfPasses("break.pdf");
}

TEST_F(PageBreakTest, NoBreakWhenTurnedOff) {
  PdfAddPageDefault();
  PdfSetFont("Helvetica", "", 10);
  PdfSetPageBreak(0, 20);
  for (int i = 0; i < 40; ++i) PdfTextCell(40, 10, "row", 0, 1, "L");
  EXPECT_EQ(PdfPageNumber(), 1);
  PdfSetPageBreak(2, 20);  // only exactly 1 turns it on
  PdfTextCell(40, 10, "row", 0, 1, "L");
  EXPECT_EQ(PdfPageNumber(), 1);
  PdfSetPageBreakNoMargin(1);
  PdfSetY(0);
  for (int i = 0; i < 30; ++i) PdfTextCell(40, 10, "row", 0, 1, "L");
  EXPECT_EQ(PdfPageNumber(), 2);
  EXPECT_EQ(headers, 2);
  EXPECT_EQ(footers, 1);
}

}  // namespace
