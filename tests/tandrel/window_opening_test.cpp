// Where the converter's windows open, at the scales 1.0, 1.25 and 1.5: its
// window centred on the screen, the paths window centred on it, both wholly
// on the screen.
#include <unistd.h>

#include <QDir>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "converter_ids.h"
#include "converter_startup.h"
#include "converter_test_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "opening_place.h"
#include "paths_window.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

TEST(ConverterOpening, TheWindowOpensCentredOnTheScreen) {
  TestApp();
  StartUiLayer();
  const QString before = QDir::currentPath();
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("tandrel-opening-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  QDir::setCurrent(QString::fromStdString(folder.string()));
  // On a scaled offscreen screen the display check asks first.
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  std::unique_ptr<QWidget> window(StartConverter());
  QDir::setCurrent(before);
  ASSERT_NE(window, nullptr);
  opening_place::ExpectCentredOn(*window, nullptr);
  window.reset();
  std::filesystem::remove_all(folder);
}

class PathsWindowOpening : public ConverterWindowTest {};

TEST_F(PathsWindowOpening, ThePathsWindowOpensCentredOnTheConvertersWindow) {
  bool reached = false;
  WhenActive(WindowPaths, [&](QWidget& paths) {
    reached = true;
    opening_place::ExpectCentredOn(paths, window_.get());
    QTest::keyClick(&paths, Qt::Key_Escape);
  });
  SelectPathsWindow();
  EXPECT_TRUE(reached);
}

TEST(ConverterOpeningScaled, AtOneAndAQuarterAndOneAndAHalf) {
  for (const char* scale : {"1.25", "1.5"})
    EXPECT_EQ(RunScaled(scale, "ConverterOpening.*:PathsWindowOpening.*"), 0) << scale;
}

}  // namespace
