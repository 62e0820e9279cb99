// The programs' file dialog used from the keyboard and the mouse: every control
// reached by Tab both ways, folders opened, a name typed or clicked chosen,
// and a name that leads nowhere said so while the dialog stays.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "file_chooser.h"
#include "file_chooser_env.h"
#include "file_dialog_wait.h"
#include "file_question.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"

namespace fs = std::filesystem;

namespace {

class FileChooserTest : public FileChooserEnv {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fs::create_directories(folder / "Data");
    for (const char* name : {"loan.vnx", "other.vnx", "notes.txt"}) std::ofstream(folder / name) << "x";
  }

  std::unique_ptr<FileChooser> Shown(FileChoice choice, const std::string& name = "") {
    const FileQuestion question{"Open", choice, {{"Vantorel Data (*.vnx)", {"*.vnx"}}, {"All Files", {"*.*"}}},
                                folder.string(), name};
    auto dialog = ShownChooser(question);
    if (const char* dir = std::getenv("VANTOREL_SCREENSHOTS"))
      dialog->grab().save(QDir(dir).filePath("file_chooser.png"));
    return dialog;
  }
  const fs::path folder = base_;
};

TEST_F(FileChooserTest, TabAndShiftTabReachEveryControlInTurn) {
  auto d = Shown(FileChoice::ExistingFile);
  EXPECT_EQ(QApplication::focusWidget(), &Name(*d));
  std::vector<QWidget*> forward;
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(forward.back(), &Name(*d)) << "eight stops, then the name again";
  EXPECT_EQ(forward[0], d->findChild<QComboBox*>("fileTypeCombo"));
  EXPECT_EQ(forward[3], &LookIn(*d));
  EXPECT_EQ(forward[5], d->findChild<QListWidget*>("placesList"));
  EXPECT_EQ(forward[6], &List(*d));
  std::vector<QWidget*> back;
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    back.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(std::vector<QWidget*>(back.rbegin() + 1, back.rend()),
            std::vector<QWidget*>(forward.begin(), forward.end() - 1));
}

TEST_F(FileChooserTest, FoldersOpenByEnterAndUpAndTheTypeChoosesTheFilesListed) {
  auto d = Shown(FileChoice::ExistingFile);
  EXPECT_EQ(ChooserNames(*d), (QStringList{"Data", "loan.vnx", "other.vnx"}));
  d->findChild<QComboBox*>("fileTypeCombo")->setCurrentIndex(1);
  EXPECT_EQ(ChooserNames(*d), (QStringList{"Data", "loan.vnx", "notes.txt", "other.vnx"}));

  List(*d).setCurrentItem(Row(*d, "Data"));
  QTest::keyClick(&List(*d), Qt::Key_Return);
  EXPECT_EQ(d->Folder(), (folder / "Data").string());
  EXPECT_TRUE(ChooserNames(*d).isEmpty());
  EXPECT_TRUE(d->isVisible());
  QPushButton* up = nullptr;
  for (QPushButton* b : d->findChildren<QPushButton*>())
    if (b->toolTip() == "Up one level") up = b;
  ASSERT_NE(up, nullptr);
  QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(d->Folder(), folder.string());
}

TEST_F(FileChooserTest, AClickedOrTypedNameIsChosen) {
  {
    auto d = Shown(FileChoice::ExistingFile);
    QTreeWidgetItem* row = Row(*d, "other.vnx");
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(List(*d).viewport(), Qt::LeftButton, {}, List(*d).visualItemRect(row).center());
    EXPECT_EQ(Name(*d).text(), "other.vnx");
    QTest::keyClick(&List(*d), Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{(folder / "other.vnx").string()});
  }
  {
    auto d = Shown(FileChoice::SaveFile, "*.vnx");
    EXPECT_EQ(Name(*d).text(), "");
    Name(*d).setFocus();
    QTest::keyClicks(&Name(*d), "new loan.vnx");
    QTest::keyClick(&Name(*d), Qt::Key_Return);
    EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{(folder / "new loan.vnx").string()});
  }
}

TEST_F(FileChooserTest, ANameThatLeadsNowhereIsSaidSoAndTheDialogStays) {
  const struct {
    FileChoice mode;
    bool inLookIn;
    std::string typed;
    std::string message;
  } cases[] = {
      {FileChoice::ExistingFile, false, "missing.vnx",
       (folder / "missing.vnx").string() + "\r\nFile not found.\r\nCheck the file name and try again."},
      {FileChoice::SaveFile, false, "nowhere/loan.vnx",
       (folder / "nowhere").string() + "\r\nThe folder does not exist.\r\nCheck the path and try again."},
      {FileChoice::ExistingFile, true, (folder / "nowhere").string(),
       (folder / "nowhere").string() + "\r\nThe folder does not exist.\r\nCheck the path and try again."},
  };
  for (const auto& c : cases) {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    auto d = Shown(c.mode);
    QLineEdit& field = c.inLookIn ? LookIn(*d) : Name(*d);
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, QString::fromStdString(c.typed));
    QTest::keyClick(&field, Qt::Key_Return);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.typed;
    EXPECT_EQ(boxes.Asked()[0].text, c.message);
    EXPECT_EQ(boxes.Asked()[0].title, "Open");
    EXPECT_TRUE(d->isVisible()) << c.typed;
    EXPECT_TRUE(d->Chosen().empty());
    EXPECT_EQ(d->Folder(), folder.string());
    if (c.inLookIn) {
      EXPECT_EQ(LookIn(*d).text().toStdString(), folder.string());
    }
  }
}

TEST_F(FileChooserTest, EscapeChoosesNothing) {
  auto d = Shown(FileChoice::ExistingFile, "loan.vnx");
  QTest::keyClick(&List(*d), Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_TRUE(d->Chosen().empty());
}

}  // namespace
