// The backup defaults tab on the real window: the default name and folder, Save
// defaults and Reset, and what Exit says about unsaved defaults.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "event_deadline.h"
#include "file_name_items.h"
#include "file_name_length.h"
#include "folder_tree.h"
#include "followed_folders.h"
#include "gadget_registry.h"
#include "ini_file.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "utility_controls.h"
#include "utility_gadgets.h"
#include "utility_ids.h"
#include "utility_state.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

class DefaultsTabTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    WriteIni("[Prefs]\r\nddir=\r\n");
    fs::create_directories(Path("Backups"));
    Start();
    ShowTab(TabDefaults);
  }

  // Types the name into field 30 and leaves it.
  void Name(const std::string& name) {
    GadgetWidget(GadgetDefaultName)->setFocus();
    SetFieldText(GadgetDefaultName, name);
    GadgetWidget(GadgetDefaultsHelp)->setFocus();
  }
  // Picks the folder in the tree and accepts it with Enter.
  void Folder(const std::string& folder) {
    auto* tree = Gadget<FolderTree>(GadgetDefaultPathTree);
    tree->setFocus();
    tree->SelectPath(folder);
    QTest::keyClick(tree, Qt::Key_Return);
  }
  bool SaveEnabled() { return GadgetWidget(GadgetSaveDefaults)->isEnabled(); }
  bool ResetEnabled() { return GadgetWidget(GadgetDefaultsReset)->isEnabled(); }
  QString PathText() { return Gadget<QLabel>(GadgetDefaultPathText)->text(); }
};

TEST_F(DefaultsTabTest, ANewNameGetsZipAndEnablesSaveAndReset) {
  Name("MyBackup");
  EXPECT_EQ(FieldText(GadgetDefaultName), "MyBackup.zip");
  EXPECT_TRUE(SaveEnabled());
  EXPECT_TRUE(ResetEnabled());
  EXPECT_TRUE(Utility.DefaultsModified);

  Name("VNX10Bkup.zip");
  EXPECT_FALSE(SaveEnabled());
  EXPECT_FALSE(ResetEnabled());

  Name("");
  EXPECT_EQ(FieldText(GadgetDefaultName), ".zip");
  Click(GadgetSaveDefaults);
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), Path("Data/.zip"));
}

TEST_F(DefaultsTabTest, EnterInTheTreeTakesTheFolder) {
  Folder(Path("Data"));  // the folder in force already
  EXPECT_FALSE(SaveEnabled());
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetDefaultName));
  EXPECT_EQ(PathText().toStdString(), Path("Data"));

  Folder(Path("Backups"));
  EXPECT_TRUE(SaveEnabled());
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetSaveDefaults));
  EXPECT_EQ(PathText().toStdString(), Path("Backups"));
}

TEST_F(DefaultsTabTest, SaveStoresTheDefaultAndOffersItForTheNextBackup) {
  Folder(Path("Backups"));
  Name("Loans");
  // A name without ".zip" gets it on the first click; the second one saves.
  SetFieldText(GadgetDefaultName, "Loans");
  Click(GadgetSaveDefaults);
  EXPECT_EQ(FieldText(GadgetDefaultName), "Loans.zip");
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
  Click(GadgetSaveDefaults);
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), Path("Backups/Loans.zip"));
  EXPECT_EQ(Utility.BackupDefaultPath, Path("Backups/Loans.zip"));
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Backups/Loans.zip"));
  EXPECT_EQ(CurrentTab(), TabBackup);
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetBackupName));
  EXPECT_FALSE(SaveEnabled());
  EXPECT_FALSE(ResetEnabled());

  // The next start shows it.
  window_.reset();
  ResetUtilityState();
  Start();
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Backups/Loans.zip"));
  EXPECT_EQ(FieldText(GadgetDefaultName), "Loans.zip");
  EXPECT_EQ(Gadget<QLabel>(GadgetDefaultPathText)->text().toStdString(), " " + Path("Backups"));
}

// A folder whose name is Windows-1252 bytes, not UTF-8, shows readably in the
// tree, is chosen with the keys and saved as the default by its own bytes, and
// comes back at the next start.
TEST_F(DefaultsTabTest, AFolderNamedInWindows1252BytesCanBeTheDefault) {
  const std::string folder = Path("Data/caf\xE9");
  const QString shown = QString::fromStdString(Path("Data/")) + QString::fromUtf8("caf\u00E9");
  fs::create_directories(folder);
  auto* tree = Gadget<QTreeView>(GadgetDefaultPathTree);
  tree->setFocus();
  const QModelIndex data = tree->currentIndex();
  ASSERT_EQ(data.data().toString().toStdString(), "Data");
  QTest::keyClick(tree, Qt::Key_Right);  // opens the folder
  WaitUntil([&] { return tree->model()->rowCount(data) > 0; });
  QTest::keyClick(tree, Qt::Key_Down);
  EXPECT_EQ(tree->currentIndex().data().toString(), QString::fromUtf8("caf\u00E9"));
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(PathText(), shown);
  EXPECT_TRUE(SaveEnabled());
  if (const char* out = std::getenv("PELMORA_SHOTS")) Window().grab().save(QString(out) + "/byte-names-defaults.png");
  QTest::mouseClick(GadgetWidget(GadgetSaveDefaults), Qt::LeftButton);
  // The INI file is Windows-1252 text: it holds the name's own bytes.
  EXPECT_NE(ReadFile(Path("Data/Deviru.daz")).find("BakPath=" + folder + "/VNX10Bkup.zip\r\n"), std::string::npos)
      << ReadFile(Path("Data/Deviru.daz"));
  EXPECT_EQ(FieldText(GadgetBackupName), folder + "/VNX10Bkup.zip");
  EXPECT_EQ(Gadget<QLineEdit>(GadgetBackupName)->text(), shown + "/VNX10Bkup.zip");

  window_.reset();
  ResetUtilityState();
  Start();
  ShowTab(TabDefaults);
  tree = Gadget<QTreeView>(GadgetDefaultPathTree);
  EXPECT_EQ(tree->currentIndex().data().toString(), QString::fromUtf8("caf\u00E9"));
  EXPECT_EQ(PathText(), " " + shown);
  EXPECT_EQ(FieldText(GadgetBackupName), folder + "/VNX10Bkup.zip");
}

// With the window open, a folder and a subfolder made beside the data folder
// show in the tree and are chosen by typing the name and Enter; a folder
// removed goes; the tree's choice stays where it is still there, and stays,
// named as gone, when it is removed. In English and in German, with a name
// from Windows; nothing is read while nothing changes.
TEST_F(DefaultsTabTest, TheFolderTreeFollowsTheDisk) {
  struct Case {
    const char* language;
    QLocale locale;
    std::string made, sub;
  };
  const Case cases[] = {
      {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "Loan backups", "2024"},
      {"de_DE", QLocale(QLocale::German, QLocale::Germany), "\xDC" "bersicht Sicherungen", "M\u00E4rz 2024"},
  };
  auto* tree = Gadget<FolderTree>(GadgetDefaultPathTree);
  Relistings read(tree, Path(""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedUserLocale locale(c.locale);
    fs::create_directories(Path("gone"));
    ASSERT_TRUE(read.Next());
    ASSERT_EQ(tree->CurrentPath(), Path("Data/"));

    fs::create_directories(Path(c.made + "/" + c.sub));
    fs::remove(Path("gone"));
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(NamesBelow(*tree, Path("")), (QStringList{"Backups", "Data", FileNameText(c.made)}));
    EXPECT_EQ(tree->CurrentPath(), Path("Data/"));

    tree->setFocus();
    TypeInto(*tree, FileNameText(c.made));
    EXPECT_EQ(tree->CurrentPath(), Path(c.made + "/"));
    QTest::keyClick(tree, Qt::Key_Right);  // opens the folder
    EXPECT_EQ(NamesBelow(*tree, Path(c.made + "/")), QStringList{FileNameText(c.sub)});
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(PathText(), FileNameText(Path(c.made)));
    EXPECT_TRUE(SaveEnabled());
    Window().grab().save(QDir::temp().filePath(QString("pelmora_default_tree_followed_%1.png").arg(c.language)));

    fs::remove_all(Path(c.made));
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(tree->CurrentPath(), Path(c.made + "/"));
    EXPECT_EQ(tree->currentItem()->text(0), FileNameText(c.made) + "  (no longer exists)");
    EXPECT_TRUE(tree->currentItem()->isSelected());
    Click(GadgetDefaultsReset);
    EXPECT_EQ(tree->CurrentPath(), Path("Data/"));
  }
  EXPECT_EQ(read.After(1000), 0);
}

// A folder accepted as the default and then removed from a shell stays shown
// and chosen, named as gone: Save defaults says so and stores nothing, never
// the folder above it; made again, it is the one saved.
TEST_F(DefaultsTabTest, AFolderChosenAndThenRemovedIsNeverExchangedForItsParent) {
  ScopedUserLocale locale(QLocale(QLocale::German, QLocale::Germany));
  const std::string chosen = Path("Backups/Sicherung_\xE4");
  const QString shown = QString::fromStdString(Path("Backups/")) + QString::fromUtf8("Sicherung_\u00E4");
  fs::create_directories(chosen);
  auto* tree = Gadget<FolderTree>(GadgetDefaultPathTree);
  Folder(chosen);
  ASSERT_EQ(PathText(), shown);
  Relistings read(tree, Path(""));
  fs::remove(chosen);
  ASSERT_TRUE(read.Next());
  EXPECT_EQ(tree->CurrentPath(), chosen + "/");
  EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf8("Sicherung_\u00E4  (no longer exists)"));
  EXPECT_EQ(PathText(), shown);
  EXPECT_TRUE(SaveEnabled());
  Window().grab().save(QDir::temp().filePath("pelmora_default_folder_gone_de_DE.png"));
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    QTest::keyClick(GadgetWidget(GadgetSaveDefaults), Qt::Key_Return);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Missing path...");
    EXPECT_EQ(boxes.Asked()[0].text, "The folder [ " + shown.toStdString() +
                                         " ] no longer exists...\r\n\r\n"
                                         "You must select a valid path for the default backup file.");
  }
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
  EXPECT_EQ(QApplication::focusWidget(), tree);
  EXPECT_EQ(CurrentTab(), TabDefaults);

  fs::create_directories(chosen);
  ASSERT_TRUE(read.Next());
  Click(GadgetSaveDefaults);
  EXPECT_EQ(ReadPrefPath("System", "BakPath", Path("Data/Deviru.daz")), chosen + "/VNX10Bkup.zip");
}

// A name typed with a folder in it is refused where it is typed, however the
// field is left, and Save defaults refuses it however it is reached; nothing
// is stored, and Exit then asks about nothing never changed. A name Save
// defaults stores is the one the field shows.
// A name typed is saved by a click on Save defaults at once, without leaving
// the field first; one with a folder, or one too long for a file name, is
// refused so and stores nothing. Escape puts back the name and with it the
// buttons' state.
TEST_F(DefaultsTabTest, ANameTypedIsSavedAtOnceOrRefused) {
  auto* field = Gadget<QLineEdit>(GadgetDefaultName);
  const auto typeAndSave = [field](const char* text) {
    ShowTab(TabDefaults);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::mouseClick(GadgetWidget(GadgetSaveDefaults), Qt::LeftButton);
  };
  field->setFocus();
  QTest::keyClicks(field, "Other");
  EXPECT_TRUE(SaveEnabled());
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(FieldText(GadgetDefaultName), "VNX10Bkup.zip");
  EXPECT_FALSE(SaveEnabled());
  EXPECT_FALSE(ResetEnabled());

  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    typeAndSave("sub/x");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Invalid file name");
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
  }
  // Too long for a file name once ".zip" is added.
  const std::string tooLong(252, 'L');
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    typeAndSave(tooLong.c_str());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Invalid file name");
    EXPECT_EQ(boxes.Asked()[0].text, FileNameTooLongMessage(tooLong + ".zip"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
  }
  typeAndSave("Loans");
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), Path("Data/Loans.zip"));
  EXPECT_EQ(FieldText(GadgetBackupName), Path("Data/Loans.zip"));
}

TEST_F(DefaultsTabTest, ANameWithAFolderIsRefusedWhereItIsTyped) {
  const auto refused = [](const ScriptedMessageBoxes& boxes, const std::string& name) {
    ASSERT_EQ(boxes.Asked().size(), 1u) << name;
    EXPECT_EQ(boxes.Asked()[0].title, "Invalid file name");
    EXPECT_EQ(boxes.Asked()[0].text, "A Backup file name cannot include a folder ('/' or '\\').\r\n\r\n"
                                     "(Current entry = " + name +
                                         ")\r\n\r\nPlease choose the folder in the tree below and try again.");
    EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetDefaultName)) << name;
    EXPECT_EQ(FieldText(GadgetDefaultName), name);
  };
  auto* field = GadgetWidget(GadgetDefaultName);
  const struct {
    const char* name;
    std::function<void()> leave;
  } leavings[] = {
      {"sub/x", [field] { QTest::keyClick(field, Qt::Key_Tab); }},
      {"sub\\x", [field] { QTest::keyClick(field, Qt::Key_Return); }},
      {"../x.zip", [field] { QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier); }},
  };
  for (const auto& leaving : leavings) {
    field->setFocus();
    SetFieldText(GadgetDefaultName, leaving.name);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    leaving.leave();
    refused(boxes, leaving.name);
    EXPECT_FALSE(SaveEnabled());
  }

  // Save defaults with such a name in the field, by mouse, Enter and the space bar.
  SetFieldText(GadgetDefaultName, "VNX10Bkup.zip");
  Folder(Path("Backups"));
  ASSERT_TRUE(SaveEnabled());
  const struct {
    const char* how;
    std::function<void()> press;
  } saves[] = {
      {"mouse", [] { QTest::mouseClick(GadgetWidget(GadgetSaveDefaults), Qt::LeftButton); }},
      {"Enter", [] { QTest::keyClick(GadgetWidget(GadgetSaveDefaults), Qt::Key_Return); }},
      {"space", [] { QTest::keyClick(GadgetWidget(GadgetSaveDefaults), Qt::Key_Space); }},
  };
  for (const auto& save : saves) {
    SCOPED_TRACE(save.how);
    field->setFocus();
    SetFieldText(GadgetDefaultName, "sub/x");
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    if (std::string(save.how) != "mouse") GadgetWidget(GadgetSaveDefaults)->setFocus();
    save.press();
    refused(boxes, "sub/x");
    EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
  }

  SetFieldText(GadgetDefaultName, "  Kunden.zip ");
  Click(GadgetSaveDefaults);
  EXPECT_EQ(FieldText(GadgetDefaultName), "Kunden.zip");
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), Path("Backups/Kunden.zip"));
  window_.reset();
  ResetUtilityState();
  Start();
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  ShowTab(TabDefaults);
  GadgetWidget(GadgetDefaultName)->setFocus();
  GadgetWidget(GadgetDefaultPathTree)->setFocus();
  ShowTab(TabBackup);
  Click(GadgetBackupExit);
  EXPECT_TRUE(Utility.QuitRequested);
}

TEST_F(DefaultsTabTest, ResetBringsBackTheSavedDefaultAndLeavesTheBackupName) {
  SetFieldText(GadgetBackupName, "/elsewhere/x.zip");
  Folder(Path("Backups"));
  Name("Other.zip");
  Click(GadgetDefaultsReset);
  EXPECT_EQ(FieldText(GadgetDefaultName), "VNX10Bkup.zip");
  EXPECT_EQ(PathText().toStdString(), " " + Path("Data"));
  EXPECT_EQ(Gadget<FolderTree>(GadgetDefaultPathTree)->CurrentPath(), Path("Data/"));
  EXPECT_FALSE(SaveEnabled());
  EXPECT_FALSE(ResetEnabled());
  EXPECT_EQ(FieldText(GadgetBackupName), "/elsewhere/x.zip");
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetDefaultName));
}

TEST_F(DefaultsTabTest, SaveWithoutChangesOrNameIsRefused) {
  // Left with the focus elsewhere, the name field would disable Save again.
  GadgetWidget(GadgetDefaultsHelp)->setFocus();
  GadgetWidget(GadgetSaveDefaults)->setEnabled(true);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    Click(GadgetSaveDefaults);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "There are no changes to save.");
  }
  EXPECT_FALSE(SaveEnabled());
  Folder(Path("Backups"));
  GadgetWidget(GadgetDefaultsHelp)->setFocus();
  SetFieldText(GadgetDefaultName, "  ");
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Click(GadgetSaveDefaults);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
  EXPECT_EQ(boxes.Asked()[0].text, "You must furnish a valid file name before clicking 'Save'");
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
}

TEST_F(DefaultsTabTest, ExitAsksAboutUnsavedDefaults) {
  Name("Changed.zip");
  ShowTab(TabBackup);
  {
    ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
    Click(GadgetBackupExit);
    ASSERT_EQ(yes.Asked().size(), 1u);
    EXPECT_EQ(yes.Asked()[0].title, "Please note...");
    EXPECT_EQ(yes.Asked()[0].text,
              "Your modified 'Backup Defaults' have not been saved...\r\nWould you like to save them before exiting?");
  }
  EXPECT_FALSE(Utility.QuitRequested);
  EXPECT_EQ(CurrentTab(), TabDefaults);
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetDefaultName));

  ShowTab(TabRestore);
  ScriptedMessageBoxes no({mb::IdNo}, FailOnUnexpectedBox());
  Click(GadgetRestoreExit);
  EXPECT_TRUE(Utility.QuitRequested);
  EXPECT_FALSE(Utility.DefaultsModified);
  EXPECT_EQ(ReadPref("System", "BakPath", Path("Data/Deviru.daz")), "");
}

// The program folder where it is installed, below a hidden folder of a home
// folder whose name is not ASCII: the tree opens at its Data folder.
TEST_F(UtilityTest, TheDefaultsTreeOpensAtTheDataFolderBelowAHiddenFolder) {
  const std::string program =
      Path("home/\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87-\xD0\xB4\xD0\xBE\xD0\xBC/.local/share/Vantorel10");
  WriteFile(program + "/Data/Deviru.daz", "[Prefs]\r\nddir=\r\n");
  fs::current_path(program);
  Start();
  ShowTab(TabDefaults);
  auto* tree = Gadget<FolderTree>(GadgetDefaultPathTree);
  EXPECT_EQ(tree->CurrentPath(), program + "/Data/");
  for (QTreeWidgetItem* up = tree->currentItem()->parent(); up != nullptr; up = up->parent())
    EXPECT_TRUE(up->isExpanded()) << up->text(0).toStdString();
  EXPECT_TRUE(tree->visualItemRect(tree->currentItem()).intersects(tree->viewport()->rect()));
  if (const char* out = std::getenv("PELMORA_SHOTS")) Window().grab().save(QString(out) + "/hidden-program-folder.png");
}

}  // namespace
