// The window as the user sees it: each tab at start, and the restore tab after
// a backup run and after a restore run. Set PELMORA_SHOTS to a folder to keep
// the pictures.
#include <QPlainTextEdit>
#include <QTabWidget>

#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_test_env.h"

namespace {

class ScreenshotsTest : public UtilityTest {
 protected:
  void Shot(const QString& name) {
    QApplication::processEvents();
    const QPixmap shot = Window().grab();
    EXPECT_EQ(shot.size(), QSize(574, 431));
    if (const char* out = std::getenv("PELMORA_SHOTS")) shot.save(QString("%1/%2.png").arg(out, name));
  }
  QString Box() { return Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText(); }
};

TEST_F(ScreenshotsTest, TabsABackupRunAndARestoreRun) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  for (const char* name : {"smith.vnx", "Adams.vnx", "jones.vnx"})
    WriteFile(Path(std::string("Data/") + name), std::string(3000, name[0]));
  Start();
  for (int tab : {TabBackup, TabRestore, TabDefaults}) {
    ShowTab(tab);
    Shot(QString("tab%1").arg(tab));
  }

  ShowTab(TabBackup);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    QTest::mouseClick(GadgetWidget(GadgetBackupGo), Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!");
  }
  ShowTab(TabRestore);
  EXPECT_TRUE(Box().contains("Number Of Files    : 4"));
  Shot("after_backup");

  WriteFile(Path("Data/jones.vnx"), "changed");
  // Go keeps its state after a backup; leaving the name field lists the archive and enables it.
  EXPECT_FALSE(GadgetWidget(GadgetRestoreGo)->isEnabled());
  GadgetWidget(GadgetRestoreName)->setFocus();
  GadgetWidget(GadgetArchiveInfo)->setFocus();
  ASSERT_TRUE(GadgetWidget(GadgetRestoreGo)->isEnabled());
  {
    ScriptedMessageBoxes boxes({mb::IdYes, mb::IdYes, mb::IdYes, mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
    QTest::mouseClick(GadgetWidget(GadgetRestoreGo), Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 5u);
    EXPECT_EQ(boxes.Asked()[4].title, "Restore complete!");
  }
  EXPECT_EQ(ReadFile(Path("Data/jones.vnx")), std::string(3000, 'j'));
  EXPECT_TRUE(Box().contains("Restore results:"));
  Shot("after_restore");
}

}  // namespace
