// The splash and the About box: the version line, how the About box ends,
// and what the splash never offers.
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <functional>

#include "gadget_registry.h"
#include "program_commands.h"
#include "shell_test_env.h"
#include "splash_about.h"
#include "version_info.h"
#include "window_wait.h"

namespace {

class SplashAboutTest : public ShellTest {
 protected:
  // Runs the About command; `dismiss` ends the box once it is up and active.
  void RunAbout(const std::function<void(QWidget&)>& dismiss) {
    bool dismissed = false;
    WhenActive(WindowSplash, [&](QWidget& box) {
      EXPECT_FALSE(Window().isEnabled());
      dismiss(box);
      dismissed = true;
    });
    AboutCommand();
    EXPECT_TRUE(dismissed);
  }
  static QString Line(int gadget) {
    auto* label = qobject_cast<QLabel*>(GadgetWidget(gadget));
    return label ? label->text() : QString();
  }
};

TEST(SplashVersionText, ShortensTheFileVersion) {
  struct Case {
    const char* file;
    bool about;
    const char* shown;
  };
  for (const Case& c : {Case{"10.0.0.0", false, "10.0"}, Case{"10.0.0.0", true, "10.0.0"},
                        Case{"10.9.2.0", false, "10.9.2"}, Case{"10.9.2.0", true, "10.9.2"},
                        Case{"-", false, "-"}, Case{"-", true, "-"}})
    EXPECT_EQ(SplashVersionText(c.file, c.about), c.shown) << c.file << " " << c.about;
}

TEST_F(SplashAboutTest, AboutEndsOnEnterEscOkAndClose) {
  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); },
      [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); },
      [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetSplashOk), Qt::LeftButton); },
      [](QWidget& box) { box.close(); },
  };
  for (const auto& way : ways) {
    RunAbout(way);
    const QWidget* box = WindowWidget(WindowSplash);
    EXPECT_TRUE(!box || !box->isVisible());
    EXPECT_EQ(Session.FormParam, "");
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
}

TEST_F(SplashAboutTest, AboutShowsTheFullVersionAndClosesTheSplashFirst) {
  Session.FormParam = "START";
  SplashAboutWindow();
  Session.FormParam = "";
  QPointer<QWidget> splash = WindowWidget(WindowSplash);
  ASSERT_TRUE(splash);
  RunAbout([](QWidget& box) {
    EXPECT_EQ(Line(GadgetSplashVersion), "Version " + QString::fromStdString(SplashVersionText(
                                                          GetFileVersion(QCoreApplication::applicationFilePath()
                                                                             .toStdString()),
                                                          true)));
    EXPECT_TRUE(GadgetWidget(GadgetSplashOk)->isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  QTest::qWait(0);
  EXPECT_FALSE(splash && splash->isVisible());
}

TEST_F(SplashAboutTest, TheSplashHasNoOkButtonAndNoShortcut) {
  Session.FormParam = "START";
  SplashAboutWindow();
  QWidget* splash = WindowWidget(WindowSplash);
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_FALSE(GadgetWidget(GadgetSplashOk)->isVisible());
  EXPECT_TRUE(splash->findChildren<QShortcut*>().isEmpty());
  EXPECT_EQ(splash->mask().boundingRect().height(), 308);
  EXPECT_TRUE(Line(GadgetSplashStartupNote).contains("Initializing Vantorel"));
  splash->close();
}

}  // namespace
