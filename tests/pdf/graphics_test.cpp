#include "pdf_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pdf.h"

using namespace pdftest;

namespace {

class GraphicsTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    PdfCreate("P", "mm", "");
  }
  // Page 1's content after "2 J" and the line width.
  std::string Body() { return PageContent(Save(), 1).substr(std::string("2 J\n0.57 w\n").size()); }
};

TEST_F(GraphicsTest, OperationsWriteTheirOperators) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    const char* line;
  };
  const Case cases[] = {
      {"black fill is grey", [] { PdfSetFillRgb(0, 0, 0); }, "0.000 g\n"},
      {"rgb fill", [] { PdfSetFillRgb(214, 223, 247); }, "0.839 0.875 0.969 rg\n"},
      {"fill grey", [] { PdfSetFillGray(200); }, "0.784 g\n"},
      {"draw grey", [] { PdfSetDrawGray(255); }, "1.000 G\n"},
      {"text grey is not written", [] { PdfSetTextGray(100); }, ""},
      {"line width", [] { PdfSetLineWidth(0.5f); }, "1.42 w\n"},
      {"line", [] { PdfLine(10, 10, 200, 10); }, "28.35 813.54 m 566.93 813.54 l S\n"},
      {"dash", [] { PdfSetDash(4, 3); }, "[11.339 8.504] 0 d\n"},
      {"no gap is solid", [] { PdfSetDash(4, 0); }, "[] 0 d\n"},
      {"no dash is solid", [] { PdfSetDash(0, 3); }, "[] 0 d\n"},
  };
  for (const Case& c : cases) {
    PdfCreate("P", "mm", "");
    PdfAddPageDefault();
    c.operation();
    EXPECT_EQ(Body(), c.line) << c.name;
  }
}

TEST_F(GraphicsTest, TextInItsOwnColourOnceFillAndTextDiffer) {
  PdfAddPageDefault();
  PdfSetFont("Arial", "", 10);
  PdfTextCell(20, 5, "plain", 0, 0, "L");
  PdfSetFillGray(200);
  PdfSetTextGray(0);
  PdfTextCellFilled(20, 5, "grey", 1, 0, "L", 1);
  PdfSetFillGray(50);
  PdfSetTextGray(50);  // equal again: the wrapping stays on
  PdfTextCell(20, 5, "same", 0, 0, "L");
  const auto lines = Lines(Body());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[1].starts_with("BT ")) << lines[1];
  EXPECT_EQ(lines[2], "0.784 g");
  EXPECT_NE(lines[3].find(" re B q 0.000 g BT "), std::string::npos) << lines[3];
  EXPECT_TRUE(lines[3].ends_with("(grey) Tj ET Q")) << lines[3];
  EXPECT_TRUE(lines[5].starts_with("q 0.196 g BT ")) << lines[5];
}

TEST_F(GraphicsTest, StateBeforeTheFirstPageIsOnlyStored) {
  PdfSetLineWidth(1);
  PdfSetDrawGray(128);
  PdfSetFillRgb(214, 223, 247);
  PdfSetDash(2, 2);  // dash patterns do not outlive a page
  PdfAddPageDefault();
  const std::string file = Save("state.pdf");
  EXPECT_EQ(PageContent(file, 1), "2 J\n2.83 w\n0.502 G\n0.839 0.875 0.969 rg\n");
  EXPECT_EQ(file.find("] 0 d"), std::string::npos);
  ExpectQpdfPasses("state.pdf");
}

TEST_F(GraphicsTest, ColoursAndLineWidthCarryOverToTheNextPage) {
  PdfAddPageDefault();
  PdfSetLineWidth(0.1f);
  PdfSetDrawGray(0);
  PdfSetFillRgb(226, 255, 226);
  PdfSetDash(4, 3);
  PdfAddPageDefault();
  // Black set by hand differs from the initial "0 G", so it is written again.
  EXPECT_EQ(PageContent(Save(), 2), "2 J\n0.28 w\n0.000 G\n0.886 1.000 0.886 rg\n");
}

}  // namespace
