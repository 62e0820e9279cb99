// The restore tab on the real window: naming the archive, its listing, and the
// restore run to the stored paths or into a chosen folder.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <minizip/zip.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "archive_ui.h"
#include "backup_run.h"
#include "file_chooser.h"
#include "file_dialog_wait.h"
#include "file_name_items.h"
#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "scoped_environment.h"
#include "utility_controls.h"
#include "utility_dialogs.h"
#include "utility_ids.h"
#include "utility_state.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

class NoUi : public ArchiveUi {
 public:
  int MessageBox(const std::string&, const std::string&, int) override { return mb::IdOk; }
  std::string ChooseFolder(const std::string&, const std::string&) override { return ""; }
};

// An archive holding the entries as named, whatever the names are.
void WriteArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, data] : entries) {
    zip_fileinfo info {};
    info.tmz_date = {40, 37, 14, 14, 5, 2023};
    ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9), ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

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

// A path typed with folders is found where a backup typed so writes it: below
// the data folder, or from "~/" in the home folder. The field then shows the
// whole path, and Go restores from it.
TEST_F(RestoreTabTest, ATypedRelativePathIsFoundWhereABackupPutsIt) {
  fs::create_directories(Path("Data/old"));
  fs::create_directories(Path("home"));
  fs::copy_file(archive, Path("Data/old/loans.zip"));
  fs::copy_file(archive, Path("home/loans.zip"));
  const ScopedEnvironment home("HOME", Path("home"));
  for (const auto& [typed, found] : {std::pair{std::string("old/loans.zip"), Path("Data/old/loans.zip")},
                                     std::pair{std::string(" ~/loans.zip"), Path("home/loans.zip")}}) {
    Name(typed);
    EXPECT_EQ(FieldText(GadgetRestoreName), found) << typed;
    EXPECT_TRUE(GoEnabled()) << typed;
    EXPECT_TRUE(Box().contains("Number Of Files    : 2")) << typed;
  }
}

// In the box's own font, made small enough for them to be in sight, every
// entry's size ends and its time begins where the headings put them, however
// long its name or large its file; a name too long for its column goes on over
// lines of its own, broken only after a folder separator, or whole with its
// size, date and time on the next line; a line wider than the box (the
// archive's long path) wraps instead of running out of sight. In English and
// in German; the test below runs this at 1.25 too.
TEST_F(RestoreTabTest, TheListingKeepsItsColumnsInSight) {
  const std::string folder = "/home/lender/backups/2024/first/Vantorel10/Data/";
  const std::string copied = "/home/lender/Daten/Sicherung_20";
  const std::string loan = "/Darlehen_Mueller_2019_Hauptstrasse_12.vnx";
  const std::string archive = Path("Sicherungen_der_Filiale_Nord/2024/" + std::string(40, 'a') + "/long.zip");
  std::filesystem::create_directories(std::filesystem::path(archive).parent_path());
  WriteArchive(archive, {{folder + "smith-and-sons-of-the-first-branch.vnx", "smith"},
                         {"/home/lender/" + std::string(60, 'f') + ".vnx", "f"},
                         {"/home/lender/big.dat", std::string(12345678, 'b')},
                         {copied + "23/Kunden_Nord" + loan, "n"},
                         {copied + "24/Kunden_Nord" + loan, "s"},
                         {"/home/lender/a.vnx", "a"}});
  for (const char* language : {"en_US", "de_DE"}) {
    const ScopedUserLocale user{QLocale(language)};
    Name(archive);
    auto* box = Gadget<QPlainTextEdit>(GadgetArchiveInfo);
    const QFontMetricsF metrics(box->font(), box);
    ASSERT_TRUE(QFontInfo(box->font()).fixedPitch()) << QFontInfo(box->font()).family().toStdString();
    const QStringList lines = Box().split('\n');
    const qsizetype heading = lines.indexOf(QRegularExpression("^FILENAME +SIZE +DATE +TIME$"));
    ASSERT_GE(heading, 0) << Box().toStdString();
    const double sizeEnd = metrics.horizontalAdvance(lines[heading].left(lines[heading].indexOf("SIZE") + 4));
    const double timeAt = metrics.horizontalAdvance(lines[heading].left(lines[heading].indexOf("TIME")));
    const double across = box->viewport()->width() - 2 * box->document()->documentMargin();
    int entries = 0;
    for (qsizetype i = heading + 1; i < lines.size(); ++i) {
      // Each line of the table on one line of the box.
      EXPECT_EQ(box->document()->findBlockByNumber(static_cast<int>(i)).layout()->lineCount(), 1)
          << lines[i].toStdString();
      const qsizetype time = lines[i].lastIndexOf("14:37");
      if (time < 0) continue;
      ++entries;
      EXPECT_LE(metrics.horizontalAdvance(lines[i]), across) << language << ": " << lines[i].toStdString();
      // The size, two blanks and a date of ten characters, two blanks, the time.
      const qsizetype size = time - 2 - 10 - 2;
      EXPECT_NE(lines[i][size - 1], ' ') << lines[i].toStdString();
      EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(lines[i].left(size)), sizeEnd) << lines[i].toStdString();
      EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(lines[i].left(time)), timeAt) << lines[i].toStdString();
    }
    EXPECT_EQ(entries, 6);
    EXPECT_TRUE(Box().contains("12345678  "));
    // Every name shows its folder, where a restore to the original paths puts it.
    EXPECT_TRUE(Box().contains(QString::fromStdString(folder + "\n  smith-and-sons-of-the-first-branch.vnx ")));
    // A file name longer than the column shows whole, its columns on the next line.
    EXPECT_TRUE(Box().contains(QString::fromStdString("\n/home/lender/" + std::string(60, 'f') + ".vnx\n" +
                                                      std::string(57, ' ') + "1  ")));
    // Names that would read alike show whole, broken after a folder.
    EXPECT_TRUE(Box().contains("/Kunden_Nord/\n  Darlehen_Mueller_2019_Hauptstrasse_12.vnx "));
    // The archive's path wraps in the box; nothing runs out to the right.
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Box().contains(FileNameText(archive)));
    Window().grab().save(QString::fromStdString(testing::TempDir() + "pelmora_listing_" + language + "_at_") +
                         QString::number(Window().devicePixelRatioF()) + ".png");
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    Window().grab().save(QString::fromStdString(testing::TempDir() + "pelmora_listing_end_" + language + "_at_") +
                         QString::number(Window().devicePixelRatioF()) + ".png");
  }
}

TEST(RestoreTabScaledTest, TheListingKeepsItsColumnsInSightAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "RestoreTabTest.TheListingKeepsItsColumnsInSight"), 0);
}

// A bare name means the archive in the data folder, as a backup writes it
// (typed_archive_name_test.cpp): there is no name without a folder left for Go
// to refuse.
TEST_F(RestoreTabTest, GoRefusesNamesWithoutZip) {
  WriteFile(Path("Backups.txt"), ReadFile(archive));
  struct Case {
    std::string name;
    std::string title;
    std::string text;
  };
  for (const Case& c :
       {Case{Path("Backups.txt"), "Unable to proceed...",
             "A Vantorel backup filename MUST contain the '.ZIP' extension for this utility to process it."}}) {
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
              "Number of files restored:  1\r\nTarget folder: / (each file at its original path below it)\r\n\r\n"
              "(See the 'Backup File Information' box for details)");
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
  fs::create_directories(Path("chosen"));
  dialogs.folders = {Path("chosen")};
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreGo);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, "Number of files restored:  2\r\nTarget folder: " + Path("chosen") +
                                       "\r\n\r\n(See the 'Backup File Information' box for details)");
  EXPECT_TRUE(Box().contains(QString::fromStdString("Restore results:\nTarget folder: " + Path("chosen") + "\n")));
  EXPECT_FALSE(GoEnabled());
  EXPECT_EQ(ReadFile(Path("chosen/adams.vnx")), "adams");
  EXPECT_EQ(ReadFile(Path("chosen/smith.vnx")), "smith");
  EXPECT_TRUE(Box().contains("  adams.vnx ... restored\n"));
  EXPECT_TRUE(Box().contains(QString::fromUtf8("\u00B7 Number Of Files Restored:  2")));
}

// Two files of one name from two folders land on one file in a chosen
// folder: the question about the second names the file this run restored and
// its entry, and the count is of the files on disk.
TEST_F(RestoreTabTest, AFileThisRunRestoredIsNamedSoWhenAnotherEntryWouldReplaceIt) {
  const std::string twice = Path("twice.zip");
  WriteArchive(twice, {{"/a/x.vnx", "first"}, {"/b/x.vnx", "second"}});
  Name(twice);
  Click(GadgetOriginalPaths);
  fs::create_directories(Path("chosen"));
  dialogs.folders = {Path("chosen")};
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreGo);
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[0].title, "Confirm file overwrite...");
  const std::string& question = boxes.Asked()[0].text;
  EXPECT_TRUE(question.starts_with("The file '" + Path("chosen/x.vnx") + "' (last modified ")) << question;
  EXPECT_NE(question.find(") was restored by this run from the archive's entry '/a/x.vnx'.\r\n\r\nDo you want to "
                          "replace that file with the archived file '/b/x.vnx' that was last modified "),
            std::string::npos)
      << question;
  EXPECT_EQ(boxes.Asked()[1].text, "Number of files restored:  1\r\nTarget folder: " + Path("chosen") +
                                       "\r\n\r\n(See the 'Backup File Information' box for details)");
  EXPECT_EQ(ReadFile(Path("chosen/x.vnx")), "second");
  EXPECT_TRUE(Box().contains(
      "  x.vnx ... restored\n  x.vnx ... restored (replacing the file restored above from '/a/x.vnx')\n"));
  EXPECT_TRUE(Box().contains(QString::fromUtf8("\u00B7 Number Of Files Restored:  1")));
  EXPECT_FALSE(GoEnabled());
}

// An archive made on Windows with one path on two drives: two files there,
// one name in a chosen folder. The second is offered, naming the entry the
// file in place came from; kept, it leaves Go to restore it later.
TEST_F(RestoreTabTest, TheSamePathFromAnotherDriveIsOfferedAndCanBeKeptOut) {
  const std::string drives = Path("drives.zip");
  WriteArchive(drives, {{"C:\\Data\\x.vnx", "from C"}, {"D:\\Data\\x.vnx", "from D"}});
  Name(drives);
  Click(GadgetOriginalPaths);
  fs::create_directories(Path("chosen"));
  dialogs.folders = {Path("chosen")};
  ScriptedMessageBoxes boxes({mb::IdNo, mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreGo);
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[0].title, "Confirm file overwrite...");
  EXPECT_NE(boxes.Asked()[0].text.find(") was restored by this run from the archive's entry 'C:/Data/x.vnx'.\r\n\r\n"
                                       "Do you want to replace that file with the archived file 'D:/Data/x.vnx' "),
            std::string::npos)
      << boxes.Asked()[0].text;
  EXPECT_EQ(boxes.Asked()[1].text, "Number of files restored:  1\r\nTarget folder: " + Path("chosen") +
                                       "\r\n\r\n(See the 'Backup File Information' box for details)");
  EXPECT_EQ(ReadFile(Path("chosen/x.vnx")), "from C");
  EXPECT_TRUE(Box().contains(
      "  x.vnx ... restored\n  x.vnx ... SKIPPED (the file restored above from 'C:/Data/x.vnx' is kept)\n"));
  EXPECT_TRUE(GoEnabled());
}

// The folder typed into the real folder dialog and answered with its button,
// before any Enter, is the one the files go into; nothing lands in the folder
// the dialog listed first.
TEST_F(RestoreTabTest, AFolderTypedIntoTheFolderDialogTakesTheFiles) {
  fs::create_directories(Path("typed"));
  Name(archive);
  Click(GadgetOriginalPaths);
  SetUtilityDialogs(nullptr);
  std::string listedFirst;
  RestoreThroughFolderDialog([&](FileChooser& dialog) {
    listedFirst = dialog.Folder();
    auto* look = dialog.findChild<QLineEdit*>("lookInEdit");
    look->setFocus();
    look->selectAll();
    TypeKeys(*look, QString::fromStdString(Path("typed")));
    ClickAnswer(dialog);
    return true;
  });
  SetUtilityDialogs(&dialogs);
  EXPECT_EQ(listedFirst, "/");
  EXPECT_EQ(ReadFile(Path("typed/adams.vnx")), "adams");
  EXPECT_EQ(ReadFile(Path("typed/smith.vnx")), "smith");
}

// A folder copied from Windows, its name in Windows-1252, beside the archive
// the name field holds: Browse goes into it and takes one of its two archives,
// and the restore goes into it through the folder dialog, which starts at the
// root; under an American and a German desktop.
TEST_F(RestoreTabTest, AFolderNotNamedInUtf8IsBrowsedIntoForTheArchiveAndTheRestore) {
  const std::string copied = Path("Sicherung_\xE4");
  const QString copiedShown = QString::fromUtf8("Sicherung_\u00E4");
  fs::create_directories(copied);
  fs::copy_file(archive, copied + "/erste.zip");
  fs::copy_file(archive, copied + "/zweite.zip");
  fs::copy_file(archive, Path("other.zip"));
  SetUtilityDialogs(nullptr);
  const auto shot = [](FileChooser& dialog, const QString& name) {
    if (const char* out = std::getenv("PELMORA_SHOTS")) dialog.grab().save(QString("%1/%2.png").arg(out, name));
  };
  for (const QLocale& locale : {QLocale("en_US"), QLocale("de_DE")}) {
    const ScopedUserLocale user(locale);
    const std::string where = locale.name().toStdString();
    Name(Path("other.zip"));
    QStringList besideOther, inCopied;
    WorkFileChooser([&] { Click(GadgetRestoreBrowse); },
                    [&](FileChooser& dialog) {
                      if (dialog.Folder() == folder_) {
                        besideOther = ChooserNames(dialog);
                        DoubleClickItem(dialog, copiedShown);
                      }
                      if (dialog.Folder() != copied) return false;
                      inCopied = ChooserNames(dialog);
                      ClickItem(dialog, "zweite.zip");
                      shot(dialog, "restore-browse-" + locale.name());
                      ClickAnswer(dialog);
                      return true;
                    });
    EXPECT_TRUE(besideOther.contains(copiedShown)) << where << ": " << besideOther.join(", ").toStdString();
    EXPECT_EQ(inCopied, (QStringList{"erste.zip", "zweite.zip"})) << where;
    EXPECT_EQ(FieldText(GadgetRestoreName), copied + "/zweite.zip") << where;
    EXPECT_EQ(Gadget<QLineEdit>(GadgetRestoreName)->text(),
              QString::fromStdString(folder_ + "/") + copiedShown + "/zweite.zip");
    EXPECT_TRUE(Box().contains("Number Of Files    : 2")) << where;
    ASSERT_TRUE(GoEnabled()) << where;

    // Into a folder of the user's choice.
    if (Gadget<QCheckBox>(GadgetOriginalPaths)->isChecked()) Click(GadgetOriginalPaths);
    Activate();
    std::string startedIn;
    RestoreThroughFolderDialog([&](FileChooser& dialog) {
      if (startedIn.empty()) startedIn = dialog.Folder();
      if (!StepDownTo(dialog, copied)) return false;
      shot(dialog, "restore-folder-" + locale.name());
      ClickAnswer(dialog);
      return true;
    });
    EXPECT_EQ(startedIn, "/") << where;
    EXPECT_EQ(ReadFile(copied + "/adams.vnx"), "adams") << where;
    EXPECT_EQ(ReadFile(copied + "/smith.vnx"), "smith") << where;
    for (const char* restored : {"/adams.vnx", "/smith.vnx"}) fs::remove(copied + restored);
    Activate();
  }
}

// With no archive named and the data folder gone, Browse on either tab starts
// the dialog in the nearest folder above the data folder that is there, not
// in the program folder.
TEST_F(RestoreTabTest, BrowseWithTheDataFolderGoneStartsNearIt) {
  fs::create_directories(Path("loans"));
  Utility.DataFolder = Path("loans/kunden");
  SetUtilityDialogs(nullptr);
  for (const auto& [tab, field, browse] : {std::tuple{TabBackup, GadgetBackupName, GadgetBackupBrowse},
                                           std::tuple{TabRestore, GadgetRestoreName, GadgetRestoreBrowse}}) {
    ShowTab(tab);
    SetFieldText(field, "");
    Activate();
    std::string startedIn;
    WorkFileChooser([&, browse = browse] { Click(browse); },
                    [&](FileChooser& dialog) {
                      startedIn = dialog.Folder();
                      dialog.reject();
                      return true;
                    });
    EXPECT_EQ(startedIn, Path("loans")) << tab;
  }
  SetUtilityDialogs(&dialogs);
}

TEST_F(RestoreTabTest, OriginalPathsOutsideTheProgramAndDataFoldersNeedOneYes) {
  // A folder beside the program folder stands for anywhere else on the disk.
  const std::string elsewhere = folder_ + "-elsewhere";
  // A relative name would have landed under the root of the file system.
  const std::string relative = "vantorel-relative-entry";
  struct RemoveAfter {
    std::vector<std::string> folders;
    ~RemoveAfter() {
      for (const std::string& folder : folders) fs::remove_all(folder);
    }
  } removeAfter{{elsewhere, "/" + relative}};
  const std::string crafted = Path("crafted.zip");
  WriteArchive(crafted, {{Path("Data/adams.vnx"), "adams from the archive"},
                         {elsewhere + "/abs.txt", "abs"},
                         {elsewhere + "/more.txt", "more"},
                         {relative + "/name.txt", "relative"}});
  Name(crafted);
  {
    ScriptedMessageBoxes boxes({mb::IdNo, mb::IdYes, mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetRestoreGo);
    ASSERT_EQ(boxes.Asked().size(), 4u);
    EXPECT_EQ(boxes.Asked()[0].title, "Confirm restore location...");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
    EXPECT_EQ(boxes.Asked()[0].text,
              "These files would be restored to their original paths, outside the program and data folders:"
              "\r\n\r\n\t'" + elsewhere + "/abs.txt'\r\n\t'" + elsewhere + "/more.txt'\r\n\r\n"
              "The program and data folders are:\r\n\t" + folder_ + "\r\n\t" + Path("Data") + "\r\n\r\n"
              "Do you want to restore these files to their original paths?");
    EXPECT_EQ(boxes.Asked()[1].title, "Confirm file overwrite...");
    // A relative name has no original path.
    EXPECT_EQ(boxes.Asked()[2].title, "Error...");
    EXPECT_EQ(boxes.Asked()[2].text, "The file '" + relative +
                                         "/name.txt' (no original path: the name is not a full path) could not be "
                                         "restored.");
    EXPECT_EQ(boxes.Asked()[3].title, "Results of Restore procedure...");
    EXPECT_EQ(boxes.Asked()[3].text,
              "Number of files restored:  1\r\nTarget folder: / (each file at its original path below it)\r\n\r\n"
              "(See the 'Backup File Information' box for details)");
  }
  EXPECT_EQ(ReadFile(Path("Data/adams.vnx")), "adams from the archive");
  EXPECT_FALSE(fs::exists(elsewhere));
  EXPECT_FALSE(fs::exists("/" + relative));
  EXPECT_FALSE(fs::exists(Path(relative)));
  EXPECT_TRUE(Box().contains(QString::fromStdString("  " + elsewhere +
                                                    "/abs.txt ... SKIPPED (outside the program and data folders)\n")));
  EXPECT_TRUE(Box().contains(QString::fromStdString("  " + relative + "/name.txt ... REFUSED (no original path")));
  EXPECT_TRUE(GoEnabled());

  // Yes lets them go where they were; every refused entry is named in one message.
  WriteArchive(crafted, {{elsewhere + "/abs.txt", "abs"}, {"relative/one.txt", "1"}, {"../two.txt", "2"}});
  Name(crafted);
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetRestoreGo);
  ASSERT_EQ(boxes.Asked().size(), 3u);
  EXPECT_EQ(boxes.Asked()[0].title, "Confirm restore location...");
  EXPECT_EQ(boxes.Asked()[1].title, "Error...");
  EXPECT_EQ(boxes.Asked()[1].text,
            "The files\r\n'relative/one.txt'\r\n    (no original path: the name is not a full path)\r\n"
            "'../two.txt'\r\n    (\"..\" in the name)\r\ncould not be restored.");
  EXPECT_EQ(boxes.Asked()[2].title, "Results of Restore procedure...");
  EXPECT_EQ(ReadFile(elsewhere + "/abs.txt"), "abs");
}

}  // namespace
