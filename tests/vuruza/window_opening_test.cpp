// Where the main program's windows open, at the scales 1.0, 1.25 and 1.5:
// the dialogs centred on the window they belong to (the main window, or the
// preferences window for the editors it opens), the splash and the please-wait
// window centred on the screen, the windows that open at a field wholly on
// the screen. The shared dialogs are the ui tests'.
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include "calendar_window.h"
#include "cell_edit_window_env.h"
#include "coupon_design_window.h"
#include "coupon_style_window.h"
#include "default_comments_window.h"
#include "first_payment_window.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "header_text_window.h"
#include "ids.h"
#include "menu_command_env.h"
#include "message_box_codes.h"
#include "opening_place.h"
#include "please_wait_window.h"
#include "preferences_window_env.h"
#include "preview_window.h"
#include "program_modes.h"
#include "program_state.h"
#include "scaled_run.h"
#include "splash_about.h"
#include "var_rate_window.h"
#include "window_wait.h"

namespace {

// The dialogs the schedule and the loan form open, over a calculated loan.
class OpeningOverScheduleTest : public CellEditWindowTest {
 protected:
  // `open` opens window `id`, which is checked with `check` once it is up and then closed.
  void Check(int id, const std::function<void()>& open, const std::function<void(QWidget&)>& check) {
    bool reached = false;
    WhenActive(id, [&](QWidget& window) {
      reached = true;
      check(window);
      window.close();
    });
    open();
    EXPECT_TRUE(reached) << "window " << id;
    if (QWidget* left = WindowWidget(id)) left->close();
    QTest::qWait(1);
  }
  void CentredOnMain(int id, const std::function<void()>& open) {
    Check(id, open, [this](QWidget& window) { opening_place::ExpectCentredOn(window, &Window()); });
  }
};

TEST_F(OpeningOverScheduleTest, DialogsOpenCentredOnTheMainWindowOthersOnTheScreen) {
  Calculate(0, 2);
  CentredOnMain(WindowInsertPayment, [this] {
    SelectRow(3);
    QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
  });
  {
    Answers interestOnly({mb::IdYes});  // yes, the interest-only payment is to be changed
    CentredOnMain(WindowIntOnlyPayment, [] { RightClick(0, 3); });
  }
  CentredOnMain(WindowFirstPaymentMod, [] {
    Session.SelectedRow = 0;
    FirstPymtModWindow(0);
  });
  CentredOnMain(WindowCouponStyle, [] { CouponStyleWindow(); });
  CentredOnMain(WindowSplash, [] {
    Session.FormParam = FormParamValue::ModeAbout;
    SplashAboutWindow();
  });

  const auto onScreen = [](QWidget& window) { opening_place::ExpectOnScreen(window); };
  Check(WindowCellEdit, [] { RightClick(200, 3); }, onScreen);
  Check(WindowVarRateOptions, [] { VarRateWindow(); }, onScreen);
  Check(WindowCalendar, [] {
    Session.FormParam = "Main~" + std::to_string(GadgetFirstPaymentDate);
    CalendarWindow();
  }, onScreen);
}

TEST_F(OpeningOverScheduleTest, TheSplashAndThePleaseWaitWindowOpenCentredOnTheScreen) {
  ShowHoldItWindow();
  ASSERT_NE(WindowWidget(WindowPleaseWait), nullptr);
  opening_place::ExpectCentredOn(*WindowWidget(WindowPleaseWait), nullptr);
  ClosePleaseWaitWindow();

  Session.FormParam = "";
  SplashAboutWindow();  // the splash stays up until the start-up ends it
  QWidget* splash = WindowWidget(WindowSplash);
  ASSERT_NE(splash, nullptr);
  opening_place::ExpectCentredOn(*splash, nullptr);
  splash->close();
}

// The preferences window over the main window, and the editors it opens over itself.
class OpeningOverPreferencesTest : public PreferencesWindowTest {};

TEST_F(OpeningOverPreferencesTest, PreferencesCentredOnTheMainWindowItsEditorsOnIt) {
  const struct {
    int id;
    const char* param;  // the default header text is the one the preferences edit
    std::function<void()> open;
  } editors[] = {
      {WindowDefaultComments, "", [] { DefaultCommentsWindow(); }},
      {WindowHeaderText, "Default", [] { HeaderTextWindow(); }},
      {WindowCouponDesign, "", [] { CouponDesignWindow(); }},
  };
  int checked = 0;
  Open([&](QWidget& preferences) {
    opening_place::ExpectCentredOn(preferences, &Window());
    for (const auto& [id, param, open] : editors) {
      WhenActive(id, [&](QWidget& editor) {
        opening_place::ExpectCentredOn(editor, &preferences);
        ++checked;
        editor.close();
      });
      Session.FormParam = param;
      open();
      if (QWidget* left = WindowWidget(id)) left->close();
    }
    Press(GadgetPrefsCancel);
  });
  EXPECT_EQ(checked, 3);
}

// The report preview over the main window.
class OpeningPreviewTest : public MenuCommandTest {};

TEST_F(OpeningPreviewTest, ThePreviewOpensCentredOnTheMainWindow) {
  shell_->form.SetText(GadgetLoanName, "Cottage & Co");
  shell_->form.SetText(GadgetFirstPaymentDate, "06/20/2013");
  shell_->form.AppendListRow(GadgetScheduleGrid,
                             {"", "06/20/2013", "7.2500", "923.57", "725.00", "73.57", "125.00", "0.00", "119,926.43"});
  ASSERT_FALSE(Window().MenuItem(MenuRememberPreview)->isChecked());
  bench->session.FormParam = "0~Amortization Schedule";
  bool reached = false;
  WhenActive(WindowReportPreview, [&](QWidget& preview) {
    reached = true;
    opening_place::ExpectCentredOn(preview, &Window());
    preview.close();
  });
  PreviewWindow(*bench);
  EXPECT_TRUE(reached);
}

TEST(WindowOpeningScaled, AtOneAndAQuarterAndOneAndAHalf) {
  for (const char* scale : {"1.25", "1.5"})
    EXPECT_EQ(RunScaled(scale, "OpeningOverScheduleTest.*:OpeningOverPreferencesTest.*:OpeningPreviewTest.*"), 0)
        << scale;
}

}  // namespace
