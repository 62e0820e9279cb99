// The restore tab on the real window: naming the archive, its listing, and the
// restore run to the stored paths or into a chosen folder.
#include <QCheckBox>
#include <QPlainTextEdit>

#include "archive_ui.h"
#include "backup_run.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_test_env.h"

namespace {

class NoUi : public ArchiveUi {
 public:
  int MessageBox(const std::string&, const std::string&, int) override { return mb::IdOk; }
  std::string ChooseFolder(const std::string&, const std::string&) override { return ""; }
};

class RestoreTabTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    archive = Path("Backups.zip");
    WriteIni("[Prefs]\r\nddir=\r\n");
    WriteFile(Path("Data/adams.vnx"), "adams");
    WriteFile(Path("Data/smith.vnx"), "smith");
    NoUi ui;
    ASSERT_EQ(BackupFiles(archive, {Path("Data/adams.vnx"), Path("Data/smith.vnx")}, ui), 2);
    Start();
    ShowTab(TabRestore);
  }

  // Types the name into field 21 and leaves the field, as the user does.
  void Name(const std::string& name) {
    GadgetWidget(GadgetRestoreName)->setFocus();
    SetFieldText(GadgetRestoreName, name);
    GadgetWidget(GadgetArchiveInfo)->setFocus();
  }
  QString Box() { return Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText(); }
  bool GoEnabled() { return GadgetWidget(GadgetRestoreGo)->isEnabled(); }

  // Set once the test's own folder exists: a member initialiser would run
  // before it and name one archive that parallel test processes share.
  std::string archive;
};

TEST_F(RestoreTabTest, LeavingTheNameListsTheArchiveOrSaysItIsMissing) {
  Name(archive);
  EXPECT_TRUE(GoEnabled());
  EXPECT_TRUE(Box().contains("Number Of Files    : 2"));
  EXPECT_TRUE(GadgetWidget(GadgetOriginalPaths)->isEnabled());

  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Name(Path("missing.zip"));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    EXPECT_EQ(boxes.Asked()[0].text, "Unable to locate the file:\r\n" + Path("missing.zip") + "\r\n\r\nPlease try again.");
  }
  EXPECT_EQ(FieldText(GadgetRestoreName), "");
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(GoEnabled());
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetRestoreName));

  Name("  ");
  EXPECT_FALSE(GoEnabled());
}

TEST_F(RestoreTabTest, GoRefusesNamesWithoutZipOrFolder) {
  WriteFile(Path("Backups.txt"), ReadFile(archive));
  fs::copy_file(archive, Path("bare.zip"));
  struct Case {
    std::string name;
    std::string title;
    std::string text;
  };
  for (const Case& c :
       {Case{Path("Backups.txt"), "Unable to proceed...",
             "A Vantorel backup filename MUST contain the '.ZIP' extension for this utility to process it."},
        Case{"bare.zip", "Missing file path...",
             "You must furnish a FULL path and filename for the backup file to be processed. "
             "(e.g.: c:\\Radiro10\\Data\\VNX10Bkup.zip)"}}) {
    Name(c.name);
    EXPECT_TRUE(GoEnabled()) << c.name;  // an existing file is listed whatever its name
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetRestoreGo);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.name;
    EXPECT_EQ(boxes.Asked()[0].title, c.title);
    EXPECT_EQ(boxes.Asked()[0].text, c.text);
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetRestoreName));
  }
}

TEST_F(RestoreTabTest, BrowseListsTheChosenArchive) {
  dialogs.fileNames = {archive, Path("gone.zip")};
  Click(GadgetRestoreBrowse);
  EXPECT_EQ(dialogs.asked[0].title, "Select a Backup file to restore");
  EXPECT_EQ(FieldText(GadgetRestoreName), archive);
  EXPECT_TRUE(Box().contains("Number Of Files    : 2"));
  EXPECT_TRUE(GoEnabled());

  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreBrowse);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
  EXPECT_EQ(FieldText(GadgetRestoreName), "");
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(GoEnabled());
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetRestoreBrowse));
}

TEST_F(RestoreTabTest, RestoresToTheStoredPathsAskingBeforeEachReplacement) {
  WriteFile(Path("Data/adams.vnx"), "changed");
  WriteFile(Path("Data/smith.vnx"), "changed too");
  Name(archive);
  {
    ScriptedMessageBoxes boxes({mb::IdYes, mb::IdNo, mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetRestoreGo);
    ASSERT_EQ(boxes.Asked().size(), 3u);
    EXPECT_EQ(boxes.Asked()[0].title, "Confirm file overwrite...");
    EXPECT_EQ(boxes.Asked()[2].title, "Restore complete!");
    EXPECT_EQ(boxes.Asked()[2].text,
              "Number of files restored:  1\r\n\r\n(See the 'Backup File Information' box for details)");
  }
  EXPECT_EQ(ReadFile(Path("Data/adams.vnx")), "adams");
  EXPECT_EQ(ReadFile(Path("Data/smith.vnx")), "changed too");
  EXPECT_TRUE(Box().contains(QString::fromStdString("  " + Path("Data/adams.vnx") + " ... restored\n")));
  EXPECT_TRUE(Box().contains(QString::fromStdString("  " + Path("Data/smith.vnx") + " ... SKIPPED (target file exists)\n")));
  EXPECT_TRUE(GoEnabled());
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetRestoreExit));

  // Nothing restored: every replacement declined.
  {
    ScriptedMessageBoxes boxes({mb::IdNo, mb::IdNo, mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetRestoreGo);
    ASSERT_EQ(boxes.Asked().size(), 3u);
    EXPECT_EQ(boxes.Asked()[2].title, "Results of Restore procedure...");
  }
  // Everything restored: Go has nothing left to do.
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreGo);
  EXPECT_EQ(ReadFile(Path("Data/smith.vnx")), "smith");
  EXPECT_FALSE(GoEnabled());
}

TEST_F(RestoreTabTest, AChosenFolderTakesEveryFileOrTheRestoreIsCancelled) {
  Name(archive);
  Click(GadgetOriginalPaths);
  ASSERT_FALSE(Gadget<QCheckBox>(GadgetOriginalPaths)->isChecked());
  {
    dialogs.folders = {""};
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetRestoreGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Restore procedure cancelled...");
    EXPECT_EQ(boxes.Asked()[0].text, "Returning to main form.");
    EXPECT_EQ(dialogs.asked.back().title, "Select path for restored files (Cancel to abort)");
    EXPECT_EQ(dialogs.asked.back().start, "/");
  }
  dialogs.folders = {Path("chosen")};
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreGo);
  EXPECT_EQ(ReadFile(Path("chosen/adams.vnx")), "adams");
  EXPECT_EQ(ReadFile(Path("chosen/smith.vnx")), "smith");
  EXPECT_TRUE(Box().contains("  adams.vnx ... restored\n"));
  EXPECT_TRUE(Box().contains(QString::fromUtf8("\u00B7 Number Of Files Restored:  2")));
}

}  // namespace
