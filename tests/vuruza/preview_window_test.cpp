// The report preview on the real widgets offscreen: it opens with the report,
// recomposes on style, shading, escrow and font, keeps the loan and its report
// options as they are, deletes its temporary file, restores the user's page
// set-up and keeps its place when asked.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "gadget_registry.h"
#include "main_window.h"
#include "menu_command_env.h"
#include "page_setup.h"
#include "preview_pictures.h"
#include "preview_placement.h"
#include "preview_window.h"
#include "settings_store.h"
#include "shown_whole.h"
#include "window_placement.h"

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
  int scrolled = -1, scrollRange = 0;
  Preview("99~Refinancing Breakeven Report~Ann", [&] {
    // Longer than the view, it opens at its top.
    auto* view = qobject_cast<QTextBrowser*>(GadgetWidget(GadgetPreviewBrowser));
    scrolled = view->verticalScrollBar()->value();
    scrollRange = view->verticalScrollBar()->maximum();
    shadingTicked = Box(GadgetPreviewShading)->isChecked();
    escrowEnabled = Box(GadgetPreviewHideEscrow)->isEnabled();
    EXPECT_NE(Report().find("Refinancing Breakeven Calculation for Ann"), std::string::npos);
  });
  EXPECT_TRUE(shadingTicked);
  EXPECT_FALSE(escrowEnabled);
  EXPECT_GT(scrollRange, 0);
  EXPECT_EQ(scrolled, 0);
}

TEST_F(PreviewWindowTest, ToolbarShowsItsPicturesCaptionsAndTips) {
  const QImage strip = PreviewButtonStrip();
  ASSERT_EQ(strip.size(), QSize(112, 16));
  // Places 1 and 2 are empty, 3 to 7 hold a picture on a transparent ground.
  for (int picture = 1; picture <= 7; ++picture) {
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) opaque += qAlpha(strip.pixel((picture - 1) * 16 + x, y)) > 0;
    EXPECT_EQ(opaque > 0, picture >= 3) << "picture " << picture;
    EXPECT_LT(opaque, 256) << "picture " << picture;
  }
  std::vector<std::array<std::string, 2>> shown;
  bool pictured = true;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    for (QAction* action : window->findChild<QToolBar*>()->actions()) {
      if (action->isSeparator()) shown.push_back({"|", ""});
      else if (!action->text().isEmpty()) {
        shown.push_back({action->text().toStdString(), action->toolTip().toStdString()});
        pictured = pictured && !action->icon().isNull();
      }
    }
    window->grab().save(QString::fromStdString(File("preview_toolbar.png")));
  });
  const std::vector<std::array<std::string, 2>> expected = {
      {"Save", "Save this document to a file"}, {"|", ""}, {"Print", "Print this document"},
      {"Preview", "Print-preview this document"}, {"|", ""}, {"Close", "Close this window (Esc)"}, {"|", ""},
      {"Font", "Choose a different font/font size for this report"}};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(pictured);
}

// Enter on the style list or a check box moves into the report; nothing opens,
// closes or recomposes.
TEST_F(PreviewWindowTest, EnterOnTheOptionsGoesIntoTheReport) {
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    const std::string before = Report();
    for (QWidget* control : {GadgetWidget(GadgetPreviewStyle), GadgetWidget(GadgetPreviewShading)}) {
      control->setFocus();
      bench->program.LastFocusGadget = GadgetLoanName;
      QTest::keyClick(control, Qt::Key_Return);
      EXPECT_EQ(window->focusWidget(), GadgetWidget(GadgetPreviewBrowser));
      EXPECT_EQ(bench->program.LastFocusGadget, -1);
      EXPECT_TRUE(window->isVisible());
    }
    EXPECT_FALSE(Styles()->view()->isVisible());
    EXPECT_EQ(Styles()->currentIndex(), 0);
    EXPECT_TRUE(Box(GadgetPreviewShading)->isChecked());
    EXPECT_EQ(Report(), before);
  });
}

// The breakeven report uses no annual totals: its preview leaves incomplete
// fiscal-year choices on the form as they are.
TEST_F(PreviewWindowTest, BreakevenLeavesTheTotalsOptionsAsTheyWere) {
  Form& form = shell_->form;
  for (const auto& [month, day] : {std::pair{0, 0}, std::pair{6, 0}}) {
    form.SetState(GadgetAnnualTotals, 1);
    form.SetState(GadgetFiscalYear, 1);
    form.SetState(GadgetFiscalMonth, month);
    form.SetState(GadgetFiscalDay, day);
    ASSERT_EQ(form.State(GadgetCalendarYear), 0);
    Preview("99~Refinancing Breakeven Report~Ann", [] {});
    EXPECT_EQ(form.State(GadgetCalendarYear), 0) << month;
    EXPECT_EQ(form.State(GadgetFiscalYear), 1) << month;
    EXPECT_EQ(form.State(GadgetFiscalMonth), month);
    EXPECT_EQ(form.State(GadgetFiscalDay), day) << month;
  }
}

std::string StoredPlace(const std::string& value) {
  return RegReadString(RegistryRoot::CurrentUser, PlacementKeyPath(), value);
}
void StorePlace(const std::string& value, const std::string& text) {
  RegWriteString(RegistryRoot::CurrentUser, PlacementKeyPath(), value, text);
}

TEST_F(PreviewWindowTest, KeepsItsPlaceWhenTheMenuItemIsTicked) {
  Window().MenuItem(MenuRememberPreview)->setChecked(true);
  StorePlace("PrvuLeft", "12");
  StorePlace("PrvuTop", "-40");
  StorePlace("PrvuWidth", "500");
  StorePlace("PrvuHeight", "");
  QRect opened;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    opened = QRect(window->pos(), window->size());
    window->move(20, 30);
    window->resize(792, 570);
  });
  // Too narrow and above the screen: the least width and the top edge.
  EXPECT_EQ(opened, QRect(12, 0, 790, 564));
  EXPECT_EQ(StoredPlace("WinposPrvu"), "1");
  EXPECT_EQ(StoredPlace("PrvuMaximized"), "0");
  EXPECT_EQ(StoredPlace("PrvuLeft"), "20");
  EXPECT_EQ(StoredPlace("PrvuTop"), "30");
  EXPECT_EQ(StoredPlace("PrvuWidth"), "792");
  EXPECT_EQ(StoredPlace("PrvuHeight"), "570");

  // Maximized it stores the default size beside the flag.
  StorePlace("PrvuMaximized", "1");
  bool maximized = false;
  Preview("1~Amortization Summary Report", [&] { maximized = WindowWidget(WindowReportPreview)->isMaximized(); });
  EXPECT_TRUE(maximized);
  EXPECT_EQ(StoredPlace("PrvuMaximized"), "1");
  EXPECT_EQ(StoredPlace("PrvuLeft"), "0");
  EXPECT_EQ(StoredPlace("PrvuWidth"), "790");

  // Unticked, the window opens at its own size and the store is left alone.
  Window().MenuItem(MenuRememberPreview)->setChecked(false);
  StorePlace("PrvuMaximized", "0");
  Preview("0~Amortization Schedule", [&] { opened.setSize(WindowWidget(WindowReportPreview)->size()); });
  EXPECT_EQ(opened.size(), QSize(790, 564));
  EXPECT_EQ(StoredPlace("PrvuLeft"), "0");
}

TEST_F(PreviewWindowTest, IsNeverSmallerThanTheDesignsOuterSize) {
  QSize shrunk;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    window->resize(300, 200);
    shrunk = window->size();
  });
  EXPECT_EQ(shrunk, QSize(797 - 8, 596 - 34));
}

TEST_F(PreviewWindowTest, ShowsItsTextsWholeAtItsSmallestSize) {
  std::vector<std::string> cut;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    window->resize(300, 200);
    QApplication::processEvents();
    cut = shown_whole::CutTexts(*window);
    shown_whole::SavePicture(*window, "preview_window");
  });
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST(PreviewOpening, MaximizesNearlyFullSizesAndMovesOnlyOntoAScreen) {
  const QSize desktop(1920, 1080);
  const std::vector<QRect> one{{0, 0, 1920, 1040}};
  const std::vector<QRect> two{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  struct Case {
    PreviewPlacement stored;
    const std::vector<QRect>* areas;
    bool maximized, moved;
  } cases[] = {
      {{false, 100, 80, 800, 600}, &one, false, true},
      {{true, 0, 0, 790, 564}, &one, true, false},
      {{false, 0, 0, 1912, 600}, &one, true, false},   // width + 8 reaches the desktop
      {{false, 0, 0, 1911, 1045}, &one, false, true},  // both just short
      {{false, 0, 0, 800, 1046}, &one, true, false},   // height + 34 reaches it
      {{false, 2500, 100, 800, 600}, &one, false, false},  // on a screen no longer there
      {{false, 2500, 100, 800, 600}, &two, false, true},
      {{false, 100, 1035, 800, 600}, &one, false, false},  // title bar under the work area
      {{false, 1850, 100, 800, 600}, &one, false, false},  // 70 pixels of title bar on it
      {{false, 1800, 100, 800, 600}, &one, false, true},   // 120 pixels
  };
  for (const Case& c : cases) {
    const PreviewOpening opening = PreviewOpeningFor(c.stored, desktop, *c.areas);
    const QRect place(c.stored.left, c.stored.top, c.stored.width, c.stored.height);
    EXPECT_EQ(opening.maximized, c.maximized) << place.x() << "," << place.y() << " " << place.width();
    EXPECT_EQ(opening.moved, c.moved) << place.x() << "," << place.y() << " " << place.width();
    EXPECT_EQ(opening.place, place);
  }
}

}  // namespace
