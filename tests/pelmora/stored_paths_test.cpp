// The paths the utility finds in and keeps in the main program's INI file come
// back after a restart under a home folder of any name: the data folder, the
// last backup and the backup default.
#include <QListWidget>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "folder_tree.h"
#include "gadget_registry.h"
#include "ini_file.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_state.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

class StoredPathsTest : public UtilityTest {
 protected:
  void Restart() {
    window_.reset();
    ResetUtilityState();
    Start();
  }
  static QStringList DataFiles() {
    QStringList names;
    auto* list = Gadget<QListWidget>(GadgetDataFileList);
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
  }
};

TEST_F(StoredPathsTest, TheDataFolderTheLastBackupAndTheDefaultComeBackUnderAHomeOfAnyName) {
  for (const char* home : {"\u0142ukasz-\u65E5\u672C", "\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
                           "caf\xE9", "lender"}) {
    const std::string program = Path(std::string(home) + "/.local/share/Vantorel10");
    const std::string data = program + "/Data";
    const std::string ini = data + "/Deviru.daz";
    WriteFile(data + "/adams.vnx", "adams");
    WriteFile(ini, "[Prefs]\r\nddir=\r\n");
    fs::create_directories(program + "/Backups");
    fs::current_path(program);
    // As the main program's preferences Save stores the data folder in use.
    ASSERT_NE(WritePrefPath("Prefs", "ddir", data, ini), 0) << home;
    Restart();
    EXPECT_EQ(Utility.DataFolder, data) << home;
    EXPECT_EQ(DataFiles(), QStringList{"adams.vnx"}) << home;

    const std::string archive = data + "/VNX10Bkup.zip";
    SetFieldText(GadgetBackupName, archive);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Click(GadgetBackupGo);
      ASSERT_EQ(boxes.Asked().size(), 1u) << home;
      EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!") << boxes.Asked()[0].text;
    }
    ShowTab(TabDefaults);
    auto* tree = Gadget<FolderTree>(GadgetDefaultPathTree);
    tree->setFocus();
    ASSERT_TRUE(tree->SelectPath(program + "/Backups")) << home;
    QTest::keyClick(tree, Qt::Key_Return);
    Click(GadgetSaveDefaults);
    EXPECT_EQ(ReadFile(ini).find('?'), std::string::npos) << home;

    Restart();
    EXPECT_EQ(Utility.DataFolder, data) << home;
    EXPECT_EQ(DataFiles(), QStringList{"adams.vnx"}) << home;
    EXPECT_EQ(FieldText(GadgetRestoreName), archive) << home;
    EXPECT_TRUE(GadgetWidget(GadgetRestoreGo)->isEnabled()) << home;
    EXPECT_EQ(FieldText(GadgetBackupName), program + "/Backups/VNX10Bkup.zip") << home;
    EXPECT_EQ(Utility.BackupDefaultPath, program + "/Backups/VNX10Bkup.zip") << home;
  }
}

// A data folder whose name ends with a blank, as the main program stores it,
// is the folder the utility lists.
TEST_F(StoredPathsTest, AFolderWhoseNameEndsWithABlankComesBack) {
  const std::string data = Path("Daten/trail ");
  WriteFile(data + "/adams.vnx", "adams");
  WriteIni("[Prefs]\r\nddir=\r\n");
  ASSERT_NE(WritePrefPath("Prefs", "ddir", data, Path("Data/Deviru.daz")), 0);
  Restart();
  EXPECT_EQ(Utility.DataFolder, data);
  EXPECT_EQ(DataFiles(), QStringList{"adams.vnx"});
}

}  // namespace
