// Start-up: the screen check, the date mask, the command line, and the window
// filled from the INI file.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archive_writer.h"
#include "display_check.h"
#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_main.h"
#include "utility_state.h"
#include "utility_test_env.h"

namespace {

QString Text(int id) { return QString::fromStdString(FieldText(id)); }
QString LabelText(int id) { return Gadget<QLabel>(id)->text(); }
bool Enabled(int id) { return GadgetWidget(id)->isEnabled(); }

QStringList Items(int id, bool checkedOnly = false) {
  QStringList items;
  auto* list = Gadget<QListWidget>(id);
  for (int row = 0; row < list->count(); ++row)
    if (!checkedOnly || list->item(row)->checkState() == Qt::Checked) items << list->item(row)->text();
  return items;
}

TEST(DisplayCheckTest, ResolutionAndDesktopDecideTheWindow) {
  struct Case {
    int twips, desktopWidth, desktopHeight;
    int width, height;
    bool tooSmall;
  };
  for (const Case& c : {Case{15, 1024, 768, 574, 431, false}, Case{15, 400, 300, 574, 431, false},
                        Case{12, 640, 480, 717, 538, true}, Case{12, 800, 600, 717, 538, false},
                        Case{10, 1920, 1080, 861, 646, false}}) {
    const UtilityWindowSize size = ChooseUtilityWindowSize(c.twips, c.desktopWidth, c.desktopHeight);
    EXPECT_EQ(size.width, c.width) << c.twips;
    EXPECT_EQ(size.height, c.height) << c.twips;
    EXPECT_EQ(size.tooSmall, c.tooSmall) << c.twips << " " << c.desktopWidth;
  }
  const std::string text = UtilityDisplayProblemText(12, 640, 480);
  EXPECT_TRUE(text.starts_with(
      "Your system is currently set for a DPI setting of 120 which will require a minimum window size of "
      "725x579 for the program's"))
      << text;
  EXPECT_NE(text.find("your current desktop size is set for 640x480, which prevents"), std::string::npos);
}

class StartupTest : public UtilityTest {};

TEST_F(StartupTest, TheDisplayCheckOffersADesktopSizedWindowOrNone) {
  ScriptedMessageBoxes cancel({mb::IdCancel}, FailOnUnexpectedBox());
  EXPECT_EQ(StartBackupUtility("", {12, 640, 480}), nullptr);
  ASSERT_EQ(cancel.Asked().size(), 1u);
  EXPECT_EQ(cancel.Asked()[0].title, "Display problem encountered...");
  EXPECT_EQ(cancel.Asked()[0].flags, mb::OkCancel | mb::DefButton2 | mb::IconExclamation);

  WriteIni("[Prefs]\r\n");
  ScriptedMessageBoxes ok({mb::IdOk}, FailOnUnexpectedBox());
  window_.reset(StartBackupUtility("", {12, 640, 480}));
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(Window().size(), QSize(640, 480));
  EXPECT_DOUBLE_EQ(Utility.ScaleX, 640.0 / 574);
  EXPECT_DOUBLE_EQ(Utility.ScaleY, 480.0 / 431);
  EXPECT_EQ(GadgetWidget(GadgetUtilityPanel)->geometry(), QRect(11, 11, 615, 428));
}

TEST_F(StartupTest, AScreenTheToolkitScalesGetsItsSizeInLayoutUnits) {
  WriteIni("[Prefs]\r\n");
  // 640 x 480 at 120 dots per inch, shown at 1.25: a desktop of 512 x 384 units.
  ScriptedMessageBoxes ok({mb::IdOk}, FailOnUnexpectedBox());
  window_.reset(StartBackupUtility("", {12, 640, 480, 1.25}));
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(ok.Asked()[0].title, "Display problem encountered...");
  EXPECT_EQ(Window().size(), QSize(512, 384));
  window_.reset();
  ResetUtilityState();
  // 800 x 600 holds the design at 120: the toolkit's scaling alone grows it.
  window_.reset(StartBackupUtility("", {12, 800, 600, 1.25}));
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(Window().size(), QSize(574, 431));
}

TEST_F(StartupTest, TheParameterRequestsTheRelaunchInExactCaseOnly) {
  WriteIni("[Prefs]\r\n");
  for (const auto& [parameter, relaunch] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {"relaunch_vn", false}, {"RELAUNCH_VN", true}, {"  RELAUNCH_VN ", true}, {"OTHER", false}}) {
    ResetUtilityState();
    Start(parameter);
    EXPECT_EQ(Utility.RelaunchRequested, relaunch) << "\"" << parameter << "\"";
  }
}

TEST_F(StartupTest, WithoutSavedKeysTheDataFolderGivesTheDefaults) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  for (const char* name : {"smith.vnx", "Adams.VNX", "notes.txt"}) WriteFile(Path(std::string("Data/") + name), "x");
  Start();
  EXPECT_EQ(Window().windowTitle(), "Vantorel 10 Backup/Restore Utility");
  EXPECT_EQ(Gadget<QTabWidget>(GadgetUtilityPanel)->currentIndex(), TabBackup);
  EXPECT_EQ(Window().Hint(), "Click the 'Browse' button to change the backup file's location or name");
  EXPECT_EQ(Text(GadgetBackupName), QString::fromStdString(Path("Data/VNX10Bkup.zip")));
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
  EXPECT_EQ(Gadget<QLineEdit>(GadgetBackupName)->selectedText(), Text(GadgetBackupName));
  EXPECT_EQ(Items(GadgetDataFileList), (QStringList{"Adams.VNX", "smith.vnx"}));
  EXPECT_EQ(Items(GadgetDataFileList, true), Items(GadgetDataFileList));
  EXPECT_EQ(LabelText(GadgetQueueCount), "3");
  EXPECT_TRUE(Enabled(GadgetBackupGo));
  EXPECT_EQ(Text(GadgetRestoreName), "");
  EXPECT_FALSE(Enabled(GadgetRestoreGo));
  EXPECT_FALSE(Enabled(GadgetOriginalPaths));
  EXPECT_EQ(Text(GadgetDefaultName), "VNX10Bkup.zip");
  EXPECT_EQ(LabelText(GadgetDefaultPathText), QString::fromStdString(" " + Path("Data")));
  EXPECT_EQ(Utility.BackupDefaultPath, Path("Data/VNX10Bkup.zip"));
  EXPECT_FALSE(Enabled(GadgetSaveDefaults));
  EXPECT_FALSE(Enabled(GadgetDefaultsReset));
}

TEST_F(StartupTest, SavedKeysGiveTheBackupNameTheDefaultsAndTheLastArchive) {
  fs::create_directories(Path("Backups"));
  {
    ArchiveWriter writer(Path("Backups/last.ZIP"));
    WriteFile(Path("Data/a.vnx"), "a");
    ASSERT_TRUE(writer.AddFile(Path("Data/a.vnx")));
    ASSERT_TRUE(writer.Commit());
  }
  WriteIni("[Prefs]\r\nddir=" + Path("Loans") + "\r\n[System]\r\nBakPath=" + Path("Backups/MyLoans.zip") +
           "\r\nLstBkup=" + Path("Backups/last.ZIP") + "\r\n");
  WriteFile(Path("Loans/z.vnx"), "z");
  Start();
  EXPECT_EQ(Text(GadgetBackupName), QString::fromStdString(Path("Backups/MyLoans.zip")));
  EXPECT_EQ(Utility.DataFolder, Path("Loans"));
  EXPECT_EQ(Items(GadgetDataFileList), QStringList{"z.vnx"});
  EXPECT_EQ(Text(GadgetDefaultName), "MyLoans.zip");
  EXPECT_EQ(LabelText(GadgetDefaultPathText), QString::fromStdString(" " + Path("Backups")));
  EXPECT_EQ(Text(GadgetRestoreName), QString::fromStdString(Path("Backups/last.ZIP")));
  EXPECT_TRUE(Enabled(GadgetRestoreGo));
  EXPECT_TRUE(Enabled(GadgetOriginalPaths));
  const QString box = Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText();
  EXPECT_TRUE(box.startsWith(QString::fromUtf8("\u00B7 THIS IS THE LAST BACKUP FILE CREATED ("))) << box.toStdString();
  EXPECT_TRUE(box.contains(" @ ")) << box.toStdString();
  EXPECT_TRUE(box.contains("Number Of Files    : 1"));
}

TEST_F(StartupTest, WindowsPathsAndOtherFilesInTheKeysAreIgnored) {
  WriteFile(Path("old/backup.txt"), "not an archive");
  WriteIni("[Prefs]\r\nddir=C:\\Radiro10\\Data\r\n[System]\r\nBakPath=D:\\Backups\\MyLoans.zip\r\nLstBkup=" +
           Path("old/backup.txt") + "\r\n");
  WriteFile(Path("Data/a.vnx"), "a");
  Start();
  EXPECT_EQ(Text(GadgetBackupName), QString::fromStdString(Path("Data/VNX10Bkup.zip")));
  EXPECT_EQ(Utility.DataFolder, Path("Data"));
  EXPECT_EQ(Items(GadgetDataFileList), QStringList{"a.vnx"});
  EXPECT_EQ(Text(GadgetRestoreName), "");
  EXPECT_FALSE(Enabled(GadgetRestoreGo));
}

TEST_F(StartupTest, WithoutDataFilesTheListIsDisabledAndNothingCounted) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  Start();
  EXPECT_EQ(Items(GadgetDataFileList), QStringList{});
  EXPECT_FALSE(Enabled(GadgetDataFileList));
  EXPECT_EQ(LabelText(GadgetQueueCount), "0");
  EXPECT_FALSE(Enabled(GadgetBackupGo));
}

TEST_F(StartupTest, AMissingIniFileIsNoticedAndNothingIsListed) {
  fs::remove_all(Path("Data"));
  Start("", {mb::IdOk});
  EXPECT_EQ(Utility.PrefsIniPath, "");
  EXPECT_EQ(Text(GadgetBackupName), QString::fromStdString(Path("VNX10Bkup.zip")));
  EXPECT_EQ(Items(GadgetDataFileList), QStringList{});
  EXPECT_EQ(LabelText(GadgetQueueCount), "0");
  EXPECT_FALSE(Enabled(GadgetBackupGo));
  EXPECT_EQ(LabelText(GadgetDefaultPathText), QString::fromStdString(" " + folder_));
  EXPECT_FALSE(fs::exists(Path("Data/Deviru.daz")));
}

}  // namespace
