// The menu commands outside the loan: the guard every command obeys, the
// backup hand-over, and the checkable items whose tick the menu moves itself.
#include <QAction>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "command_states.h"
#include "event_binding.h"
#include "event_codes.h"
#include "event_deadline.h"
#include "file_dialog_doubles.h"
#include "gadget_registry.h"
#include "ids.h"
#include "menu_command_env.h"
#include "menu_commands.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_commands.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "settings_store.h"
#include "window_placement.h"

namespace {

class ProgramCommandsTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    QuitRequested = false;
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    RegistryKeyName = "Vantorel10";
  }

  // A stand-in utility in the program folder that writes down how it was started.
  void InstallUtility() {
    const std::string utility = Program.ProgramFolder + "/Pelmora";
    WriteBytes(utility, "#!/bin/sh\necho \"$@\" > started.tmp\npwd >> started.tmp\nmv started.tmp started\n");
    std::filesystem::permissions(utility, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  }
  // The menu item chosen as the user would: the item's tick moves first, then
  // the command arrives from the menu.
  void Choose(int item) {
    QAction* action = Window().MenuItem(item);
    if (action->isCheckable()) action->toggle();
    EventRecord record;
    record.Window = &Window();
    record.EventCode = EventCommand;
    record.Message = wm::Command;
    record.Data2 = item;
    OnMenuCommand(record);
  }
  bool Ticked(int item) { return Window().MenuItem(item)->isChecked(); }
  std::string Stored(const char* value) {
    return RegReadString(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", value);
  }
};

TEST_F(ProgramCommandsTest, EveryCommandWaitsWhileTheProgramFillsTheForm) {
  InstallUtility();
  for (int mode = 0; mode < 2; ++mode) {
    Program.SuppressEvents = mode == 0;
    Session.FormParam = mode == 1 ? "OPEN" : "";
    for (int id : {MenuFileNew, MenuFileSave, MenuPrintSchedule, MenuRememberMain, MenuBackupRestore, MenuAbout,
                   MenuHelpContents}) {
      ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
      EventRecord record;
      record.Data2 = id;
      EXPECT_EQ(OnMenuCommand(record), EventPassThrough) << id;
      EXPECT_TRUE(boxes.Asked().empty()) << id;
    }
  }
  EXPECT_FALSE(QuitRequested);
  EXPECT_FALSE(std::filesystem::exists(File("started")));
}

TEST_F(ProgramCommandsTest, BackupWithoutTheUtilityAborts) {
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  BackupRestoreCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Aborting procedure...");
  EXPECT_EQ(boxes.Asked()[0].text,
            "The Backup/Restore utility program - " + File("Pelmora") + " - was not found.");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconStop);
  EXPECT_FALSE(QuitRequested);
}

// Also from a program folder whose name is not UTF-8: the utility's path and
// its working folder reach it as their bytes.
TEST_F(ProgramCommandsTest, BackupStartsTheUtilityInTheProgramFolderAndEnds) {
  for (const std::string& programFolder : {folder, File("Progr\xE4mme/caf\xE9 alt")}) {
    SCOPED_TRACE(programFolder);
    std::filesystem::create_directories(programFolder);
    Program.ProgramFolder = programFolder;
    QuitRequested = false;
    InstallUtility();
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    BackupRestoreCommand(*bench);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Important notice...");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
    EXPECT_TRUE(QuitRequested);
    const std::string started = programFolder + "/started";
    QElapsedTimer clock;
    clock.start();
    while (!std::filesystem::exists(started) && clock.elapsed() < kEventDeadlineMs) QTest::qWait(20);
    EXPECT_EQ(ReadBytes(started), "RELAUNCH_VN\n" + programFolder + "\n");
  }
}

TEST_F(ProgramCommandsTest, BackupOffersToSaveFirstAndThenStaysOpen) {
  InstallUtility();
  Session.DataModified = true;
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdYes}, FailOnUnexpectedBox());
  BackupRestoreCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[1].title, "CAUTION");
  EXPECT_EQ(boxes.Asked()[1].text, "You have not saved your current input.\r\n\r\nDo you want to do so now?");
  EXPECT_EQ(dialogs.requests.size(), 1u);  // Save As
  EXPECT_FALSE(QuitRequested);
  QTest::qWait(200);
  EXPECT_FALSE(std::filesystem::exists(File("started")));
}

TEST_F(ProgramCommandsTest, RememberMainWindowTicksAndRestoresTheDefault) {
  ASSERT_FALSE(Ticked(MenuRememberMain));
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Choose(MenuRememberMain);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "For your information...");
  }
  EXPECT_TRUE(Ticked(MenuRememberMain));
  EXPECT_EQ(Stored("WinposMain"), "1");
  {
    ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
    Choose(MenuRememberMain);
    EXPECT_EQ(boxes.Asked()[0].title, "Please confirm action...");
  }
  EXPECT_TRUE(Ticked(MenuRememberMain));
  RegWriteString(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", "MainLeft", "40");
  Window().resize(900, 700);
  {
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Choose(MenuRememberMain);
  }
  EXPECT_FALSE(Ticked(MenuRememberMain));
  EXPECT_EQ(Stored("WinposMain"), "0");
  EXPECT_EQ(Stored("MainLeft"), "");
  EXPECT_EQ(Window().size(), QSize(790, Window().menuBar()->sizeHint().height() + 564));
}

TEST_F(ProgramCommandsTest, ShowToolTipsTwiceChangesNothing) {
  SetMainToolTips(shell_->bench);
  const bool before = Ticked(MenuShowToolTips);
  const QString tip = GadgetWidget(GadgetCalcButton)->toolTip();
  Choose(MenuShowToolTips);
  EXPECT_NE(Ticked(MenuShowToolTips), before);
  Choose(MenuShowToolTips);
  EXPECT_EQ(Ticked(MenuShowToolTips), before);
  EXPECT_EQ(GadgetWidget(GadgetCalcButton)->toolTip(), tip);
}

}  // namespace
