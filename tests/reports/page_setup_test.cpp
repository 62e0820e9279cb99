// The page set-up values of each report kind, and keeping and restoring the
// user's own values in the settings store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "html_report.h"
#include "page_setup.h"
#include "report_input.h"
#include "settings_store.h"

namespace {

TEST(ReportPageSetupTest, ValuesByKind) {
  const std::string product = ReportProductLine();
  struct Case {
    HtmlReportKind kind;
    const char* loan;
    const char* lender;
    bool inFooter;
    PageSetupValues expected;
  } cases[] = {
      {HtmlReportKind::Schedule, " Cottage ", "Bank", true,
       {"Cottage : Amortization Schedule&bPrinted &d", "Bank&bPage &p of &P", "0.625", "0.625", "1.0", "0.75", "yes"}},
      {HtmlReportKind::Summary, "", "Bank", false,
       {"Amortization Summary Report&bPrinted &d", product + "&bPage &p of &P", "0.625", "0.625", "1.0", "0.75",
        "yes"}},
      {HtmlReportKind::Schedule, "  ", " ", true,
       {"Amortization Schedule&bPrinted &d", product + "&bPage &p of &P", "0.625", "0.625", "1.0", "0.75", "yes"}},
      {HtmlReportKind::Breakeven, "Cottage", "Bank", true,
       {"", "Bank&bPrinted &d", "1.25", "1.25", "1.0", "0.75", "yes"}},
      {HtmlReportKind::Other, "Cottage", "Bank", true,
       {"", "&w &bPage &p of &P", "0.625", "0.625", "1.0", "0.75", "yes"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportPageSetup(c.kind, c.loan, c.lender, c.inFooter), c.expected);
}

class BrowserPageSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each test in a process of its own, side by side.
    home = ::testing::TempDir() + "/page-setup-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    ForgetSavedPageSetup();
  }
  std::string home;
  const PageSetupValues report{"h&bPrinted &d", "f&bPage &p of &P", "0.625", "0.625", "1.0", "0.75", "yes"};
};

TEST_F(BrowserPageSetupTest, UsersValuesComeBackAfterEachPreview) {
  const PageSetupValues user{"mine", "my footer", "0.3", "0.4", "0.5", "0.6", "no"};
  SetBrowserPageSetup(1, user);  // stands for the user's own values: none were kept yet
  ForgetSavedPageSetup();
  SetBrowserPageSetup(1, report);
  EXPECT_EQ(ReadPageSetup(), report);
  SetBrowserPageSetup(0);
  EXPECT_EQ(ReadPageSetup(), user);
  // A second preview in the same run reads nothing: a change made meanwhile is lost.
  RegWriteString(RegistryRoot::CurrentUser, "Software\\Vantorel\\ReportBrowser\\PageSetup", "margin_top", "2.0");
  SetBrowserPageSetup(1, report);
  SetBrowserPageSetup(0);
  EXPECT_EQ(ReadPageSetup(), user);
}

TEST_F(BrowserPageSetupTest, LongValuesComeBackWhole) {
  // A header naming a long loan, of the user's own or a report's, is past the
  // 255 characters an ordinary stored text is read to.
  const std::string longName(300, 'n');
  const PageSetupValues user{longName + "&bmine", "my footer " + longName, "0.3", "0.4", "0.5", "0.6", "no"};
  const PageSetupValues longReport = ReportPageSetup(HtmlReportKind::Schedule, longName, longName, true);
  SetBrowserPageSetup(1, user);
  ForgetSavedPageSetup();
  SetBrowserPageSetup(1, longReport);
  EXPECT_EQ(ReadPageSetup(), longReport);
  SetBrowserPageSetup(0);
  EXPECT_EQ(ReadPageSetup(), user);
}

TEST_F(BrowserPageSetupTest, UserWithoutValuesGetsEmptyOnes) {
  SetBrowserPageSetup(1, report);
  SetBrowserPageSetup(0);
  EXPECT_EQ(ReadPageSetup(), PageSetupValues{});
  std::ifstream store(SettingsFilePath());
  const std::string text((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  for (const char* name : {"header=", "margin_top=", "Print_Background="}) EXPECT_NE(text.find(name), std::string::npos);
}

}  // namespace
