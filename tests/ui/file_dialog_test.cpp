// The file dialog the programs ask with: the toolkit's where its folder is
// UTF-8 through and through, the programs' own where it is not; and the
// toolkit's answering as the programs' rules want.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_chooser.h"
#include "file_dialog.h"
#include "file_dialog_wait.h"
#include "message_box_codes.h"
#include "qt_test_env.h"

namespace fs = std::filesystem;

namespace {

class FileDialogTest : public QtTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fs::create_directories(base_ + "/Data");
    std::ofstream(base_ + "/Data/loan.vnx") << "x";
  }

  // Asks `question` while `act` works the dialog that comes; the answer.
  std::vector<std::string> Ask(const FileQuestion& question, const std::function<void(QDialog&)>& act) {
    QTimer poll;
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QDialog* dialog = ShownFileDialog();
      if (!dialog || acted) return;
      acted = true;
      act(*dialog);
      // One the action left open is closed, so the test ends.
      QTimer::singleShot(2000, dialog, [dialog] {
        if (dialog->isVisible()) dialog->reject();
      });
    });
    poll.start(20);
    const std::vector<std::string> chosen = AskFileQuestion(nullptr, question);
    EXPECT_TRUE(acted) << "no dialog came";
    return chosen;
  }
  static QLineEdit& Name(QDialog& d) { return *d.findChild<QLineEdit*>("fileNameEdit"); }
  static QPushButton* Accept(QDialog& d) {
    auto* box = d.findChild<QDialogButtonBox*>("buttonBox");
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) return qobject_cast<QPushButton*>(button);
    return nullptr;
  }

  QTemporaryDir dir_;
  const std::string base_ = dir_.path().toStdString();
};

TEST_F(FileDialogTest, TheToolkitsDialogWhereEveryNameIsUtf8AndTheProgramsOwnWhereOneIsNot) {
  fs::create_directories(base_ + "/caf\xE9");
  fs::create_directories(base_ + "/copied");
  std::ofstream(base_ + "/copied/r\xE9sum\xE9.vnx") << "x";
  const struct {
    std::string folder;
    std::string name;
    bool toolkit;
  } cases[] = {
      {base_ + "/Data", "loan.vnx", true},
      {base_ + "/caf\xE9", "", false},           // a folder named in Windows-1252
      {base_ + "/copied", "", false},            // one holding such a name
      {base_ + "/Data", "r\xE9sum\xE9.vnx", false},  // such a name to save under
  };
  for (const auto& c : cases) {
    bool toolkit = false;
    std::string startedIn;
    Ask({"Save As...", FileChoice::SaveFile, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, c.folder, c.name},
        [&](QDialog& dialog) {
          if (auto* own = dynamic_cast<FileChooser*>(&dialog)) startedIn = own->Folder();
          if (auto* theirs = qobject_cast<QFileDialog*>(&dialog)) {
            toolkit = true;
            startedIn = QFile::encodeName(theirs->directory().absolutePath()).toStdString();
          }
          dialog.reject();
        });
    EXPECT_EQ(toolkit, c.toolkit) << c.folder << " " << c.name;
    EXPECT_EQ(startedIn, c.folder);
  }
}

// The folder a folder dialog hands back is the one typed into it, ".." tidied
// away, also when the button answers before Enter was pressed; one that does
// not exist cannot be chosen.
TEST_F(FileDialogTest, TheToolkitsFolderDialogHandsBackTheFolderTyped) {
  const std::string target = base_ + "/Data";
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  const auto chosen = Ask({"Select path", FileChoice::Folder, {}, base_, ""}, [&](QDialog& dialog) {
    TypeKeys(Name(dialog), QString::fromStdString(base_ + "/nowhere"));
    if (Accept(dialog)->isEnabled()) QTest::mouseClick(Accept(dialog), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    Name(dialog).clear();
    TypeKeys(Name(dialog), QString::fromStdString(target + "/../Data"));
    QTest::mouseClick(Accept(dialog), Qt::LeftButton);
  });
  EXPECT_EQ(chosen, std::vector<std::string>{target});
  // Said so where the toolkit lets the button answer at all.
  for (const AskedMessageBox& asked : boxes.Asked())
    EXPECT_EQ(asked.text, base_ + "/nowhere\r\nThe folder does not exist.\r\nCheck the path and try again.");
}

TEST_F(FileDialogTest, TheToolkitsSaveDialogAsksNothingOfItsOwnAndRefusesAMissingFolder) {
  std::vector<std::string> chosen;
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    chosen = Ask({"Save As...", FileChoice::SaveFile, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, base_ + "/Data", ""},
                 [&](QDialog& dialog) {
                   EXPECT_EQ(QApplication::focusWidget(), &Name(dialog)) << "a name typed at once lands there";
                   TypeKeys(Name(dialog), "nowhere/loan.vnx");
                   QTest::keyClick(&Name(dialog), Qt::Key_Return);
                   EXPECT_TRUE(dialog.isVisible());
                   // The file there already is chosen without the toolkit's overwrite question.
                   Name(dialog).setText("loan.vnx");
                   QTest::keyClick(&Name(dialog), Qt::Key_Return);
                 });
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              base_ + "/Data/nowhere\r\nThe folder does not exist.\r\nCheck the path and try again.");
    EXPECT_EQ(boxes.Asked()[0].title, "Save As...");
  }
  EXPECT_EQ(chosen, std::vector<std::string>{base_ + "/Data/loan.vnx"});
}

}  // namespace
