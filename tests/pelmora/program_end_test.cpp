// The utility's own events and its end: the close button, F1 and the Help
// buttons, tab changes with the mouse, Tab and Shift+Tab round each tab, and
// the offer to start Vuruza again.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPoint>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "event_binding.h"
#include "event_codes.h"
#include "event_deadline.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "help_viewer.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_bindings.h"
#include "utility_loop.h"
#include "utility_main.h"
#include "utility_state.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

class ProgramEndTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    WriteIni("[Prefs]\r\nddir=\r\n");
  }

  // A stand-in for Vuruza in the program folder (the current directory) that
  // notes its arguments and working folder.
  void InstallMainProgram(bool executable = true) {
    const fs::path program = fs::current_path() / "Vuruza";
    WriteFile(program, "#!/bin/sh\necho \"args:$*\" > started.tmp\npwd >> started.tmp\nmv started.tmp started\n");
    if (executable) fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  }

  bool WaitForStart() {
    QElapsedTimer clock;
    clock.start();
    while (!fs::exists("started") && clock.elapsed() < kEventDeadlineMs) QTest::qWait(20);
    return fs::exists("started");
  }

};

// Also from a program folder whose name is not UTF-8: Vuruza's path and its
// working folder reach it as their bytes.
TEST_F(ProgramEndTest, StartedByVuruzaItOffersToStartVuruzaAgain) {
  for (const std::string& programFolder : {folder_, Path("Progr\xE4mme/caf\xE9 alt")}) {
    SCOPED_TRACE(programFolder);
    if (programFolder != folder_) {
      fs::create_directories(programFolder + "/Data");
      fs::copy_file(Path("Data/Deviru.daz"), programFolder + "/Data/Deviru.daz");
      fs::current_path(programFolder);
      window_.reset();
      ResetUtilityState();
    }
    InstallMainProgram();
    Start(" RELAUNCH_VN ");
    ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
    EndBackupUtility(&Window());
    ASSERT_EQ(yes.Asked().size(), 1u);
    EXPECT_EQ(yes.Asked()[0].title, "Restart Vantorel?");
    EXPECT_EQ(yes.Asked()[0].text, "Would you like to re-launch the Vantorel program now?");
    EXPECT_EQ(yes.Asked()[0].flags, mb::YesNo | mb::IconQuestion);
    EXPECT_FALSE(Window().isVisible());
    ASSERT_TRUE(WaitForStart());
    EXPECT_EQ(ReadFile(programFolder + "/started"), "args:\n" + programFolder + "\n");
  }
}

TEST_F(ProgramEndTest, NoRestartWithoutTheRequestTheProgramOrTheUsersYes) {
  InstallMainProgram();
  Start("RELAUNCH_VN");
  ScriptedMessageBoxes no({mb::IdNo}, FailOnUnexpectedBox());
  EndBackupUtility(&Window());
  EXPECT_EQ(no.Asked().size(), 1u);

  window_.reset();
  ResetUtilityState();
  Start("relaunch_vn");
  EndBackupUtility(&Window());  // no question: the unscripted guard would fail the test

  window_.reset();
  ResetUtilityState();
  fs::remove(Path("Vuruza"));
  Start("RELAUNCH_VN");
  EndBackupUtility(&Window());
  QTest::qWait(200);
  EXPECT_FALSE(fs::exists(Path("started")));
}

TEST_F(ProgramEndTest, AFailedRestartIsReported) {
  InstallMainProgram(false);
  Start("RELAUNCH_VN");
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  EndBackupUtility(&Window());
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[1].title, "Error encountered...");
  EXPECT_EQ(boxes.Asked()[1].text, "There was a problem restarting the Vantorel application.");
}

TEST_F(ProgramEndTest, TheCloseButtonEndsTheLoopWithoutAskingAboutDefaults) {
  Start();
  Utility.DefaultsModified = true;
  GadgetWidget(GadgetSaveDefaults)->setEnabled(true);
  UtilityLoop loop(Window());
  QTimer::singleShot(0, [this] { Window().close(); });
  loop.Run();
  EXPECT_TRUE(Utility.QuitRequested);
  EXPECT_TRUE(Window().isVisible());  // it goes at the end, after the relaunch question
}

TEST_F(ProgramEndTest, HelpOpensTheTopicOrSaysTheBookIsMissing) {
  Start();
  UtilityLoop loop(Window());
  ShowTab(TabDefaults);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    loop.HelpKey();  // F1 on the defaults tab goes through the backup tab's Help button
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "File not found");
    EXPECT_EQ(boxes.Asked()[0].text,
              "Unable to locate the program's Help file (Rodada.dar) in the current folder.");
    EXPECT_EQ(Utility.LastFocusGadget, GadgetBackupHelp);
  }
  fs::copy_file(BUILT_HELP_BOOK, Path("Rodada.dar"));
  ShowTab(TabRestore);
  Click(GadgetRestoreHelp);
  ASSERT_NE(HelpBrowser(), nullptr);
  EXPECT_TRUE(HelpBrowser()->toPlainText().contains("Backup")) << HelpBrowser()->toPlainText().toStdString();
  HelpBrowser()->window()->close();
}

TEST_F(ProgramEndTest, ATabChosenWithTheMouseTakesTheFocusToItsFirstField) {
  Start();
  QTabBar* bar = Gadget<QTabWidget>(GadgetUtilityPanel)->tabBar();
  for (const auto& [tab, field] : std::vector<std::pair<int, int>>{
           {TabRestore, GadgetRestoreName}, {TabDefaults, GadgetDefaultName}, {TabBackup, GadgetBackupName}}) {
    const QPoint at = bar->tabRect(tab).center();
    QCursor::setPos(bar->mapToGlobal(at));
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    EXPECT_EQ(CurrentTab(), tab);
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(field)) << tab;
  }
  // Away from the tabs (as after a change by keyboard) the focus is not moved.
  QCursor::setPos(Window().mapToGlobal(QPoint(300, 300)));
  GadgetWidget(GadgetBackupHelp)->setFocus();
  EventRecord record;
  record.Window = GadgetWidget(GadgetUtilityPanel);
  record.EventCode = EventSelectionChanged;
  record.MouseX = -50;
  record.MouseY = -50;
  OnPanelChange(record);
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupHelp));
}

// Tab and Shift+Tab go round the controls of each tab, one way and the other:
// the tabs themselves and an empty list pass the focus on the way it came.
TEST_F(ProgramEndTest, TabAndShiftTabGoRoundEachTabBothWays) {
  WriteFile(Path("Data/a.vnx"), "a");
  Start();
  // The controls reached from `first` by the key until the focus is back there.
  const auto round = [](int first, bool back) {
    FocusGadget(first);
    std::vector<int> reached = {first};
    for (int step = 0; step < 20; ++step) {
      QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
      const int now = GadgetIdOf(QApplication::focusWidget());
      if (now == first) break;
      reached.push_back(now);
    }
    return reached;
  };
  const struct {
    int tab;
    // The extra-files list is empty; with no archive listed, Go and the
    // original-paths box of the restore tab are disabled, and so is Save
    // defaults while nothing changed.
    std::vector<int> controls;
  } tabs[] = {
      {TabBackup,
       {GadgetBackupName, GadgetBackupBrowse, GadgetDateSuffix, GadgetDataFileList, GadgetAddFiles, GadgetClearAll,
        GadgetBackupGo, GadgetBackupHelp, GadgetBackupExit}},
      {TabRestore,
       {GadgetRestoreName, GadgetRestoreBrowse, GadgetArchiveInfo, GadgetRestoreHelp, GadgetRestoreExit}},
      {TabDefaults, {GadgetDefaultName, GadgetDefaultPathTree, GadgetDefaultsHelp}},
  };
  for (const auto& t : tabs) {
    ShowTab(t.tab);
    EXPECT_EQ(round(t.controls.front(), false), t.controls) << "Tab on tab " << t.tab;
    std::vector<int> back = {t.controls.front()};
    back.insert(back.end(), t.controls.rbegin(), t.controls.rend() - 1);
    EXPECT_EQ(round(t.controls.front(), true), back) << "Shift+Tab on tab " << t.tab;
  }
}

}  // namespace
