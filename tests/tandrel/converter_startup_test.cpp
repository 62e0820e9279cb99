// Start-up on the offscreen screen: the program folder, the window and the
// start notice.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converter_ids.h"
#include "converter_startup.h"
#include "converter_state.h"
#include "converter_test_env.h"
#include "gadget_registry.h"
#include "mailto_url.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "window_helpers.h"

namespace {

TEST(ConverterStartUp, OpensTheWindowAfterTheStartNotice) {
  TestApp();
  StartUiLayer();
  const QString before = QDir::currentPath();
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("tandrel-start-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  QDir::setCurrent(QString::fromStdString(folder.string()));

  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  std::unique_ptr<QWidget> window(StartConverter());
  QDir::setCurrent(before);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Converter.ProgramFolder, folder.string());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(606, 370));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Important notice:");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  EXPECT_TRUE(boxes.Asked()[0].text.starts_with(
      "This utility will convert Vantorel versions 6 through 9 data files to the new structure"));
  EXPECT_NE(boxes.Asked()[0].text.find("contact the author at " + SupportAddress() + " for instructions"),
            std::string::npos);
  EXPECT_TRUE(boxes.Asked()[0].text.ends_with(
      "***   YOU SHOULD HAVE A CURRENT BACKUP OF ANY FILE(S) TO BE CONVERTED!   ***"));
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetAllFilesOption));
  EXPECT_EQ(Converter.ConverterStep, 0);
  EXPECT_FALSE(Converter.LogWritten);
  std::filesystem::remove_all(folder);
}

}  // namespace
