// A name typed into the backup field and the same name typed into the restore
// field mean the same archive, and a backup that cannot write its archive
// says why.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "archive_ui.h"
#include "backup_run.h"
#include "gadget_registry.h"
#include "ini_file.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "read_only_folder.h"
#include "scoped_environment.h"
#include "test_prerequisites.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

// Makes the program folder's own archive of a name a backup also gets.
class QuietUi : public ArchiveUi {
 public:
  int MessageBox(const std::string&, const std::string&, int) override { return mb::IdOk; }
  std::string ChooseFolder(const std::string&, const std::string&) override { return ""; }
};

class TypedArchiveNameTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    WriteIni("[Prefs]\r\nddir=\r\n");
    WriteFile(Path("Data/adams.vnx"), "adams");
    WriteFile(Path("Data/smith.vnx"), "smith");
    fs::create_directories(Path("Data/old"));
    fs::create_directories(Path("home"));
    Start();
  }

  // Types the text over the field's own, as the user does, and leaves the field with Tab.
  void Type(int tab, int field, const std::string& text) {
    ShowTab(tab);
    auto* edit = Gadget<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
    ASSERT_EQ(FieldText(field), text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  QString Box() { return Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText(); }
};

// Backup writes each name where Restore, given the same text, then finds and
// lists it, and Go restores from it: a bare name and one with folders below the
// data folder, blanks around either no part of it, "~/" in the home folder, a
// full path as it is. An archive of the same name in the program folder is
// neither written nor listed.
TEST_F(TypedArchiveNameTest, BackupWritesWhereRestoreFindsTheSameName) {
  const ScopedEnvironment home("HOME", Path("home"));
  QuietUi ui;
  WriteFile(Path("decoy.txt"), "not a loan");
  ASSERT_EQ(BackupFiles(Path("a.zip"), {Path("decoy.txt")}, ui), 1);
  const std::string decoy = ReadFile(Path("a.zip"));
  struct Case {
    std::string typed;
    std::string archive;
  };
  const Case cases[] = {
      {"a.zip", Path("Data/a.zip")},
      {"old/loans.zip", Path("Data/old/loans.zip")},
      {" old/lead.zip", Path("Data/old/lead.zip")},
      {"trail.zip  ", Path("Data/trail.zip")},
      {"  ~/home.zip ", Path("home/home.zip")},
      {" " + Path("Data/old/full.zip"), Path("Data/old/full.zip")},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("typed '" + c.typed + "'");
    Type(TabBackup, GadgetBackupName, c.typed);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Click(GadgetBackupGo);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
      EXPECT_TRUE(boxes.Asked()[0].text.starts_with("Backup file '" + c.archive + "' has been sucessfully created."))
          << boxes.Asked()[0].text;
    }
    EXPECT_TRUE(fs::is_regular_file(c.archive));
    EXPECT_EQ(ReadPref("System", "LstBkup", Path("Data/Deviru.daz")), c.archive);

    // Typed again on the restore tab: found and listed, the field showing the whole path.
    Type(TabRestore, GadgetRestoreName, c.typed);
    EXPECT_EQ(FieldText(GadgetRestoreName), c.archive);
    EXPECT_TRUE(Box().contains(QString::fromStdString("File Path & Name   : " + c.archive + "\n")))
        << Box().toStdString();
    EXPECT_TRUE(Box().contains("Number Of Files    : 3")) << Box().toStdString();
    ASSERT_TRUE(GadgetWidget(GadgetRestoreGo)->isEnabled());

    const std::string chosen = Path("restored/" + std::to_string(run++));
    fs::create_directories(chosen);
    Gadget<QCheckBox>(GadgetOriginalPaths)->setChecked(false);
    dialogs.folders = {chosen};
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetRestoreGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Restore complete!") << boxes.Asked()[0].text;
    EXPECT_EQ(ReadFile(chosen + "/adams.vnx"), "adams");
    EXPECT_EQ(ReadFile(chosen + "/smith.vnx"), "smith");
  }
  EXPECT_EQ(ReadFile(Path("a.zip")), decoy);
  for (const char* stray : {"Data/ old", "old", "~", "Data/~", "Data/trail.zip  "})
    EXPECT_FALSE(fs::exists(Path(stray))) << stray;
}

// The file dialog of Backup's Browse starts at the archive the typed name means.
TEST_F(TypedArchiveNameTest, BrowseStartsAtTheArchiveTheTypedNameMeans) {
  const ScopedEnvironment home("HOME", Path("home"));
  for (const auto& [typed, start] : {std::pair{std::string("a.zip"), Path("Data/a.zip")},
                                     std::pair{std::string(" old/lead.zip"), Path("Data/old/lead.zip")},
                                     std::pair{std::string(" ~/home.zip"), Path("home/home.zip")}}) {
    Type(TabBackup, GadgetBackupName, typed);
    dialogs.fileNames = {""};
    Click(GadgetBackupBrowse);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().title, "Select/enter a filename for this Backup");
    EXPECT_EQ(dialogs.asked.back().start, start) << typed;
    EXPECT_EQ(FieldText(GadgetBackupName), typed);
  }
}

// A backup whose archive cannot be made says why: the folder typed is not
// there, the path runs through a file, the folder takes no new file from this
// user, or the name is a folder's. Nothing is written or remembered, and the
// field keeps the name for mending.
TEST_F(TypedArchiveNameTest, ABackupThatCannotBeWrittenSaysWhy) {
  fs::create_directories(Path("Data/locked"));
  fs::create_directories(Path("Data/folder.zip"));
  ReadOnlyFolder lock(Path("Data/locked"));
  REQUIRE_PREREQUISITE(lock.Held(), "no read-only folder possible here");
  struct Case {
    std::string typed;
    std::string reason;
  };
  const Case cases[] = {
      {"new/loans.zip", "The folder:\r\n\t" + Path("Data/new") + "\r\ndoes not exist."},
      {" new/more/loans.zip", "The folder:\r\n\t" + Path("Data/new/more") + "\r\ndoes not exist."},
      {"adams.vnx/loans.zip", "The path:\r\n\t" + Path("Data/adams.vnx") + "\r\nis a file, not a folder."},
      {"locked/loans.zip", "The folder:\r\n\t" + Path("Data/locked") + "\r\ncannot be written to (Permission denied)."},
      {"folder.zip", "The path:\r\n\t" + Path("Data/folder.zip") + "\r\nis a folder, not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed '" + c.typed + "'");
    Type(TabBackup, GadgetBackupName, c.typed);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Error during backup...");
    EXPECT_EQ(boxes.Asked()[0].text, "The backup file:\r\n\t" + Path("Data/" + std::string(textkit::Trim(c.typed))) +
                                         "\r\ncould not be written.\r\n\r\n" + c.reason +
                                         "\r\n\r\nAborting the backup procedure.");
    EXPECT_EQ(FieldText(GadgetBackupName), c.typed);
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
  }
  lock.Release();
  EXPECT_TRUE(fs::is_empty(Path("Data/locked")));
  EXPECT_TRUE(fs::is_empty(Path("Data/folder.zip")));
  EXPECT_FALSE(fs::exists(Path("Data/new")));
  EXPECT_EQ(ReadPref("System", "LstBkup", Path("Data/Deviru.daz")), "");
  EXPECT_EQ(FieldText(GadgetRestoreName), "");
}

}  // namespace
