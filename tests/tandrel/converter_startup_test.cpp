// Start-up on the offscreen screen: the program folder, the window and the
// start notice.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "convert_files.h"
#include "converter_ids.h"
#include "converter_startup.h"
#include "converter_state.h"
#include "converter_test_env.h"
#include "gadget_registry.h"
#include "date64.h"
#include "mailto_url.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "size_limited_run.h"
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

// Answers every question Yes and every message OK, and keeps the last message.
class LastMessageUi : public ConverterUi {
 public:
  int MessageBox(const std::string& text, const std::string&, int flags) override {
    lastText = text;
    return mb::ButtonsOf(flags) == mb::Ok ? mb::IdOk : mb::IdYes;
  }
  void SetStatusText(const std::string&) override {}
  void SetProgress(int) override {}
  std::string lastText;
};

// Under a shell's `ulimit -f` the converter, started as it starts, fails a
// conversion that outgrows the limit as on a full disk: it says why, the old
// target stays whole and nothing is left beside it. In a child process,
// which the limit's signal would end on the spot.
TEST(ConverterStartUp, AConversionOutgrowingTheFileSizeLimitFailsAsOnAFullDisk) {
  ExpectInAChildProcess([] {
    TestApp();
    StartUiLayer();
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("tandrel-limit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "target");
    QDir::setCurrent(QString::fromStdString(folder.string()));
    ScriptedMessageBoxes boxes({mb::IdOk}, [](const AskedMessageBox&, const std::string&) {});
    std::unique_ptr<QWidget> window(StartConverter());
    if (window == nullptr) return std::string("the converter did not start");
    const std::string target = (folder / "target/v8_semi_monthly_saved.vnx").string();
    std::ofstream(target, std::ios::binary) << "old";
    std::vector<AvailableFile> files{{std::string(CONVERT_FIXTURES) + "/v8_semi_monthly_saved.vnx"}};
    LastMessageUi ui;
    if (!LimitFileSizes(1024)) return std::string("no limit");
    const ConversionResult result = ConvertFiles({folder.string(), (folder / "target/").string(), &Date64Now}, files, ui);
    std::string wrong;
    if (result.failed != 1) wrong += "the conversion did not fail\n";
    if (!ui.lastText.starts_with("Unable to write '" + target + "' (" + std::strerror(EFBIG) + ")"))
      wrong += "the failure was not told as on a full disk: " + ui.lastText + "\n";
    std::ifstream in(target, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != "old") wrong += "the old file changed\n";
    for (const auto& entry : std::filesystem::directory_iterator(folder / "target"))
      if (entry.path().filename().string().starts_with('.')) wrong += "left behind: " + entry.path().string() + "\n";
    std::filesystem::remove_all(folder);
    return wrong;
  });
}

}  // namespace
