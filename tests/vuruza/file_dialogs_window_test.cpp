// The main program's file dialogs on the real window, from the folder each
// starts in, into a folder copied from the Windows version whose name is
// Windows-1252 ("Sicherung_ä"): a loan opened from it, and a loan, an export
// and a report saved into it; under an American and a German desktop. The
// names each dialog proposes, and the open dialog's own rules.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_chooser.h"
#include "file_dialog_wait.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "command_steps.h"
#include "preferences.h"
#include "preview_choices.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "scoped_environment.h"
#include "window_helpers.h"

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
  static QLineEdit& Name(FileChooser& dialog) { return *dialog.findChild<QLineEdit*>("fileNameEdit"); }
  static QStringList Selected(FileChooser& dialog) {
    QStringList names;
    for (const QTreeWidgetItem* item : dialog.findChild<QTreeWidget*>("listView")->selectedItems())
      names << item->text(0);
    return names;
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

// Each dialog starts with the name its command proposes and no other: Ctrl+O
// with none (the form is emptied first) and nothing selected, the saves with
// the loan's name as each saves it.
TEST_F(FileDialogsWindowTest, EachDialogStartsWithTheNameItsCommandProposes) {
  fs::copy_file(copied_ + "/E1.vnx", Folder() + "/E1.vnx");
  Open(Folder() + "/E1.vnx");
  const struct {
    const char* what;
    std::function<void()> run;
    std::vector<int> answers;  // of the questions before the dialog
    std::string name;
  } cases[] = {
      {"export",
       [&] {
         SelectTab(TabSchedule);
         ClickButton(GadgetWidget(GadgetExportButton));
       },
       {},
       "E1.txt"},
      {"report", [&] { SavePreviewDocument(shell_->bench, "<html></html>"); }, {}, "E1.html"},
      {"save_as", [&] { Keys(Qt::Key_A); }, {}, "E1.vnx"},
      // The save given up leaves the loan unsaved: Open offers to save it.
      {"open", [&] { Keys(Qt::Key_O); }, {mb::IdNo}, ""},
  };
  for (const auto& c : cases) {
    Activate();
    std::string name = "<no dialog>";
    QStringList selected;
    ScriptedMessageBoxes boxes(c.answers, FailOnUnexpectedBox());
    WorkFileChooser(c.run, [&](FileChooser& dialog) {
      name = Name(dialog).text().toStdString();
      selected = Selected(dialog);
      dialog.reject();
      return true;
    });
    EXPECT_EQ(name, c.name) << c.what;
    EXPECT_TRUE(selected.isEmpty()) << c.what;
    EXPECT_EQ(boxes.Remaining(), 0u) << c.what;
  }
}

// Ctrl+O on a fresh start chooses no loan for the user: "File name" is empty,
// nothing is selected and Enter opens nothing; Alt+Up and Backspace twice go
// up three folders that hold loans and select none of them. The "Data" place
// beside the list is the data folder the preferences name, not the program's
// Data folder.
TEST_F(FileDialogsWindowTest, OpenChoosesNoLoanForTheUser) {
  const std::string data = Folder() + "/loans/deep";
  fs::create_directories(data);
  for (const std::string& folder : {Folder(), Folder() + "/loans", data})
    fs::copy_file(copied_ + "/E1.vnx", folder + "/A_first.vnx");
  DataFolder = data;
  struct Seen {
    std::string folder;
    std::string name;
    QStringList selected;
  };
  std::vector<Seen> seen;
  std::string dataPlace;
  bool enterOpenedNothing = false;
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  WorkFileChooser([&] { Keys(Qt::Key_O); },
                  [&](FileChooser& dialog) {
                    const auto look = [&] { seen.push_back({dialog.Folder(), Name(dialog).text().toStdString(), Selected(dialog)}); };
                    look();
                    QTest::keyClick(&Name(dialog), Qt::Key_Return);
                    enterOpenedNothing = dialog.isVisible();
                    if (!enterOpenedNothing) return true;
                    QTest::keyClick(&Name(dialog), Qt::Key_Up, Qt::AltModifier);
                    look();
                    for (int i = 0; i < 2; ++i) {
                      // Up leaves the focus in the list, where Backspace goes up again.
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                      look();
                    }
                    auto* places = dialog.findChild<QListWidget*>("placesList");
                    const QList<QListWidgetItem*> found = places->findItems("Data", Qt::MatchExactly);
                    if (!found.isEmpty()) {
                      QTest::mouseClick(places->viewport(), Qt::LeftButton, {},
                                        places->visualItemRect(found.front()).center());
                      dataPlace = dialog.Folder();
                    }
                    dialog.reject();
                    return true;
                  });
  const std::vector<std::string> folders = {data, Folder() + "/loans", Folder(),
                                            fs::path(Folder()).parent_path().string()};
  ASSERT_EQ(seen.size(), folders.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].folder, folders[i]);
    EXPECT_EQ(seen[i].name, "") << seen[i].folder;
    EXPECT_EQ(seen[i].selected, QStringList{}) << seen[i].folder;
  }
  EXPECT_TRUE(enterOpenedNothing);
  EXPECT_EQ(dataPlace, data);
  EXPECT_EQ(Session.DataFileName, "");
}

// A name typed in the open dialog that names no loan is asked about in the
// program's own words ("Unable to locate file"): Yes shows the dialog again
// with the name emptied, No opens nothing.
TEST_F(FileDialogsWindowTest, ALoanTypedThatIsNotThereIsAskedAbout) {
  for (const int answer : {mb::IdYes, mb::IdNo}) {
    Session.DataFileName.clear();
    ScriptedMessageBoxes boxes({answer}, FailOnUnexpectedBox());
    std::vector<std::string> names;  // "File name" as each dialog came
    WorkFileChooser([&] { Keys(Qt::Key_O); },
                    [&](FileChooser& dialog) {
                      names.push_back(Name(dialog).text().toStdString());
                      if (names.size() > 1) {
                        dialog.reject();
                        return true;
                      }
                      TypeKeys(Name(dialog), "missing");
                      QTest::keyClick(&Name(dialog), Qt::Key_Return);
                      return answer == mb::IdNo;
                    });
    ASSERT_EQ(boxes.Asked().size(), 1u) << answer;
    EXPECT_EQ(boxes.Asked()[0].title, "Unable to locate file");
    EXPECT_EQ(boxes.Asked()[0].text, "The file: " + Folder() + "/missing.vnx cannot be found...\r\n\r\n" +
                                         "If this file exists in the drive and path shown please check "
                                         "that the 'Hidden' file attribute is not marked.\r\n\r\n"
                                         "Do you want to try again?");
    const std::vector<std::string> dialogs(answer == mb::IdYes ? 2 : 1, "");
    EXPECT_EQ(names, dialogs);
    EXPECT_EQ(Session.DataFileName, "");
    Activate();
  }
}

// The data folder removed while a loan of it is open: each command whose
// dialog would start there (Export, the report's Save, Save As, Open) says so,
// naming the folder, instead of showing a dialog in another folder, and the
// loan stays as it is. With another data folder chosen, the saves of the loan
// whose own folder is gone start there.
TEST_F(FileDialogsWindowTest, ARemovedDataFolderIsSaidBeforeAnyDialog) {
  const std::string data = Folder() + "/loans";
  fs::create_directories(data);
  fs::copy_file(copied_ + "/E1.vnx", data + "/E1.vnx");
  DataFolder = data;
  Open(data + "/E1.vnx");
  const int rows = ListRows();
  fs::remove_all(data);
  const struct {
    const char* what;
    std::function<void()> run;
    std::string name;  // proposed once another data folder is there; "" no second try
  } cases[] = {
      {"export",
       [&] {
         SelectTab(TabSchedule);
         ClickButton(GadgetWidget(GadgetExportButton));
       },
       ""},
      {"report", [&] { SavePreviewDocument(shell_->bench, "<html></html>"); }, "E1.html"},
      {"save_as", [&] { Keys(Qt::Key_A); }, "E1.vnx"},
      {"open", [&] { Keys(Qt::Key_O); }, ""},
  };
  for (const auto& c : cases) {
    Activate();
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    std::string dialogIn;
    WorkFileChooser(c.run, [&](FileChooser& dialog) {
      dialogIn = dialog.Folder();
      dialog.reject();
      return true;
    });
    EXPECT_EQ(dialogIn, "") << c.what;
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Asked()[0].title, "Illegal path...");
    EXPECT_EQ(boxes.Asked()[0].text, "Unable to locate your 'default' data folder [ " + data + " ]...\r\n\r\n" +
                                         "Select File > Preferences... from the main menu to choose an existing "
                                         "folder for your saved data files, then try again.");
    EXPECT_EQ(Session.DataFileName, data + "/E1.vnx") << c.what;
    EXPECT_EQ(ListRows(), rows) << c.what;
  }

  DataFolder = Folder() + "/other";
  fs::create_directories(DataFolder);
  for (const auto& c : cases) {
    if (c.name.empty()) continue;
    Activate();
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    std::string dialogIn;
    std::string name;
    WorkFileChooser(c.run, [&](FileChooser& dialog) {
      dialogIn = dialog.Folder();
      name = Name(dialog).text().toStdString();
      dialog.reject();
      return true;
    });
    EXPECT_EQ(dialogIn, DataFolder) << c.what;
    EXPECT_EQ(name, c.name) << c.what;
  }
}

// A loan whose file name is as long as a name may be (255 bytes): the names
// its report and its export are proposed under fit too, and Enter writes them.
TEST_F(FileDialogsWindowTest, ALoanOfTheLongestNameProposesNamesThatCanBeWritten) {
  const std::string stem = std::string(247, 'c') + "\xC3\xBC\xC3\xBC";  // ...üü, 251 bytes
  fs::copy_file(copied_ + "/E1.vnx", Folder() + "/" + stem + ".vnx");
  Open(Folder() + "/" + stem + ".vnx");
  const struct {
    const char* what;
    std::function<void()> run;
    std::vector<int> answers;  // of the questions the command asks after the dialog
    std::string written;
  } cases[] = {
      {"report",
       [&] { SavePreviewDocument(shell_->bench, "<html></html>"); },
       {},
       std::string(247, 'c') + "\xC3\xBC.html"},
      {"export",
       [&] {
         SelectTab(TabSchedule);
         ClickButton(GadgetWidget(GadgetExportButton));
       },
       {mb::IdYes, mb::IdOk},
       stem + ".txt"},
  };
  for (const auto& c : cases) {
    Activate();
    ScriptedMessageBoxes boxes(c.answers, FailOnUnexpectedBox());
    std::string proposed;
    WorkFileChooser(c.run, [&](FileChooser& dialog) {
      proposed = Name(dialog).text().toStdString();
      QTest::keyClick(&Name(dialog), Qt::Key_Return);
      return true;
    });
    EXPECT_EQ(proposed, c.written) << c.what;
    EXPECT_EQ(boxes.Remaining(), 0u) << c.what;
    EXPECT_TRUE(fs::is_regular_file(Folder() + "/" + c.written)) << c.what;
  }
}

}  // namespace
