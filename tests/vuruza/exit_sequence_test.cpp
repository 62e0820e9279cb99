// Ending the program: the placement stored first, the question about unsaved
// work, and nothing left behind.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "event_binding.h"
#include "event_codes.h"
#include "file_dialog_wait.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_loop.h"
#include "main_shell.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "settings_store.h"
#include "shutdown.h"
#include "startup_test_env.h"
#include "window_placement.h"

namespace {

class ExitTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    RegistryKeyName = "Vantorel10";
    shell_ = std::make_unique<MainShell>();
    shell_->window.show();
    shell_->window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell_->window));
    loop_ = std::make_unique<MainLoop>(*shell_);
  }
  void TearDown() override {
    loop_.reset();
    shell_.reset();
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<MainShell> shell_;
  std::unique_ptr<MainLoop> loop_;
};

TEST_F(ExitTest, UnsavedWorkRememberedPlacementAndMinimizedWindowDecideTheExit) {
  constexpr int None = 0;
  struct Case {
    bool modified;
    int answer;  // to "CAUTION"; None when not asked
    bool remember;
    bool minimized;
    bool quits;
    std::string winposMain;  // stored afterwards
    bool sizeStored;
  };
  const Case cases[] = {
      {false, None, false, false, true, "0", false},
      {false, None, true, false, true, "1", true},
      {false, None, true, true, true, "", false},  // minimized: the stored values stay
      {true, mb::IdYes, false, false, false, "0", false},
      {true, mb::IdNo, true, false, true, "1", true},
      {true, mb::IdCancel, true, false, false, "1", true},  // stored before the question
      {true, mb::IdCancel, true, true, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.modified) + std::to_string(c.answer) + std::to_string(c.remember) +
                 std::to_string(c.minimized));
    std::filesystem::remove_all(root_.path().toStdString() + "/config");
    MainWindow& window = shell_->window;
    window.showNormal();
    window.MenuItem(MenuRememberMain)->setChecked(c.remember);
    if (c.minimized) window.showMinimized();
    QApplication::processEvents();
    Session.DataModified = c.modified;
    Program.GridModified = c.modified;
    Program.LastFocusGadget = GadgetLoanAmount;
    QuitRequested = false;
    std::vector<int> answers;
    if (c.answer != None) answers.push_back(c.answer);
    ScriptedMessageBoxes boxes(answers, [](const AskedMessageBox& asked, const std::string& why) {
      ADD_FAILURE() << asked.title << ": " << why;
    });
    // Yes runs Save As, whose file dialog the user cancels here.
    QTimer cancelSaveAs;
    QObject::connect(&cancelSaveAs, &QTimer::timeout, [] {
      if (QDialog* dialog = ShownFileDialog()) dialog->reject();
    });
    cancelSaveAs.start(20);
    loop_->ExitSequence();
    EXPECT_EQ(boxes.Remaining(), 0u);
    if (c.answer != None) {
      EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
      EXPECT_EQ(boxes.Asked()[0].text,
                "You have not saved your current input/changes.\r\n\r\nDo you want to do so now?");
      EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNoCancel | mb::IconQuestion);
    }
    EXPECT_EQ(QuitRequested, c.quits);
    EXPECT_EQ(Session.DataModified, c.modified && c.answer != mb::IdNo);
    EXPECT_EQ(Program.GridModified, c.modified && c.answer != mb::IdNo);
    EXPECT_EQ(Stored("WinposMain"), c.winposMain);
    EXPECT_EQ(!Stored("MainWidth").empty(), c.sizeStored);
  }
}

TEST_F(ExitTest, ShortcutsThatPressFormButtonsActOnlyOnTheirTab) {
  int calcClicks = 0;
  SetEventHandler(GadgetWidget(GadgetCalcButton), EventClick, [&](EventRecord&) {
    ++calcClicks;
    return EventPassThrough;
  });
  Session.CurrentTab = TabBorrower;
  loop_->Command(KeyCalcSchedule);
  EXPECT_EQ(calcClicks, 0);
  Session.CurrentTab = TabSchedule;
  loop_->Command(KeyCalcSchedule);
  EXPECT_EQ(calcClicks, 1);
}

TEST_F(ExitTest, NoTemporaryFileRemainsAfterTheLoop) {
  const std::vector<std::string> files = TemporaryFiles(folder_);
  ASSERT_EQ(files.size(), 5u);
  for (const std::string& path : files) std::ofstream(path) << "x";
  std::ofstream(folder_ + "/Data/loan.vnx") << "kept";
  AfterMainLoop(folder_);
  for (const std::string& path : files) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(std::filesystem::exists(folder_ + "/Data/loan.vnx"));
  EXPECT_TRUE(std::filesystem::exists(Prefs()));
}

}  // namespace
