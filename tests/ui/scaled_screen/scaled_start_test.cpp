// The display checks of the programs on a 640 x 480 screen set to 120 dots per
// inch, which the toolkit scales by 1.25: windows are laid out on a desktop of
// 512 x 384 units, and the design sizes do not fit.
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "converter_startup.h"
#include "display_measure.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "utility_main.h"
#include "window_helpers.h"

namespace {

// Chosen before any test makes the application.
const bool kScaledScreen = [] {
  const std::string config = std::filesystem::temp_directory_path().string() + "/scaled-screen-" +
                             std::to_string(::getpid()) + ".json";
  std::ofstream(config) << R"({ "screens": [ { "name": "scaled", "x": 0, "y": 0, "width": 640, "height": 480,)"
                        << R"( "logicalDpi": 120, "logicalBaseDpi": 96, "dpr": 1 } ] })";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  return true;
}();

constexpr const char* kDisplayProblem = "Display problem encountered...";

class ScaledScreen : public QtTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kScaledScreen);
    StartUiLayer();
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("scaled-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_ / "Data");
    before_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder_.string()));
  }
  void TearDown() override {
    QDir::setCurrent(before_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  QString before_;
};

TEST_F(ScaledScreen, TheScreenIsMeasuredAsTheUserSetIt) {
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 512, 384));
  const DisplayMeasure screen = MeasureDisplay();
  EXPECT_EQ(screen.twips, 12);
  EXPECT_EQ(screen.desktopWidth, 640);
  EXPECT_EQ(screen.desktopHeight, 480);
  EXPECT_EQ(screen.InLayoutUnits(757), 606);
  EXPECT_EQ(screen.InLayoutUnits(640), 512);
}

TEST_F(ScaledScreen, TheConverterAsksAndOpensOnTheScreen) {
  {
    ScriptedMessageBoxes cancel({mb::IdCancel}, FailOnUnexpectedBox());
    EXPECT_EQ(StartConverter(), nullptr);
    ASSERT_EQ(cancel.Asked().size(), 1u);
    EXPECT_EQ(cancel.Asked()[0].title, kDisplayProblem);
    EXPECT_TRUE(cancel.Asked()[0].text.starts_with(
        "Your system is currently set for a DPI setting of 120 which will require a minimum window size of "
        "765x502 for the program's"))
        << cancel.Asked()[0].text;
    EXPECT_NE(cancel.Asked()[0].text.find("desktop size is set for 640x480, which"), std::string::npos);
  }
  // OK: the window fills the desktop, in the units the toolkit lays it out in.
  ScriptedMessageBoxes ok({mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  std::unique_ptr<QWidget> window(StartConverter());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ok.Asked()[1].title, "Important notice:");
  EXPECT_EQ(window->size(), QSize(512, 384));
  // Its frame starts on the screen (the client area fills the desktop, as OK says).
  EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(window->frameGeometry().topLeft()))
      << window->frameGeometry().x() << "," << window->frameGeometry().y();
}

TEST_F(ScaledScreen, TheBackupUtilityAsks) {
  ScriptedMessageBoxes cancel({mb::IdCancel}, FailOnUnexpectedBox());
  EXPECT_EQ(StartBackupUtility("", CurrentScreen()), nullptr);
  ASSERT_EQ(cancel.Asked().size(), 1u);
  EXPECT_EQ(cancel.Asked()[0].title, kDisplayProblem);
  EXPECT_TRUE(cancel.Asked()[0].text.starts_with(
      "Your system is currently set for a DPI setting of 120 which will require a minimum window size of "
      "725x579 for the program's"))
      << cancel.Asked()[0].text;
  EXPECT_NE(cancel.Asked()[0].text.find("desktop size is set for 640x480, which"), std::string::npos);
}

}  // namespace
