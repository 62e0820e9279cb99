// The preview's hide-escrow box after composing: locked while the insurance/
// taxes or the "Other" column holds money, free when both are empty.
#include <gtest/gtest.h>

#include <string>

#include "html_look.h"
#include "html_report.h"
#include "locale_settings.h"
#include "report_input.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"

using namespace reporttest;

namespace {

TEST(HtmlEscrowBox, IsLockedWhileEitherEscrowColumnHoldsMoney) {
  LocaleSetup(DotLocale());
  struct Case {
    const char* name;
    const char* escrow;
    const char* other;
    bool locked;
  };
  for (const Case& c : {Case{"insurance/taxes only", "12.50", "0.00", true},
                        Case{"other only", "0.00", "7.25", true}, Case{"both", "12.50", "7.25", true},
                        Case{"neither", "0.00", "0.00", false}}) {
    for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary}) {
      SCOPED_TRACE(std::string(c.name) + (kind == HtmlReportKind::Summary ? ", summary" : ", schedule"));
      ReportInput input;
      input.rows = MonthlyRows(Day(2024, 11, 1), 4);
      // One row of the four holds the amount, as an escrow begun late does.
      input.rows[2][ColEscrow] = c.escrow;
      input.rows[2][ColOther] = c.other;
      const HtmlComposeResult result = ComposeReportHtml(kind, "Report", HtmlLook{}, input, BreakevenTexts{});
      EXPECT_TRUE(result.wroteTable);
      EXPECT_EQ(result.escrowHasMoney, c.locked);
    }
  }
}

}  // namespace
