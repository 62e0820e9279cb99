// The report preview on the real widgets offscreen: it opens with the report,
// recomposes on style, shading, escrow and font, keeps the loan as it is,
// deletes its temporary file and restores the user's page set-up.
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "gadget_registry.h"
#include "menu_command_env.h"
#include "page_setup.h"
#include "preview_window.h"
#include "settings_store.h"

namespace {

class PreviewWindowTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    // The page set-up lives in the per-user settings store; other test programs
    // that open the preview run at the same time, so this one keeps its own.
    std::filesystem::create_directories(settings_);
    ::setenv("XDG_CONFIG_HOME", settings_.c_str(), 1);
    ForgetSavedPageSetup();
    PrefUseColor = 1;
    PrefRowColor = 0;
    shell_->form.SetText(GadgetLoanName, "Cottage & Co");
    shell_->form.SetText(GadgetFirstPaymentDate, "06/20/2013");
    for (const char* date : {"06/20/2013", "07/20/2013"})
      shell_->form.AppendListRow(GadgetScheduleGrid, {"", date, "7.2500", "923.57", "725.00", "73.57", "125.00",
                                                      "0.00", "119,926.43"});
  }
  void TearDown() override {
    std::filesystem::remove_all(settings_);
    MenuCommandTest::TearDown();
  }
  const std::string settings_ =
      (std::filesystem::temp_directory_path() / ("preview-settings-" + std::to_string(::getpid()))).string();
  std::string Report() const {
    std::ifstream in(File("~pprept.html"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Runs the preview of `param`; `inside` acts on the open window, then it closes.
  void Preview(const std::string& param, const std::function<void()>& inside) {
    bench->session.FormParam = param;
    QTimer::singleShot(0, [&] {
      inside();
      if (QWidget* window = WindowWidget(WindowReportPreview)) window->close();
    });
    PreviewWindow(*bench);
  }
  QComboBox* Styles() { return qobject_cast<QComboBox*>(GadgetWidget(GadgetPreviewStyle)); }
  QCheckBox* Box(int id) { return qobject_cast<QCheckBox*>(GadgetWidget(id)); }
};

TEST_F(PreviewWindowTest, OpensWithTheReportAndRecomposesOnEachControl) {
  std::string first, plain, unshaded;
  bool escrowEnabled = true;
  Preview("0~Amortization Schedule", [&] {
    first = Report();
    escrowEnabled = Box(GadgetPreviewHideEscrow)->isEnabled();
    Styles()->setCurrentIndex(1);
    plain = Report();
    Styles()->setCurrentIndex(0);
    Box(GadgetPreviewShading)->click();
    unshaded = Report();
    QWidget* window = WindowWidget(WindowReportPreview);
    ASSERT_NE(window, nullptr);
    window->grab().save(QString::fromStdString(File("preview.png")));
  });
  EXPECT_NE(first.find("<b>Cottage &amp; Co</b>"), std::string::npos);
  EXPECT_NE(first.find("cellpadding='1' bgcolor='#FFFFFF'><THEAD>"), std::string::npos);
  EXPECT_NE(plain.find("cellpadding='1' bgcolor='#000000'><THEAD>"), std::string::npos);
  EXPECT_NE(first.find("bgcolor='#D6DFF7'"), std::string::npos);
  EXPECT_EQ(unshaded.find("bgcolor='#D6DFF7'"), std::string::npos);
  // Insurance amounts in the schedule: the escrow columns cannot be hidden.
  EXPECT_FALSE(escrowEnabled);
  EXPECT_FALSE(std::filesystem::exists(File("~pprept.html")));
  EXPECT_EQ(shell_->form.ListRowCount(GadgetScheduleGrid), 2);
  EXPECT_EQ(shell_->form.Text(GadgetLoanName), "Cottage & Co");
  EXPECT_FALSE(bench->session.DataModified);
}

TEST_F(PreviewWindowTest, PageSetupIsTheReportsWhileOpenAndTheUsersAfter) {
  const PageSetupValues user{"my header", "my footer", "0.5", "0.5", "0.4", "0.4", "no"};
  for (int i = 0; i < 7; ++i)
    RegWriteString(RegistryRoot::CurrentUser, i == 6 ? kBrowserMainKey : kPageSetupKey,
                   std::array{"header", "footer", "margin_left", "margin_right", "margin_top", "margin_bottom",
                              "Print_Background"}[i],
                   user[i]);
  PageSetupValues during;
  Preview("0~Amortization Schedule", [&] { during = ReadPageSetup(); });
  EXPECT_EQ(during[0], "Cottage & Co : Amortization Schedule&bPrinted &d");
  EXPECT_EQ(during[2], "0.625");
  EXPECT_EQ(ReadPageSetup(), user);
  // The second preview reads nothing: the values kept at the first come back.
  RegWriteString(RegistryRoot::CurrentUser, kPageSetupKey, "header", "changed meanwhile");
  Preview("99~Refinancing Breakeven Report~", [&] { during = ReadPageSetup(); });
  EXPECT_EQ(during[0], "");
  EXPECT_EQ(during[2], "1.25");
  EXPECT_EQ(ReadPageSetup(), user);
}

TEST_F(PreviewWindowTest, SummaryAndBreakevenLockTheirControls) {
  bool styleEnabled = true, shadingEnabled = true, shadingTicked = false, escrowEnabled = true;
  Preview("1~Amortization Summary Report", [&] {
    styleEnabled = Styles()->isEnabled();
    shadingEnabled = Box(GadgetPreviewShading)->isEnabled();
    EXPECT_NE(Report().find("S  u  m  m  a  r  y"), std::string::npos);
  });
  EXPECT_FALSE(styleEnabled);
  EXPECT_FALSE(shadingEnabled);
  Preview("99~Refinancing Breakeven Report~Ann", [&] {
    shadingTicked = Box(GadgetPreviewShading)->isChecked();
    escrowEnabled = Box(GadgetPreviewHideEscrow)->isEnabled();
    EXPECT_NE(Report().find("Refinancing Breakeven Calculation for Ann"), std::string::npos);
  });
  EXPECT_TRUE(shadingTicked);
  EXPECT_FALSE(escrowEnabled);
}

}  // namespace
