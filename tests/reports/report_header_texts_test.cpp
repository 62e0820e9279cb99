// The header texts of the HTML reports from the header-text file the report
// tab chooses: which file is read, and the rows composed from its lines.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "html_parts.h"
#include "html_report.h"
#include "ids.h"
#include "report_input.h"
#include "report_input_fill.h"

namespace {

class ReportHeaderTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder.File("Data")); }
  ReportInput Fill() {
    return FillReportInput(t.form, t.engine.state, t.session, folder.Path());
  }
  // The header table of the report's title block.
  std::string HeaderTable() {
    std::string out;
    HtmlTitleAndHeader(out, Fill(), HtmlLook{}, false);
    const size_t from = out.find("</table>") + 8;
    return out.substr(from, out.rfind("</table>") + 8 - from);
  }
  TestBench t;
  ScratchFolder folder;
};

TEST_F(ReportHeaderTextsTest, TheChosenFileIsReadAndAbsentOnesAreNot) {
  WriteBytes(folder.File("Data/Hdrdefault.hdr"), "h1=Lender~Arial~12~1~0~0~1\r\n");
  WriteBytes(folder.File("Data/~tmpHdr.hdr"), "h1=Loan's own~Arial~10~0~0~0~1\r\n");
  struct Case {
    int defaultHeader, customHeader;
    bool read;
    std::string first;
  } cases[] = {{0, 0, false, ""}, {1, 0, true, "h1=Lender~Arial~12~1~0~0~1"}, {0, 1, true, "h1=Loan's own~Arial~10~0~0~0~1"}};
  for (const Case& c : cases) {
    t.form.SetState(GadgetDefaultHeader, c.defaultHeader);
    t.form.SetState(GadgetCustomHeader, c.customHeader);
    const ReportInput input = Fill();
    EXPECT_EQ(input.options.headerFileRead, c.read) << c.first;
    EXPECT_EQ(input.options.headerLines.empty() ? "" : input.options.headerLines[0], c.first);
  }
  std::filesystem::remove(folder.File("Data/Hdrdefault.hdr"));
  t.form.SetState(GadgetDefaultHeader, 1);
  EXPECT_FALSE(Fill().options.headerFileRead);
}

TEST_F(ReportHeaderTextsTest, RowsFollowTheLinesFontsAndStyles) {
  t.form.SetState(GadgetDefaultHeader, 1);
  WriteBytes(folder.File("Data/Hdrdefault.hdr"),
             "h1=  First Bank & Trust ~Courier New~12~1~1~0~0\r\n"
             "h2=~Arial~11~0~0~0~1\r\n"
             "h3=Caf\xE9 <loans>~~9~0~0~1~2\r\n"
             "h4=Last~Times New Roman~10\r\n");
  EXPECT_EQ(HeaderTable(),
            "<table width='100%' border='0' cellspacing='0' cellpadding='0' bgcolor='#FFFFFF'><tr><td width=100% "
            "align='center'>&nbsp;</td></tr><tr><td width=100% align='center' style='font-family: Courier New; "
            "font-size: 12pt;'><b><i>First Bank &amp; Trust</b></i></td></tr><tr><td width=100% align='center' "
            "style='font-family: Arial; font-size: 9pt;'><u>Caf\xC3\xA9 &lt;loans&gt;</u></td></tr><tr><td "
            "width=100% align='center' style='font-family: Times New Roman; font-size: 10pt;'>Last</td></tr>"
            "</table>");
}

// A received loan file carries its own header lines: only the three faces and
// 8 to 12 points reach the style attribute; anything else takes Arial 11.
TEST_F(ReportHeaderTextsTest, OnlyKnownFontsAndSizesReachTheStyle) {
  t.form.SetState(GadgetCustomHeader, 1);
  const struct {
    const char* font;
    const char* size;
    const char* style;
  } cases[] = {
      {"Arial; color:#FFFFFF; background-image:url(http://example.invalid/x)", "10",
       "font-family: Arial; font-size: 10pt;"},
      {"Times New Roman", "11pt; display:none", "font-family: Times New Roman; font-size: 11pt;"},
      {"Courier New", "8", "font-family: Courier New; font-size: 8pt;"},
      {" Courier New ", " 12 ", "font-family: Courier New; font-size: 12pt;"},
      {"Comic Sans", "7", "font-family: Arial; font-size: 11pt;"},
      {"arial", "13", "font-family: Arial; font-size: 11pt;"},
      {"Times New Roman'><script>", "450", "font-family: Arial; font-size: 11pt;"},
      {"", "09", "font-family: Arial; font-size: 11pt;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " / " + c.size);
    WriteBytes(folder.File("Data/~tmpHdr.hdr"),
               std::string("h1=Lender~") + c.font + "~" + c.size + "~0~0~0~1\r\n");
    EXPECT_EQ(HeaderTable(),
              "<table width='100%' border='0' cellspacing='0' cellpadding='0' bgcolor='#FFFFFF'><tr><td "
              "width=100% align='center'>&nbsp;</td></tr><tr><td width=100% align='center' style='" +
                  std::string(c.style) + "'>Lender</td></tr></table>");
  }
}

}  // namespace
