// The backup tab on the real window: the queue count, the name field, the date
// suffix, the file dialogs and the Go, Clear ALL buttons.
#include <QApplication>
#include <QChar>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "archive_reader.h"
#include "beep.h"
#include "clipboard_offers.h"
#include "date64.h"
#include "event_deadline.h"
#include "file_chooser.h"
#include "file_name_items.h"
#include "file_name_length.h"
#include "folder_file_list.h"
#include "followed_folders.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "immutable_folder.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "read_only_folder.h"
#include "ini_file.h"
#include "scaled_run.h"
#include "scoped_environment.h"
#include "shown_paths.h"
#include "size_limited_run.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_dialogs.h"
#include "utility_ids.h"
#include "test_prerequisites.h"
#include "file_dialog_wait.h"
#include "utility_state.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

class BackupTabTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    WriteIni("[Prefs]\r\nddir=\r\n");
    WriteFile(Path("Data/adams.vnx"), "adams");
    WriteFile(Path("Data/smith.vnx"), "smith");
    WriteFile(Path("extra/notes.txt"), "notes");
    Start();
    ShowTab(TabBackup);
  }

  QString Count() { return Gadget<QLabel>(GadgetQueueCount)->text(); }
  bool GoEnabled() { return GadgetWidget(GadgetBackupGo)->isEnabled(); }
  void SetChecked(int list, int row, bool checked) {
    Gadget<QListWidget>(list)->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  void AddExtra(const std::string& path) {
    dialogs.fileLists.push_back({path});
    Click(GadgetAddFiles);
  }
  std::vector<std::string> EntryNames(const std::string& archive) {
    std::vector<std::string> names;
    ArchiveReader reader(archive);
    ArchiveEntryInfo info;
    for (int i = 0; reader.Entry(i, info); ++i) names.push_back(info.name);
    return names;
  }
};

TEST_F(BackupTabTest, TheCountFollowsTheCheckMarksAndTheName) {
  EXPECT_EQ(Count(), "3");
  SetChecked(GadgetDataFileList, 0, false);
  SetChecked(GadgetDataFileList, 1, false);
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(GoEnabled());
  SetChecked(GadgetDataFileList, 0, true);
  EXPECT_EQ(Count(), "2");
  EXPECT_TRUE(GoEnabled());
  AddExtra(Path("extra/notes.txt"));
  EXPECT_EQ(Count(), "3");
  SetChecked(GadgetExtraFileList, 0, false);
  EXPECT_EQ(Count(), "2");

  // An emptied name disables Go once the field is left.
  GadgetWidget(GadgetBackupName)->setFocus();
  Gadget<QLineEdit>(GadgetBackupName)->clear();
  GadgetWidget(GadgetDataFileList)->setFocus();
  EXPECT_FALSE(GoEnabled());

  Click(GadgetClearAll);
  EXPECT_EQ(Count(), "0");
  EXPECT_FALSE(GoEnabled());
  EXPECT_EQ(Gadget<QListWidget>(GadgetDataFileList)->count(), 2);
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
}

// With the window open, a data file copied into the data folder is listed,
// checked and counted, and one removed goes; the files still there keep their
// check marks and the selection. The list is disabled while it is empty, and
// Go backs up what it shows. In English and in German, with a name from
// Windows.
TEST_F(BackupTabTest, TheDataFileListFollowsTheDataFolder) {
  struct Case {
    const char* language;
    QLocale locale;
    std::string copied;
  };
  const Case cases[] = {
      {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "jones.vnx"},
      {"de_DE", QLocale(QLocale::German, QLocale::Germany), "M\xFCller.vnx"},
  };
  auto* list = Gadget<FolderFileList>(GadgetDataFileList);
  Relistings read(list);
  const auto shown = [list] {
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
      items << (list->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + list->item(row)->text();
    return items;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedUserLocale locale(c.locale);
    ASSERT_EQ(shown(), (QStringList{"[x] adams.vnx", "[x] smith.vnx"}));
    SetChecked(GadgetDataFileList, 1, false);
    list->setCurrentRow(1);
    WriteFile(Path("Data/" + c.copied), "copied");
    fs::remove(Path("Data/adams.vnx"));
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(shown(), (QStringList{"[x] " + FileNameText(c.copied), "[ ] smith.vnx"}));
    EXPECT_EQ(list->currentItem()->text(), "smith.vnx");
    EXPECT_EQ(Count(), "2");
    Window().grab().save(QDir::temp().filePath(QString("pelmora_data_files_followed_%1.png").arg(c.language)));
    SetFieldText(GadgetBackupName, "loans.zip");
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Click(GadgetBackupGo);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
    }
    EXPECT_EQ(EntryNames(Path("Data/loans.zip")),
              (std::vector<std::string>{Path("Data/" + c.copied), Path("Data/Deviru.daz")}));

    read.Restart();  // the backup written there may have been read
    for (const std::string& name : {c.copied, std::string("smith.vnx"), std::string("loans.zip")})
      fs::remove(Path("Data/" + name));
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(GoEnabled());

    WriteFile(Path("Data/adams.vnx"), "adams");
    WriteFile(Path("Data/smith.vnx"), "smith");
    ASSERT_TRUE(read.Next());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(Count(), "3");
    EXPECT_TRUE(GoEnabled());
  }
  // Nothing is read while nothing changes.
  EXPECT_EQ(read.After(1000), 0);
}

// The data folder, named as on Windows, moved away from a shell while the
// window lists it: its files go, the count is 0 and Go disabled; moved back,
// they come back checked. Removed and made again with four loans: the four are
// listed and counted, and the folder is still followed afterwards.
TEST_F(UtilityTest, TheDataFileListFollowsItsFolderMovedAwayOrMadeAgain) {
  ScopedUserLocale locale(QLocale(QLocale::German, QLocale::Germany));
  const std::string data = Path("Daten/Sicherung_\xE4/Kunden_\xFC");
  WriteFile(data + "/adams.vnx", "adams");
  WriteFile(data + "/smith.vnx", "smith");
  WriteIni("[Prefs]\r\nddir=\r\n");
  ASSERT_NE(WritePrefPath("Prefs", "ddir", data, Path("Data/Deviru.daz")), 0);
  Start();
  ShowTab(TabBackup);
  auto* list = Gadget<FolderFileList>(GadgetDataFileList);
  const auto shown = [list] {
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
      items << (list->item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + list->item(row)->text();
    return items;
  };
  const auto count = [] { return Gadget<QLabel>(GadgetQueueCount)->text(); };
  const auto go = [] { return GadgetWidget(GadgetBackupGo)->isEnabled(); };
  ASSERT_EQ(shown(), (QStringList{"[x] adams.vnx", "[x] smith.vnx"}));
  Relistings read(list);

  fs::rename(data, data + ".alt");
  ASSERT_TRUE(read.Next());
  EXPECT_EQ(shown(), QStringList{});
  EXPECT_EQ(count(), "0");
  EXPECT_FALSE(go());
  EXPECT_FALSE(list->isEnabled());
  Window().grab().save(QDir::temp().filePath("pelmora_data_folder_moved_away_de_DE.png"));
  fs::rename(data + ".alt", data);
  ASSERT_TRUE(read.Next());
  EXPECT_EQ(shown(), (QStringList{"[x] adams.vnx", "[x] smith.vnx"}));
  EXPECT_EQ(count(), "3");
  EXPECT_TRUE(go());

  fs::remove_all(data);
  ASSERT_TRUE(read.Next());
  EXPECT_EQ(count(), "0");
  for (const char* loan : {"bauer.vnx", "m\xFCller.vnx", "schmidt.vnx", "weber.vnx"})
    WriteFile(data + "/" + loan, loan);
  ASSERT_TRUE(read.Next());
  EXPECT_EQ(shown(), (QStringList{"[x] bauer.vnx", QString::fromUtf8("[x] m\u00FCller.vnx"), "[x] schmidt.vnx",
                                  "[x] weber.vnx"}));
  EXPECT_EQ(count(), "5");
  EXPECT_TRUE(go());
  EXPECT_TRUE(list->isEnabled());
  Window().grab().save(QDir::temp().filePath("pelmora_data_folder_made_again_de_DE.png"));
  fs::remove(data + "/weber.vnx");
  ASSERT_TRUE(read.Next());
  EXPECT_EQ(count(), "4");
}

// Alt and a key is a menu key: where no button takes it, the name field types
// nothing from it and answers with the warning sound.
TEST_F(BackupTabTest, TheNameFieldTypesNothingFromAMenuKey) {
  auto* name = Gadget<QLineEdit>(GadgetBackupName);
  name->setFocus();
  name->setText("loans");
  const int64_t beeps = BeepCount();
  for (char key : {'q', 'k', '5'}) QTest::keyClick(name, key, Qt::AltModifier);
  EXPECT_EQ(name->text().toStdString(), "loans");
  EXPECT_EQ(BeepCount() - beeps, 3);
  QTest::keyClick(name, '2');
  EXPECT_EQ(name->text().toStdString(), "loans2") << "a plain key still types";
}

// A name pasted or dropped goes in as typed: a line break inside it, which
// typed would move on, refuses it (Go wrote an archive whose name held a line
// feed), and the blanks and line break around a copied path are left out.
TEST_F(BackupTabTest, ThePastedNameTakesNoLineBreak) {
  auto* name = Gadget<QLineEdit>(GadgetBackupName);
  name->setFocus();
  name->setText("loans.zip");
  name->selectAll();
  const int64_t beeps = BeepCount();
  for (const char* broken : {"a\nb.zip", "a\rb.zip", "a\tb.zip"}) {
    OfferTextOnClipboard(broken);
    QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(name->text().toStdString(), "loans.zip");
    EXPECT_EQ(name->selectedText().toStdString(), "loans.zip");
  }
  EXPECT_EQ(BeepCount() - beeps, 3);
  OfferTextOnClipboard("  other.zip\n");
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text().toStdString(), "other.zip");
}

TEST_F(BackupTabTest, TheDateSuffixComesAndGoesWithTheBox) {
  const std::string today = Date64Format("%yy%mm%dd", Date64Now());
  Click(GadgetDateSuffix);
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Data/VNX10Bkup" + today + ".zip"));
  Click(GadgetDateSuffix);
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Data/VNX10Bkup.zip"));

  SetFieldText(GadgetBackupName, Path("Data/"));
  Click(GadgetDateSuffix);
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Data/"));
  SetFieldText(GadgetBackupName, Path("Data/Mine.zip"));
  Click(GadgetDateSuffix);
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Data/Mine.zip"));
}

// A name as long as a name may be (255 bytes) makes room for the date before
// it, a character never cut, and Go writes the archive under it.
TEST_F(BackupTabTest, TheDateSuffixKeepsALongNameWritable) {
  const std::string today = Date64Format("%yy%mm%dd", Date64Now());
  const std::string umlaut = "\xC3\xBC";  // ü
  const struct {
    std::string name;    // 255 bytes with ".zip"
    std::string dated;   // 255 bytes with the date and ".zip"
  } cases[] = {
      {std::string(251, 'b'), std::string(245, 'b') + today},
      {std::string(244, 'b') + umlaut + std::string(5, 'b'), std::string(244, 'b') + today},
  };
  for (const auto& c : cases) {
    if (Gadget<QCheckBox>(GadgetDateSuffix)->isChecked()) Click(GadgetDateSuffix);
    SetFieldText(GadgetBackupName, Path("Data/" + c.name + ".zip"));
    Click(GadgetDateSuffix);
    const std::string archive = Path("Data/" + c.dated + ".zip");
    EXPECT_EQ(FieldText(GadgetBackupName), archive);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
    EXPECT_TRUE(fs::is_regular_file(archive));
    Activate();
  }
}

TEST_F(BackupTabTest, AdditionalFilesAreListedOnceAndNeverTheIniFile) {
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  dialogs.fileLists.push_back({Path("extra/notes.txt"), Path("Data/Deviru.daz"), Path("Data/smith.vnx"),
                               Path("extra/notes.txt"), Path("extra/more.txt")});
  Click(GadgetAddFiles);
  EXPECT_EQ(dialogs.asked.back().title, "Select Additional Files To Backup");
  auto* extras = Gadget<QListWidget>(GadgetExtraFileList);
  ASSERT_EQ(extras->count(), 2);
  EXPECT_EQ(extras->item(1)->text().toStdString(), Path("extra/more.txt"));
  EXPECT_EQ(extras->currentRow(), 1);
  EXPECT_EQ(Count(), "5");
  ASSERT_EQ(boxes.Asked().size(), 3u);
  EXPECT_EQ(boxes.Asked()[0].text, "Your Deviru.daz file is AUTOMATICALLY included in your backups.");
  EXPECT_EQ(boxes.Asked()[1].text, "The file '" + Path("Data/smith.vnx") +
                                       "' has already been listed in your 'default' data files listing...\r\n\r\n"
                                       "It cannot be included more than once in the backup queue.");
  EXPECT_EQ(boxes.Asked()[2].text, "The file '" + Path("extra/notes.txt") +
                                       "' has already been listed in your 'Additional files' listing...\r\n\r\n"
                                       "It cannot be included more than once in the backup queue.");
  for (const AskedMessageBox& asked : boxes.Asked()) EXPECT_EQ(asked.title, "Duplicate filename");
}

// Additional files from one deep folder each show their name whole in the
// list, their paths shortened in the middle, with nothing out of sight to the
// right, also once more of them than the list holds bring a scroll bar; the
// whole path is the item's tip (the test below runs this at 1.25).
TEST_F(BackupTabTest, EachAdditionalFileShowsItsNameWhole) {
  const ScopedUserLocale german(QLocale("de_DE"));
  const std::string deep = Path("extra/Daten/Sicherung_2024/Kunden_Nord/");
  std::vector<std::string> files;
  const auto add = [&](const std::vector<std::string>& names) {
    std::vector<std::string> added;
    for (const std::string& name : names) {
      WriteFile(deep + name, "x");
      added.push_back(deep + name);
    }
    files.insert(files.end(), added.begin(), added.end());
    dialogs.fileLists.push_back(added);
    Click(GadgetAddFiles);
  };
  auto* extras = Gadget<QListWidget>(GadgetExtraFileList);
  const auto shownWhole = [&] {
    ASSERT_EQ(extras->count(), static_cast<int>(files.size()));
    QApplication::processEvents();
    EXPECT_EQ(extras->horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < extras->count(); ++row) {
      const QString text = ShownPathText(*extras, extras->model()->index(row, 0));
      const QString name = QString::fromStdString(files[row].substr(deep.size()));
      EXPECT_TRUE(text.endsWith("/" + name)) << text.toStdString();
      EXPECT_LE(extras->fontMetrics().horizontalAdvance(text), extras->viewport()->width()) << text.toStdString();
      EXPECT_EQ(extras->item(row)->text().toStdString(), files[row]);
      EXPECT_EQ(extras->item(row)->toolTip().toStdString(), files[row]);
    }
  };
  add({"Darlehen_Mueller_2019.vnx", "Darlehen_Mueller_2020.vnx", "Darlehen_Schmidt_2019.vnx"});
  shownWhole();
  Window().grab().save(QString::fromStdString(testing::TempDir()) + "pelmora_additional_files_at_" +
                       QString::number(Window().devicePixelRatioF()) + ".png");
  std::vector<std::string> more;
  for (int year = 2010; year <= 2018; ++year) more.push_back("Darlehen_Weber_" + std::to_string(year) + ".vnx");
  add(more);
  EXPECT_TRUE(extras->verticalScrollBar()->isVisible());
  shownWhole();
  Window().grab().save(QString::fromStdString(testing::TempDir()) + "pelmora_many_additional_files_at_" +
                       QString::number(Window().devicePixelRatioF()) + ".png");
}

// Data files of names as long as a name may be that start alike show the
// ends of their names, so they read apart, their tips whole (the test below
// runs this at 1.25).
TEST_F(BackupTabTest, DataFilesOfLongNamesThatStartAlikeShowTheirEnds) {
  const std::string start = std::string(200, 'D') + "_Filiale_Nord_";
  for (const char* year : {"2023", "2024"}) WriteFile(Path("Data/" + start + year + "_Hauptstrasse_12.vnx"), "x");
  auto* list = Gadget<FolderFileList>(GadgetDataFileList);
  ASSERT_TRUE(QTest::qWaitFor([list] { return list->count() == 4; }, kEventDeadlineMs)) << list->count();
  QApplication::processEvents();
  ExpectLongNamesShowTheirEnds(*list);
  Window().grab().save(QString::fromStdString(testing::TempDir()) + "pelmora_long_data_files_at_" +
                       QString::number(Window().devicePixelRatioF()) + ".png");
}

TEST(BackupTabScaledTest, DataFilesOfLongNamesThatStartAlikeShowTheirEndsAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "BackupTabTest.DataFilesOfLongNamesThatStartAlikeShowTheirEnds"), 0);
}

TEST(BackupTabScaledTest, EachAdditionalFileShowsItsNameWholeAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "BackupTabTest.EachAdditionalFileShowsItsNameWhole"), 0);
}

TEST_F(BackupTabTest, TheArchiveDialogTakesZipNamesOnly) {
  dialogs.fileNames = {"/somewhere/backup.", "/somewhere/backup", "", "/somewhere/backup.txt"};
  Click(GadgetBackupBrowse);
  EXPECT_EQ(dialogs.asked[0].title, "Select/enter a filename for this Backup");
  EXPECT_EQ(dialogs.asked[0].start, Path("Data/VNX10Bkup.zip"));
  EXPECT_EQ(FieldText(GadgetBackupName), "/somewhere/backup.zip");
  Click(GadgetBackupBrowse);
  EXPECT_EQ(FieldText(GadgetBackupName), "/somewhere/backup.zip");
  Click(GadgetBackupBrowse);  // cancelled
  EXPECT_EQ(FieldText(GadgetBackupName), "/somewhere/backup.zip");
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetBackupBrowse);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Invalid file extension");
  EXPECT_EQ(boxes.Asked()[0].text,
            "A Backup file name MUST use the '.zip' extension.\r\n\r\n(Current selection = backup.txt)\r\n\r\n"
            "Please try again.");
  EXPECT_EQ(FieldText(GadgetBackupName), "");

  // A name too long once ".zip" is added is refused as such.
  const std::string tooLong(252, 'b');
  dialogs.fileNames = {"/somewhere/" + tooLong};
  {
    ScriptedMessageBoxes tooLongBox({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupBrowse);
    ASSERT_EQ(tooLongBox.Asked().size(), 1u);
    EXPECT_EQ(tooLongBox.Asked()[0].title, "Invalid file name");
    EXPECT_EQ(tooLongBox.Asked()[0].text, FileNameTooLongMessage(tooLong + ".zip"));
    EXPECT_EQ(FieldText(GadgetBackupName), "");
  }

  // An empty field starts the dialog in the data folder.
  dialogs.fileNames = {""};
  Click(GadgetBackupBrowse);
  EXPECT_EQ(dialogs.asked.back().start, Path("Data/*.zip"));
}

TEST_F(BackupTabTest, GoRefusesMissingAndWrongNames) {
  struct Case {
    std::string name;
    std::string text;
  };
  for (const Case& c : {Case{"  ", "You must furnish a valid path & filename for the Backup file to be created."},
                        Case{Path("Data/backup.txt"), "The backup file's name must end with the '.zip' extension"},
                        Case{Path("Data/backup"), "The backup file's name must end with the '.zip' extension"},
                        Case{Path("Data/" + std::string(252, 'b') + ".zip"),
                             FileNameTooLongMessage(std::string(252, 'b') + ".zip")}}) {
    // Go is disabled for a blank name once the field is left; typed text can still reach it.
    GadgetWidget(GadgetDataFileList)->setFocus();
    SetFieldText(GadgetBackupName, c.name);
    GadgetWidget(GadgetBackupGo)->setEnabled(true);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.name;
    EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
    EXPECT_EQ(boxes.Asked()[0].text, c.text);
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
  }
  EXPECT_FALSE(fs::exists(Path("Data/backup.txt")));
  EXPECT_FALSE(fs::exists(Path("Data/backup")));
}

TEST_F(BackupTabTest, ASuccessfulBackupIsRememberedAndListed) {
  AddExtra(Path("extra/notes.txt"));
  SetFieldText(GadgetBackupName, "loans.zip");  // a bare name goes into the data folder
  const size_t iniSize = ReadFile(Path("Data/Deviru.daz")).size();
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetBackupGo);
  const std::string archive = Path("Data/loans.zip");
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!");
  EXPECT_TRUE(boxes.Asked()[0].text.starts_with("Backup file '" + archive + "' has been sucessfully created.\r\n" +
                                               std::string(40, '-') + "\r\nNumber Of Files  :  4\r\n" +
                                               "Orig Size of Files :  " + std::to_string(15 + iniSize) +
                                               "\r\nCompressed Size:  "))
      << boxes.Asked()[0].text;
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{Path("Data/adams.vnx"), Path("Data/smith.vnx"),
                                                           Path("extra/notes.txt"), Path("Data/Deviru.daz")}));
  EXPECT_EQ(ReadPref("System", "LstBkup", Path("Data/Deviru.daz")), archive);
  EXPECT_EQ(FieldText(GadgetRestoreName), archive);
  const QString box = Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText();
  EXPECT_TRUE(box.startsWith(QString::fromUtf8("\u00B7 THIS IS THE LAST BACKUP FILE CREATED ("))) << box.toStdString();
  EXPECT_FALSE(box.contains(" @ "));
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupExit));
  EXPECT_FALSE(Utility.OverwriteConfirmed);
}

// A name typed with a folder lands below the data folder the field shows, and
// one from "~/" in the home folder; the field of the restore tab and the
// preferences get the whole path, which a later run finds again.
TEST_F(BackupTabTest, ATypedRelativeNameLandsWhereTheFieldSays) {
  fs::create_directories(Path("Data/old"));
  fs::create_directories(Path("home"));
  const ScopedEnvironment home("HOME", Path("home"));
  struct Case {
    std::string field;
    std::string archive;
  };
  for (const Case& c : {Case{"old/loans.zip", Path("Data/old/loans.zip")},
                        Case{"~/loans.zip", Path("home/loans.zip")}}) {
    SetFieldText(GadgetBackupName, c.field);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.field;
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
    EXPECT_TRUE(fs::is_regular_file(c.archive)) << c.field;
    EXPECT_EQ(ReadPref("System", "LstBkup", Path("Data/Deviru.daz")), c.archive);
    EXPECT_EQ(FieldText(GadgetRestoreName), c.archive);
  }
  EXPECT_FALSE(fs::exists(Path("old")));
  EXPECT_FALSE(fs::exists(Path("~")));
}

// A data file whose name a restore refuses is backed up, and the success
// message and the information box say so with the restore's reason.
TEST_F(UtilityTest, ABackupOfANameARestoreRefusesWarnsAboutIt) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  WriteFile(Path("Data/adams.vnx"), "adams");
  WriteFile(Path("Data/new\nline.vnx"), "new line");
  Start();
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetBackupGo);
  const std::string warning = "WARNING: these files were backed up, but their names cannot be restored:\r\n  " +
                              Path("Data/new?line.vnx") +
                              "\r\n    (control character in the name)\r\nRename them and back them up again.\r\n";
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconExclamation);
  EXPECT_TRUE(boxes.Asked()[0].text.ends_with("%\r\n\r\n" + warning)) << boxes.Asked()[0].text;
  const QString box = Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText();
  EXPECT_TRUE(box.contains(QString::fromStdString(textkit::ReplaceAll(warning, "\r\n", "\n")))) << box.toStdString();
  ArchiveReader reader(Path("Data/VNX10Bkup.zip"));
  EXPECT_EQ(reader.Count(), 3);
}

// Without the main program's preferences file the queue holds only the files
// chosen: no entry for the missing file, and the backup completes.
TEST_F(UtilityTest, ABackupWithoutThePreferencesFileStoresTheChosenFilesOnly) {
  WriteFile(Path("extra/notes.txt"), "notes");
  Start("", {mb::IdOk});  // the notice of the missing file
  ASSERT_EQ(Utility.PrefsIniPath, "");
  dialogs.fileLists.push_back({Path("extra/notes.txt")});
  Click(GadgetAddFiles);
  EXPECT_EQ(Gadget<QLabel>(GadgetQueueCount)->text(), "2");
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetBackupGo);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!");
  std::vector<std::string> names;
  ArchiveReader reader(Path("Data/VNX10Bkup.zip"));
  ArchiveEntryInfo info;
  for (int i = 0; reader.Entry(i, info); ++i) names.push_back(info.name);
  EXPECT_EQ(names, std::vector<std::string>{Path("extra/notes.txt")});
  EXPECT_FALSE(fs::exists(Path("Data/Deviru.daz")));
}

TEST_F(BackupTabTest, AnExistingArchiveIsReplacedOnlyWhenTheUserAgrees) {
  const std::string archive = Path("Data/VNX10Bkup.zip");
  WriteFile(archive, "the old archive");
  {
    ScriptedMessageBoxes no({mb::IdNo}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(no.Asked().size(), 1u);
    EXPECT_EQ(no.Asked()[0].title, "Replace file?");
    EXPECT_EQ(no.Asked()[0].text, "The backup file name you selected (" + archive +
                                      ") already exists.\r\n\r\nDo you want to overwrite/replace this file?");
  }
  EXPECT_EQ(ReadFile(archive), "the old archive");

  // A file that cannot be read stops the run, and the old archive stays.
  AddExtra(Path("extra/notes.txt"));
  fs::remove(Path("extra/notes.txt"));
  {
    ScriptedMessageBoxes failed({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(failed.Asked().size(), 2u);
    EXPECT_EQ(failed.Asked()[1].title, "Error during backup...");
    EXPECT_NE(failed.Asked()[1].text.find(Path("extra/notes.txt")), std::string::npos);
  }
  EXPECT_EQ(ReadFile(archive), "the old archive");
  EXPECT_EQ(ReadPref("System", "LstBkup", Path("Data/Deviru.daz")), "");
  EXPECT_EQ(FieldText(GadgetRestoreName), "");
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));

  SetChecked(GadgetExtraFileList, 0, false);
  ScriptedMessageBoxes yes({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetBackupGo);
  ASSERT_EQ(yes.Asked().size(), 2u);
  EXPECT_EQ(yes.Asked()[1].title, "Operation successful!");
  EXPECT_EQ(EntryNames(archive).size(), 3u);
}

// Under a shell's `ulimit -f` the utility, started as it starts, fails a
// backup that outgrows the limit as on a full disk: it says why, the old
// archive stays whole and nothing is left beside it. In a child process,
// which the limit's signal would end on the spot.
TEST_F(BackupTabTest, ABackupOutgrowingTheFileSizeLimitFailsAsOnAFullDisk) {
  const std::string archive = Path("Data/VNX10Bkup.zip");
  WriteFile(archive, "the old archive");
  ExpectInAChildProcess([&] {
    ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk}, [](const AskedMessageBox&, const std::string&) {});
    if (!LimitFileSizes(200)) return std::string("no limit");
    Click(GadgetBackupGo);
    std::string wrong;
    const std::string said = "could not take the archive (" + std::string(std::strerror(EFBIG)) + ").";
    if (boxes.Asked().size() != 2 || boxes.Asked()[1].title != "Error during backup..." ||
        boxes.Asked()[1].text.find(said) == std::string::npos)
      wrong += "the failure was not told as on a full disk\n";
    if (ReadFile(archive) != "the old archive") wrong += "the old archive changed\n";
    for (const auto& entry : fs::directory_iterator(Path("Data")))
      if (entry.path().filename().string().starts_with('.')) wrong += "left behind: " + entry.path().string() + "\n";
    fs::current_path(previous_);
    fs::remove_all(folder_);
    return wrong;
  });
}

// A pipe, a device or a file of the backup itself at the archive's name is
// no file to replace: Go says what stands there before "Replace file?" is
// asked, and it stays as it was.
TEST_F(BackupTabTest, AnArchiveNameThatIsNoFileOrAFileOfTheBackupIsRefusedBeforeTheQuestion) {
  const std::string fifo = Path("Data/pipe.zip");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string device = Path("Data/null.zip");
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", device);
  const std::string own = Path("extra/loans.zip");
  WriteFile(own, "an archive backed up itself");
  AddExtra(own);
  struct Case {
    std::string archive;
    std::string reason;
  };
  for (const Case& c : {Case{fifo, "is a pipe (FIFO), not a file."}, Case{device, "is a character device, not a file."},
                        Case{own, "names one of the files to back up:\r\n\t" + own +
                                      "\r\nThe archive cannot take its place."}}) {
    SCOPED_TRACE(c.archive);
    SetFieldText(GadgetBackupName, c.archive);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
    EXPECT_EQ(boxes.Asked()[0].text, "The path:\r\n\t" + c.archive + "\r\n" + c.reason);
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
    EXPECT_FALSE(Utility.OverwriteConfirmed);
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(ReadFile(own), "an archive backed up itself");
  EXPECT_EQ(ReadPref("System", "LstBkup", Path("Data/Deviru.daz")), "");
}

TEST_F(BackupTabTest, ThePermissionToReplaceCoversOneGoOnOneArchive) {
  const std::string locked = Path("locked/VNX10Bkup.zip");
  const std::string other = Path("Data/Other.zip");
  WriteFile(locked, "the locked archive");
  WriteFile(other, "another backup");
  ReadOnlyFolder lock(Path("locked"));
  REQUIRE_PREREQUISITE(lock.Held(), "no read-only folder possible here");

  SetFieldText(GadgetBackupName, locked);
  {
    ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].title, "Replace file?");
    EXPECT_EQ(boxes.Asked()[1].title, "Please investigate...");
    EXPECT_EQ(boxes.Asked()[1].text, "Unable to delete the existing file:\r\n" + locked);
  }
  EXPECT_FALSE(Utility.OverwriteConfirmed);

  // Another existing archive is asked about, and No keeps it.
  SetFieldText(GadgetBackupName, other);
  {
    ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Replace file?");
    EXPECT_EQ(boxes.Asked()[0].text, "The backup file name you selected (" + other +
                                         ") already exists.\r\n\r\nDo you want to overwrite/replace this file?");
  }
  EXPECT_EQ(ReadFile(other), "another backup");

  // So is the first one, on the next Go.
  SetFieldText(GadgetBackupName, locked);
  ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
  Click(GadgetBackupGo);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Replace file?");
  EXPECT_EQ(ReadFile(locked), "the locked archive");
}

// Whatever keeps the existing archive from being replaced (an immutable file in
// a writable folder, a read-only file) is found by trying, right after the
// question and before any backup work: the old archive stays, nothing is left
// beside it.
TEST_F(BackupTabTest, AnArchiveThatCannotBeReplacedStopsTheGoAtOnce) {
  const std::string archive = Path("Data/VNX10Bkup.zip");
  SetFieldText(GadgetBackupName, archive);
  for (const FileLock& way : FileLocks(archive)) {
    SCOPED_TRACE(way.name);
    WriteFile(archive, "the old archive");
    if (!way.lock()) {
      ADD_FAILURE() << "this file system cannot lock a file that way";
      continue;
    }
    {
      const Unlocking unlocking(way);
      ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
      Click(GadgetBackupGo);
      ASSERT_EQ(boxes.Asked().size(), 2u);
      EXPECT_EQ(boxes.Asked()[0].title, "Replace file?");
      EXPECT_EQ(boxes.Asked()[1].title, "Please investigate...");
      EXPECT_EQ(boxes.Asked()[1].text, "Unable to delete the existing file:\r\n" + archive);
    }
    EXPECT_EQ(ReadFile(archive), "the old archive");
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(Path("Data"))) beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"Deviru.daz", "VNX10Bkup.zip", "adams.vnx", "smith.vnx"}));
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
    EXPECT_FALSE(Utility.OverwriteConfirmed);
  }
}

TEST_F(BackupTabTest, AllFilesOffersFilesWithoutADot) {
  WriteFile(Path("README"), "a file without a dot");
  WriteFile(Path("notes.txt"), "a file with one");
  SetUtilityDialogs(nullptr);  // the real dialog
  QStringList listed;
  QString type;
  WorkFileChooser([&] { Click(GadgetAddFiles); },
                  [&](FileChooser& dialog) {
                    listed = ChooserNames(dialog);
                    if (auto* types = dialog.findChild<QComboBox*>("fileTypeCombo")) type = types->currentText();
                    if (const char* out = std::getenv("PELMORA_SHOTS")) dialog.grab().save(QString(out) + "/all-files.png");
                    // The name typed into the name field, as a user does.
                    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                    name->setFocus();
                    name->selectAll();
                    TypeKeys(*name, "README");
                    QTest::keyClick(name, Qt::Key_Return);
                    return true;
                  });
  EXPECT_EQ(type, "All Files (*.*)");
  EXPECT_TRUE(listed.contains("README")) << listed.join(", ").toStdString();
  auto* extras = Gadget<QListWidget>(GadgetExtraFileList);
  ASSERT_EQ(extras->count(), 1);
  EXPECT_EQ(extras->item(0)->text().toStdString(), Path("README"));
}

TEST_F(BackupTabTest, EveryHintFitsTheStatusBar) {
  const QString date = QString::fromStdString(GadgetHint(GadgetDateSuffix));
  QLabel* field = nullptr;
  SetStatusHint(date.toStdString());
  for (QLabel* label : Window().findChildren<QLabel*>())
    if (label->text() == date) field = label;
  ASSERT_NE(field, nullptr);
  for (int gadget = 0; gadget <= GadgetDefaultsReset; ++gadget) {
    const QString hint = QString::fromStdString(GadgetHint(gadget));
    if (hint.isEmpty()) continue;
    SetStatusHint(hint.toStdString());
    const int room = field->contentsRect().width() - field->fontMetrics().horizontalAdvance('x') / 2;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(hint), room) << hint.toStdString();
    EXPECT_GE(field->font().pointSizeF(), 6) << hint.toStdString();
  }
  // The check box's own focus shows it so.
  GadgetWidget(GadgetDateSuffix)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Window().Hint(), date);
  if (const char* out = std::getenv("PELMORA_SHOTS")) Window().grab().save(QString(out) + "/date-hint.png");
}

// What `unzip` makes of an archive: its entry names as stored, one a line, and
// whether every entry tests good.
std::string UnzipNames(const std::string& archive) {
  const std::string out = archive + ".names";
  if (std::system(("unzip -Z1 '" + archive + "' >'" + out + "' 2>&1").c_str()) != 0) return "unzip failed";
  std::string names = ReadFile(out);
  const int tested = std::system(("unzip -tqq '" + archive + "' >/dev/null 2>&1").c_str());
  fs::remove(out);
  return names + (tested == 0 ? "good" : "bad");
}

// Names of Windows-1252 bytes, as data files copied from the Windows version carry.
class ByteNameTest : public UtilityTest {
 protected:
  const std::string dataName = "caf\xE9.vnx";
  const std::string extraName = "r\xE9sum\xE9 \x80.txt";
};

TEST_F(ByteNameTest, ANameThatIsNotUtf8KeepsItsBytesFromTheListToTheArchive) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  WriteFile(Path("Data/adams.vnx"), "adams");
  WriteFile(Path("Data/" + dataName), "the cafe's loan");
  // Beside the data folder, where the dialog starts: the programs' own dialog lists it.
  WriteFile(Path(extraName), "a resume");
  WriteFile(Path("plain.txt"), "plain");
  Start();
  ShowTab(TabBackup);

  // The data-file list shows the name readably, ticked with the others.
  auto* data = Gadget<QListWidget>(GadgetDataFileList);
  ASSERT_EQ(data->count(), 2);
  EXPECT_EQ(data->item(1)->text(), QString::fromUtf8("caf\u00E9.vnx"));
  EXPECT_EQ(data->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(Gadget<QLabel>(GadgetQueueCount)->text(), "3");

  // The additional-files dialog lists such a name too, and the choice keeps its bytes.
  SetUtilityDialogs(nullptr);
  QStringList listed;
  WorkFileChooser([&] { Click(GadgetAddFiles); },
                  [&](FileChooser& dialog) {
                    listed = ChooserNames(dialog);
                    auto* list = dialog.findChild<QTreeWidget*>("listView");
                    const auto found = list->findItems(QString::fromUtf8("r\u00E9sum\u00E9 \u20AC.txt"), Qt::MatchExactly);
                    if (found.isEmpty()) return false;
                    const QRect at = list->visualItemRect(found.first());
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
                    if (const char* out = std::getenv("PELMORA_SHOTS")) dialog.grab().save(QString(out) + "/byte-names-dialog.png");
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
                    return true;
                  });
  EXPECT_EQ(listed, (QStringList{"Data", "plain.txt", QString::fromUtf8("r\u00E9sum\u00E9 \u20AC.txt")}));
  auto* extras = Gadget<QListWidget>(GadgetExtraFileList);
  ASSERT_EQ(extras->count(), 1);
  EXPECT_EQ(extras->item(0)->text(), QString::fromStdString(Path("")) + QString::fromUtf8("r\u00E9sum\u00E9 \u20AC.txt"));
  EXPECT_EQ(Gadget<QLabel>(GadgetQueueCount)->text(), "4");
  SetUtilityDialogs(&dialogs);

  // Go stores every file under its own bytes.
  const std::string archive = Path("Data/names.zip");
  SetFieldText(GadgetBackupName, archive);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
  }
  if (const char* out = std::getenv("PELMORA_SHOTS")) {
    ShowTab(TabBackup);
    Window().grab().save(QString(out) + "/byte-names-backup.png");
    ShowTab(TabRestore);
    Window().grab().save(QString(out) + "/byte-names-restore.png");
  }
  EXPECT_EQ(UnzipNames(archive), Path("Data/adams.vnx") + "\n" + Path("Data/" + dataName) + "\n" +
                                     Path(extraName) + "\n" + Path("Data/Deviru.daz") + "\ngood");
}

TEST_F(ByteNameTest, FoldersOfSuchNamesTakeTheArchiveAndTheRestoredFiles) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  WriteFile(Path("Data/" + dataName), "the cafe's loan");
  const std::string folder = Path("caf\xE9");
  fs::create_directories(folder);
  fs::create_directories(Path("back \xC3\xA9"));
  Start();
  ShowTab(TabBackup);
  SetUtilityDialogs(nullptr);
  const QString folderShown = QString::fromUtf8("caf\u00E9");

  // The archive dialog opens the folder and takes a new name typed there.
  WorkFileChooser([&] { Click(GadgetBackupBrowse); },
                  [&](FileChooser& dialog) {
                    if (dialog.Folder() == Path("Data")) {
                      LookIn(dialog, folder_);
                      return false;
                    }
                    if (dialog.Folder() == folder_) {
                      DoubleClickItem(dialog, folderShown);
                      return false;
                    }
                    if (dialog.Folder() != folder) return false;
                    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                    name->setFocus();
                    name->selectAll();
                    QTest::keyClicks(name, "new");
                    QTest::keyClick(name, Qt::Key_Return);
                    return true;
                  });
  EXPECT_EQ(Gadget<QLineEdit>(GadgetBackupName)->text(), QString::fromStdString(folder_ + "/") + folderShown + "/new.zip");
  EXPECT_EQ(FieldText(GadgetBackupName), folder + "/new.zip");
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
  }
  EXPECT_EQ(UnzipNames(folder + "/new.zip"), Path("Data/" + dataName) + "\n" + Path("Data/Deviru.daz") + "\ngood");
  EXPECT_EQ(FieldText(GadgetRestoreName), folder + "/new.zip");
  // The INI file, Windows-1252 text, remembers the archive by the folder's own
  // bytes, and the next start offers it for a restore.
  EXPECT_NE(ReadFile(Path("Data/Deviru.daz")).find("LstBkup=" + folder + "/new.zip\r\n"), std::string::npos);
  window_.reset();
  ResetUtilityState();
  Start();
  EXPECT_EQ(FieldText(GadgetRestoreName), folder + "/new.zip");

  // The restore goes into a folder chosen in the same dialog, names and all.
  Activate();  // offscreen, no window is active once a modal one has closed
  ShowTab(TabRestore);
  // Leaving the name lists the archive and enables Go.
  GadgetWidget(GadgetRestoreName)->setFocus();
  GadgetWidget(GadgetArchiveInfo)->setFocus();
  ASSERT_TRUE(GadgetWidget(GadgetRestoreGo)->isEnabled());
  Click(GadgetOriginalPaths);
  // It starts at the root: the folder is typed there and chosen.
  RestoreThroughFolderDialog([&](FileChooser& dialog) {
    auto* look = dialog.findChild<QLineEdit*>("lookInEdit");
    look->setFocus();
    look->selectAll();
    TypeKeys(*look, QString::fromStdString(Path("back \xC3\xA9")));
    if (const char* out = std::getenv("PELMORA_SHOTS")) dialog.grab().save(QString(out) + "/byte-names-folder.png");
    ClickAnswer(dialog);
    return true;
  });
  EXPECT_EQ(ReadFile(Path("back \xC3\xA9/" + dataName)), "the cafe's loan");
}

// A name typed or changed in the backup or restore name field, in a folder
// not named in UTF-8, is typed as the folder shows: the archive goes into that
// folder and is listed from there.
TEST_F(ByteNameTest, AFolderOfSuchANameTypedAsItShowsTakesTheArchive) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  WriteFile(Path("Data/" + dataName), "the cafe's loan");
  const std::string folder = Path("Daten/Sicherung_\xE4");
  fs::create_directories(folder);
  const QString folderShown = QString::fromStdString(Path("Daten/Sicherung_")) + QChar(0xE4);
  Start();
  const auto type = [](int gadget, const QString& text) {
    auto* field = Gadget<QLineEdit>(gadget);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    TypeKeys(*field, text);
  };
  ShowTab(TabBackup);
  // Browsed to, and the name then changed in the field.
  SetFieldText(GadgetBackupName, folder + "/VNX10Bkup.zip");
  auto* name = Gadget<QLineEdit>(GadgetBackupName);
  name->setFocus();
  name->end(false);
  name->cursorBackward(true, 13);
  TypeKeys(*name, "changed.zip");
  ASSERT_EQ(name->text(), folderShown + "/changed.zip");
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
  }
  EXPECT_EQ(UnzipNames(folder + "/changed.zip"), Path("Data/" + dataName) + "\n" + Path("Data/Deviru.daz") + "\ngood");

  // Typed whole.
  type(GadgetBackupName, folderShown + "/typed.zip");
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetBackupGo);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
  }
  EXPECT_TRUE(fs::exists(folder + "/typed.zip"));

  ShowTab(TabRestore);
  type(GadgetRestoreName, folderShown + "/changed.zip");
  GadgetWidget(GadgetArchiveInfo)->setFocus();
  EXPECT_TRUE(GadgetWidget(GadgetRestoreGo)->isEnabled());
  EXPECT_TRUE(Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText().contains("Number Of Files    : 2"));
}

}  // namespace
