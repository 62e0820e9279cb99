// The HTML reports from a plain input: the document's head, the bodies of the
// three reports byte for byte, escaping, shading, totals rows and notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "date_text.h"
#include "html_look.h"
#include "html_report.h"
#include "html_text.h"
#include "locale_settings.h"
#include "report_input.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"

using namespace reporttest;

namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(TEST_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class HtmlReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    input.loan.name = "Cottage loan";
    input.loan.amount = "1,000.00";
    input.loan.rate = "6.0000";
    input.loan.contractDate = DateToText(Day(2023, 12, 1), UserDateMask);
    input.loan.firstPaymentDate = DateToText(Day(2024, 11, 1), UserDateMask);
    input.loan.termYears = "1";
    input.loan.termMonths = "0";
    input.rows = MonthlyRows(Day(2024, 11, 1), 4);
  }
  std::string Compose(HtmlReportKind kind, const std::string& title = "Amortization Schedule") {
    return ComposeReportHtml(kind, title, look, input, breakeven).html;
  }
  ReportInput input;
  HtmlLook look;
  BreakevenTexts breakeven;
};

TEST(HtmlTextTest, PointsRoundHalvesToEvenAndEscapingKeepsTextAsWritten) {
  EXPECT_EQ(HtmlPoints(10.5), 10);
  EXPECT_EQ(HtmlPoints(11.5), 12);
  EXPECT_EQ(HtmlPoints(7.0), 7);
  EXPECT_EQ(HtmlEscape("Smith & Sons <Trust> \"a\" 'b'"),
            "Smith &amp; Sons &lt;Trust&gt; &quot;a&quot; &#39;b&#39;");
}

TEST_F(HtmlReportTest, StyleSheetFollowsTheReportFontAndTheKind) {
  struct Case {
    double size;
    HtmlReportKind kind;
    bool shading;
    int rowColour;
    const char* th;
    const char* td;
    const char* heading;
    const char* border;
  } cases[] = {
      {11, HtmlReportKind::Schedule, false, 0, "font-size : 10pt;", "font-size : 11pt;", "#DDDDDD", "E0E0E0"},
      {8, HtmlReportKind::Summary, true, 1, "font-size : 7pt;", "font-size : 8pt;", "#FFFFFF", "E2FFE2"},
      {12.5, HtmlReportKind::Breakeven, true, 0, "font-size : 12pt;", "font-size : 12pt;", "#DDDDDD", "D6DFF7"},
  };
  for (const Case& c : cases) {
    look.fontSize = c.size;
    look.shading = c.shading;
    look.rowColour = c.rowColour;
    const std::string html = Compose(c.kind);
    const std::size_t td = html.find("TD {");
    EXPECT_NE(html.find(c.th), std::string::npos) << c.size;
    EXPECT_LT(html.find(c.th), td) << c.size;
    EXPECT_NE(html.find(c.td, td), std::string::npos) << c.size;
    EXPECT_NE(html.find(std::string("background-color : ") + c.heading + ";}"), std::string::npos);
    EXPECT_NE(html.find(std::string("border-bottom : thin solid #") + c.border + ";}"), std::string::npos);
  }
}

// A report font from a hand-edited preferences file or any font dialog: the
// style sheet and the spans take a font name and a size a page can print.
TEST_F(HtmlReportTest, ReportFontReachesTheDocumentOnlyAsAFontNameAndASize) {
  struct Case {
    const char* face;
    double size;
    const char* family;
    int th, td;
  } cases[] = {
      {"Arial; color:#FFFFFF; background-image:url(x)", 11, "Arial", 10, 11},
      {"Arial;} TD, TH, span, b {display:none} x {", 11, "Arial", 10, 11},
      {"Tahoma' onload='x", 10, "Arial", 9, 10},
      {"", 10, "Arial", 9, 10},
      {" Times New Roman ", 10, "Times New Roman", 9, 10},
      {"Segoe UI-Light_2.0", 12, "Segoe UI-Light_2.0", 11, 12},
      {"Arial", 1e23, "Arial", 428, 429},
      {"Arial", 600, "Arial", 428, 429},
      {"Arial", 5, "Arial", 7, 8},
      {"Arial", -1e300, "Arial", 7, 8},
      {"Arial", std::nan(""), "Arial", 7, 8},
  };
  input.rows[2][ColRate] = "7.000";  // the summary's rate changes carry the font too
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size));
    look.fontName = c.face;
    look.fontSize = c.size;
    const std::string sheet = std::string("<style type='text/css' media='print,screen'> TH {font-family : ") + c.family +
                              "; font-size : " + std::to_string(c.th) +
                              "pt; font-style : italic; font-weight : bold; background-color : #DDDDDD;} "
                              "TD {font-family : " + c.family + "; font-size : " + std::to_string(c.td) +
                              "pt; font-weight: normal;} ";
    EXPECT_NE(Compose(HtmlReportKind::Schedule).find(sheet), std::string::npos);
    for (const HtmlReportKind kind : {HtmlReportKind::Summary, HtmlReportKind::Breakeven}) {
      const std::string html = Compose(kind);
      EXPECT_NE(html.find(std::string("font-family : ") + c.family + ";"), std::string::npos);
      for (const char* foreign : {"color:#FFFFFF", "url(", "display:none", "onload", "-2147483648"})
        EXPECT_EQ(html.find(foreign), std::string::npos) << foreign;
      // The summary's rate changes and the breakeven title set the font themselves.
      const std::string span = kind == HtmlReportKind::Summary
                                   ? std::string("font-family : ") + c.family + "; font-size: " + std::to_string(c.td)
                                   : std::string("font-family: ") + c.family + "; font-size: " +
                                         std::to_string(std::max(12, c.td + 1));
      EXPECT_NE(html.find("<span style='" + span + "pt;'>"), std::string::npos) << span;
    }
  }
}

TEST_F(HtmlReportTest, EmptyScheduleGivesTheNoDataTableAndAnUnknownKindNoBody) {
  input.rows.clear();
  const std::string head =
      "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'><html><head><title>Vantorel : "
      "Amortization Schedule</title><style type='text/css' media='print,screen'> TH {font-family : Arial; "
      "font-size : 9pt; font-style : italic; font-weight : bold; background-color : #DDDDDD;} TD {font-family : "
      "Arial; font-size : 10pt; font-weight: normal;} TH + TH:defined {padding-left : 5.1pt;} TD + TD:defined "
      "{padding-left : 5.6pt;} TD.sumryHdr {border-bottom : thin solid #E0E0E0;} thead {display:table-header-group;} "
      "tbody {display:table-row-group;}</style></head><body bgcolor='#FFFFFF' "
      "topmargin=4 leftmargin=4 rightmargin=4 bottommargin=4 oncontextmenu='return false;'>";
  look.tableBg = "bgcolor='#000000'";
  EXPECT_EQ(Compose(HtmlReportKind::Schedule),
            head + "<table width='100%' border='0' cellspacing='1' cellpadding='1' bgcolor='#000000'><tr "
                   "valign='top'><td align='center' bgcolor='#FFFFFF' style='font-size: 14pt;'>(no Data currently "
                   "displayed in the Amortization data grid)</td></tr></table></div></BODY></HTML>");
  EXPECT_EQ(Compose(HtmlReportKind::Other), head + "</div></BODY></HTML>");
}

TEST_F(HtmlReportTest, UserTextsAreShownNotObeyed) {
  input.loan.name = "Smith & Sons <Trust>";
  input.options.commentsOnSchedule = true;
  input.options.comments[1] = {"<script>alert(1)</script>", "1"};
  input.options.headerFileRead = true;
  input.options.headerLines = {"h1=Bank <b>One</b>~Arial~12~1~0~0~1"};
  const std::string html = Compose(HtmlReportKind::Schedule);
  EXPECT_NE(html.find("<b>Smith &amp; Sons &lt;Trust&gt;</b>"), std::string::npos);
  EXPECT_NE(html.find("<br><b>&lt;script&gt;alert(1)&lt;/script&gt;</b>"), std::string::npos);
  EXPECT_NE(html.find("<b>Bank &lt;b&gt;One&lt;/b&gt;</b>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  breakeven.name = " A&B ";
  EXPECT_NE(Compose(HtmlReportKind::Breakeven).find("Refinancing Breakeven Calculation for A&amp;B</b>"),
            std::string::npos);
}

TEST_F(HtmlReportTest, ScheduleTotalsRowsByYearAndExactTotals) {
  input.options.annualTotals = true;
  input.options.paymentNumbers = true;
  input.rows[1][ColPayment] = "100.01";
  look.rowBg = "bgcolor='#D6DFF7'";
  const std::string html = Compose(HtmlReportKind::Schedule);
  EXPECT_NE(html.find("<td align='right'> </td><td align='right'><b><i>2024 totals:</i></b></td><td "
                      "align='right'><b><i>200.01</i></b></td><td align='right'><b><i>20.02</i></b></td>"),
            std::string::npos);
  EXPECT_NE(html.find("<b><i>2025 totals:</i></b></td><td align='right'><b><i>200.00</i></b></td>"),
            std::string::npos);
  EXPECT_NE(html.find("<td align='center'><b>TOTALS</b></td><td><b>400.01</b></td><td><b>40.04</b></td><td><b>"
                      "359.96</b></td><td><b>0.00</b></td><td><b>0.00</b></td><td><b> </b></td></tr>"),
            std::string::npos);
  // The 2024 totals close after the December payment, before January's.
  EXPECT_LT(html.find("2024 totals:"), html.find(input.rows[2][ColDate]));
  EXPECT_GT(html.find("2024 totals:"), html.find(input.rows[1][ColDate]));
}

TEST_F(HtmlReportTest, FiscalLabelsAndHiddenEscrowColumns) {
  input.options.annualTotals = input.options.fiscalYear = true;
  input.options.fiscalMonth = 12;
  input.options.fiscalDay = 1;
  look.hideEscrow = true;
  const std::string schedule = Compose(HtmlReportKind::Schedule);
  EXPECT_NE(schedule.find("<b><i>FYE totals:</i></b>"), std::string::npos);
  EXPECT_EQ(schedule.find("Ins/Taxes"), std::string::npos);
  EXPECT_NE(schedule.find("<th width=18% align='right'>Due Date</th>"), std::string::npos);
  // November and December up to the year-end of 1 December; three amounts
  // and the empty balance cell after the label.
  EXPECT_NE(schedule.find("FYE totals:</i></b></td><td align='right'><b><i>200.00</i></b></td><td align='right'>"
                          "<b><i>20.02</i></b></td><td align='right'><b><i>179.98</i></b></td><td align='right'> "
                          "</td></tr>"),
            std::string::npos);
  const std::string summary = Compose(HtmlReportKind::Summary, "Amortization Summary Report");
  EXPECT_NE(summary.find("<td align='right'>Totals for<br>FYE 2023:</td>"), std::string::npos);
  EXPECT_NE(summary.find("<td align='right'>Totals for<br>FYE 2024:</td>"), std::string::npos);
  EXPECT_EQ(summary.find("Insur/"), std::string::npos);
}

TEST_F(HtmlReportTest, NotesAndCommentsCloseTheSchedule) {
  input.rows.back()[ColBalance] = "12.50";
  input.rows.back()[ColNoIntPaid] = "3.25";
  input.options.commentsOnSchedule = true;
  input.options.comments[0] = {"First", ""};
  input.options.comments[2] = {"Third", "1"};
  const std::string html = Compose(HtmlReportKind::Schedule);
  EXPECT_NE(html.find("<tr><td width=100% align='left' style='font-size: 8pt;'>Legend:  [+] = Unpaid accrued "
                      "interest due has been carried forward to the next payment</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<td>[+]  10.01</td>"), std::string::npos);
  EXPECT_NE(html.find("Note: Principal balance remaining at end of term = $12.50</td></tr><tr><td width=100% "
                      "align='center' style='font-size: 10pt;'>Note: Accrued Interest due but still unpaid = $3.25"),
            std::string::npos);
  EXPECT_NE(html.find("<b>*** ADDITIONAL INFORMATION ***</b><br>First<br><b>Third</b></td></tr></table>"),
            std::string::npos);
}

// Fixed loans written as the files hold them (Windows-1252), against golden documents.
TEST_F(HtmlReportTest, GoldenDocuments) {
  input.options.annualTotals = true;
  input.options.paymentNumbers = true;
  input.loan.name = "Cottage loan é";
  input.rows[2][ColRate] = "6.500";
  input.rows[3][ColEscrow] = "25.00";
  input.rows.back()[ColBalance] = "0.00";
  input.options.commentsOnSummary = input.options.commentsOnSchedule = true;
  input.options.comments[3] = {"Paid by standing order", "0"};
  look.shading = true;
  look.rowBg = "bgcolor='#D6DFF7'";
  const std::string path = ::testing::TempDir() + "/golden.html";
  const auto written = [&](const std::string& html) {
    EXPECT_TRUE(WriteReportHtml(path, html).ok());
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  EXPECT_EQ(written(Compose(HtmlReportKind::Schedule)), Golden("schedule.html"));
  look.shading = false;
  look.rowBg = "bgcolor='#FFFFFF'";
  EXPECT_EQ(written(Compose(HtmlReportKind::Summary, "Amortization Summary Report")), Golden("summary.html"));
  breakeven = {"Ann Lee", "STEP 1 - Enter your actual/estimated refinancing closing costs:",
               "STEP 2 - Compute your monthly savings:",
               {"Loan fees and points:", "Credit reports:", "Title searches:", "Appraisal fees:", "Other:",
                "Current monthly payment:", "Estimated monthly payment after refinancing:"},
               {"1,500.00", "50.00", "0.00", "300.00", "0.00", "1,250.00", "1,100.00"},
               "1,850.00", "150.00", "12.33"};
  EXPECT_EQ(written(Compose(HtmlReportKind::Breakeven, "Refinancing Breakeven Report")), Golden("breakeven.html"));
}

TEST(HtmlLookTest, ShadingRuleByStyleAndTick) {
  struct Case {
    int style;
    bool ticked;
    const char* table;
    const char* row;
    bool enabled;
    const char* caption;
  } cases[] = {
      {0, true, "bgcolor='#FFFFFF'", "bgcolor='#E2FFE2'", true, kShadingCaption},
      {0, false, "bgcolor='#FFFFFF'", "bgcolor='#FFFFFF'", true, kShadingCaption},
      {1, true, "bgcolor='#000000'", "bgcolor='#FFFFFF'", false, kShadingCaption},
      {2, true, "bgcolor='#000000'", "bgcolor='#E2FFE2'", true, kColourCaption},
      {2, false, "bgcolor='#000000'", "bgcolor='#E0E0E0'", true, kColourCaption},
  };
  for (const Case& c : cases) {
    HtmlLook look;
    look.rowColour = 1;
    look.shading = c.ticked;
    const ShadingBox box = ApplyShadingRule(look, c.style);
    EXPECT_EQ(look.tableBg, c.table) << c.style << c.ticked;
    EXPECT_EQ(look.rowBg, c.row) << c.style << c.ticked;
    EXPECT_EQ(box.enabled, c.enabled);
    EXPECT_EQ(box.caption, c.caption);
  }
}

// The opening composition's summary heading rule follows the shading box as
// the preferences leave it, before the report unticks it for the summary or a
// plain-grid schedule.
TEST_F(HtmlReportTest, OpeningHeadingRuleFollowsTheShadingPreference) {
  struct Case {
    HtmlReportKind kind;
    ReportStyle loanStyle;
    int prefStyle;
    bool useColour;
    int rowColour;
    const char* border;
  } cases[] = {
      // Factory preferences: columnar, shaded light blue.
      {HtmlReportKind::Summary, ReportStyle::Columnar, 0, true, 0, "D6DFF7"},
      {HtmlReportKind::Schedule, ReportStyle::PlainGrid, 0, true, 0, "D6DFF7"},
      {HtmlReportKind::Schedule, ReportStyle::FancyGrid, 0, true, 0, "D6DFF7"},
      {HtmlReportKind::Summary, ReportStyle::Columnar, 2, true, 1, "E2FFE2"},
      {HtmlReportKind::Summary, ReportStyle::Columnar, 0, false, 0, "E0E0E0"},
      // A plain-grid preference leaves the box unticked, whatever the colour.
      {HtmlReportKind::Summary, ReportStyle::Columnar, 1, true, 0, "E0E0E0"},
      {HtmlReportKind::Schedule, ReportStyle::Columnar, 1, true, 0, "E0E0E0"},
      // The breakeven report ticks the box only after the rule is written.
      {HtmlReportKind::Breakeven, ReportStyle::Columnar, 0, false, 0, "E0E0E0"},
  };
  for (const Case& c : cases) {
    input.options.style = c.loanStyle;
    input.prefs.reportStyle = c.prefStyle;
    input.prefs.useColour = c.useColour;
    input.prefs.rowColour = c.rowColour;
    int style = -1;
    look = OpeningLook(c.kind, input, style);
    EXPECT_NE(Compose(c.kind).find(std::string("TD.sumryHdr {border-bottom : thin solid #") + c.border + ";}"),
              std::string::npos)
        << static_cast<int>(c.kind) << " loan style " << static_cast<int>(c.loanStyle) << " preference "
        << c.prefStyle << (c.useColour ? " shaded" : "");
  }
}

TEST(HtmlLookTest, OpeningLookTakesTheLoansStyleForTheScheduleOnly) {
  ReportInput in;
  in.prefs.useColour = true;
  in.prefs.reportWeight = "Bold";
  in.options.style = ReportStyle::PlainGrid;
  int style = -1;
  HtmlLook look = OpeningLook(HtmlReportKind::Schedule, in, style);
  EXPECT_EQ(style, 1);
  EXPECT_FALSE(look.shading);
  EXPECT_EQ(look.tableBg, "bgcolor='#000000'");
  EXPECT_EQ(look.fontWeight, "bold");
  look = OpeningLook(HtmlReportKind::Summary, in, style);
  EXPECT_EQ(style, 0);
  EXPECT_FALSE(look.shading);
  look = OpeningLook(HtmlReportKind::Breakeven, in, style);
  EXPECT_TRUE(look.shading);
}

}  // namespace
