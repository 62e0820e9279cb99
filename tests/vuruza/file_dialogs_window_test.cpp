// The main program's file dialogs on the real window, from the folder each
// starts in, into a folder copied from the Windows version whose name is
// Windows-1252 ("Sicherung_ä"): a loan opened from it, and a loan, an export
// and a report saved into it; under an American and a German desktop.
#include <QDir>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_dialog_wait.h"
#include "ids.h"
#include "loan_window_env.h"
#include "message_box_codes.h"
#include "command_steps.h"
#include "preview_choices.h"
#include "scoped_environment.h"

namespace fs = std::filesystem;

namespace {

class FileDialogsWindowTest : public LoanWindowTest {
 protected:
  void SetUp() override {
    LoanWindowTest::SetUp();
    copied_ = Folder() + "/Sicherung_\xE4";
    fs::create_directories(copied_);
    fs::copy_file(Loan("E1.vnx"), copied_ + "/E1.vnx");
    fs::remove(Folder() + "/E1.vnx");
  }
  // The toolkit removes no name that is not UTF-8.
  void TearDown() override {
    fs::remove_all(copied_);
    LoanWindowTest::TearDown();
  }
  static void Shot(FileChooser& dialog, const QString& name) {
    if (const char* out = std::getenv("VANTOREL_SCREENSHOTS")) dialog.grab().save(QDir(out).filePath(name + ".png"));
  }

  std::string copied_;
};

TEST_F(FileDialogsWindowTest, OpenGoesIntoAFolderNotNamedInUtf8BelowTheDataFolder) {
  for (const QLocale& locale : {QLocale("en_US"), QLocale("de_DE")}) {
    const ScopedUserLocale user(locale);
    Session.DataFileName.clear();
    std::string startedIn;
    QStringList listed;
    WorkFileChooser([&] { Keys(Qt::Key_O); },
                    [&](FileChooser& dialog) {
                      if (startedIn.empty()) startedIn = dialog.Folder();
                      if (!StepDownTo(dialog, copied_)) return false;
                      listed = ChooserNames(dialog);
                      Shot(dialog, "open_" + locale.name());
                      DoubleClickItem(dialog, "E1.vnx");
                      return true;
                    });
    EXPECT_EQ(startedIn, Folder()) << locale.name().toStdString();
    EXPECT_EQ(listed, QStringList{"E1.vnx"});
    EXPECT_EQ(Session.DataFileName, copied_ + "/E1.vnx");
    EXPECT_GT(ListRows(), 0);
    Activate();
  }
}

// Ctrl+O, and then only keys typed at once: a path typed whole, a name without
// its ".vnx" (in a folder whose name is not UTF-8, typed as it shows), and a
// path from the home folder each open that loan; never the first file of the
// folder the dialog starts in.
TEST_F(FileDialogsWindowTest, APathTypedAfterCtrlOOpensThatLoan) {
  fs::copy_file(Loan("E10.vnx"), Folder() + "/A_first.vnx");
  fs::create_directories(Folder() + "/loans");
  fs::copy_file(Loan("E12.vnx"), Folder() + "/loans/E12.vnx");
  const std::string home = Folder() + "/home";
  fs::create_directories(home);
  fs::copy_file(Loan("E13.vnx"), home + "/E13.vnx");
  const ScopedEnvironment homeFolder("HOME", home);
  const struct {
    std::vector<QString> typed;  // each followed by Enter
    std::string opened;
  } cases[] = {
      {{QString::fromStdString(Folder() + "/loans/E12.vnx")}, Folder() + "/loans/E12.vnx"},
      {{"loans/E12"}, Folder() + "/loans/E12.vnx"},
      {{QString::fromUtf8("Sicherung_\u00E4/E1")}, copied_ + "/E1.vnx"},
      {{"~/E13.vnx"}, home + "/E13.vnx"},
      {{"~/", "E13"}, home + "/E13.vnx"},
  };
  for (const QLocale& locale : {QLocale("en_US"), QLocale("de_DE")}) {
    const ScopedUserLocale user(locale);
    for (const auto& c : cases) {
      const std::string where = c.typed.back().toStdString() + " " + locale.name().toStdString();
      Session.DataFileName.clear();
      ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
      WorkFileChooser([&] { Keys(Qt::Key_O); },
                      [&](FileChooser&) {
                        for (const QString& typed : c.typed) {
                          TypeAtFocus(typed);
                          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                        }
                        return true;
                      });
      EXPECT_EQ(Session.DataFileName, c.opened) << where;
      EXPECT_GT(ListRows(), 0) << where;
    }
  }
}

// Each save starts where its command has it start, and goes into the folder
// there whose name is not UTF-8 by a double click; the name typed lands in it.
TEST_F(FileDialogsWindowTest, SavesGoIntoAFolderNotNamedInUtf8) {
  Open(copied_ + "/E1.vnx");
  // The loan is kept in the data folder, so that every dialog starts there.
  fs::copy_file(copied_ + "/E1.vnx", Folder() + "/E1.vnx");
  Session.DataFileName = Folder() + "/E1.vnx";
  const struct {
    const char* what;
    std::function<void()> run;
    std::vector<int> answers;  // of the questions the command asks after the dialog
    QString typed;             // over the name the dialog offers; none keeps it
    std::string saved;         // in the folder
  } cases[] = {
      {"save_as", [&] { Keys(Qt::Key_A); }, {}, "neu", "neu.vnx"},
      {"export",
       [&] {
         SelectTab(TabSchedule);
         ClickButton(GadgetWidget(GadgetExportButton));
       },
       {mb::IdYes, mb::IdOk},
       "",
       "E1.txt"},
      {"report", [&] { SavePreviewDocument(shell_->bench, "<html></html>"); }, {}, "", "E1.html"},
  };
  for (const QLocale& locale : {QLocale("en_US"), QLocale("de_DE")}) {
    const ScopedUserLocale user(locale);
    for (const auto& c : cases) {
      const std::string where = std::string(c.what) + " " + locale.name().toStdString();
      fs::remove(copied_ + "/" + c.saved);
      Activate();
      std::string startedIn;
      ScriptedMessageBoxes boxes(c.answers, FailOnUnexpectedBox());
      WorkFileChooser(c.run, [&](FileChooser& dialog) {
        if (startedIn.empty()) startedIn = dialog.Folder();
        if (!StepDownTo(dialog, copied_)) return false;
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (!c.typed.isEmpty()) {
          name->setFocus();
          name->selectAll();
          TypeKeys(*name, c.typed);
        }
        Shot(dialog, QString::fromStdString(std::string(c.what) + "_" + locale.name().toStdString()));
        QTest::keyClick(name, Qt::Key_Return);
        return true;
      });
      EXPECT_EQ(startedIn, Folder()) << where;
      EXPECT_TRUE(fs::is_regular_file(copied_ + "/" + c.saved)) << where;
      EXPECT_EQ(boxes.Remaining(), 0u) << where;
      Session.DataFileName = Folder() + "/E1.vnx";
    }
  }
}

}  // namespace
