// Save As: the name rules, the questions on the way, and replacing a file
// without ever losing it.
#include <QApplication>
#include <QChar>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "file_chooser.h"
#include "file_dialog_doubles.h"
#include "file_dialog_wait.h"
#include "file_name_length.h"
#include "file_name_utf8.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "file_commands.h"
#include "ids.h"
#include "menu_command_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "safe_replace.h"
#include "save_as_name.h"

namespace {

class SaveAsTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    Session.DataModified = true;  // changes on screen: no completeness question
  }
};

TEST_F(SaveAsTest, NameRules) {
  WriteBytes(File("old.vnx"), "[version]\r\nver=10.0\r\n");
  struct Case {
    std::string typed;
    std::string path;
    SaveAsVerdict verdict;
  };
  const Case cases[] = {
      {"loan", "loan.vnx", SaveAsVerdict::Accept},
      {"loan.", "loan.vnx", SaveAsVerdict::Accept},
      {"loan.txt", "loan.txt", SaveAsVerdict::WrongType},
      {"Loan.VNX", "Loan.VNX", SaveAsVerdict::Accept},
      {"lo?an", "lo?an.vnx", SaveAsVerdict::IllegalName},
      {"a\\b.vnx", "a\\b.vnx", SaveAsVerdict::IllegalName},
      {"old.vnx", "old.vnx", SaveAsVerdict::Exists},
      // 251 bytes and ".vnx" are the longest name a file may have.
      {std::string(251, 'n'), std::string(251, 'n') + ".vnx", SaveAsVerdict::Accept},
      {std::string(252, 'n'), std::string(252, 'n') + ".vnx", SaveAsVerdict::TooLong},
  };
  for (const Case& c : cases) {
    const SaveAsName name = CheckSaveAsName(File(c.typed));
    EXPECT_EQ(name.path, File(c.path)) << c.typed;
    EXPECT_EQ(name.verdict, c.verdict) << c.typed;
  }
}

// Text put on the form without its field being left (a paste, then Ctrl+S) is
// checked by the save itself: nothing is written that would come back as "?".
TEST_F(SaveAsTest, TextTheDataFileCannotHoldStopsBothSaves) {
  const std::pair<GadgetId, const char*> fields[] = {{GadgetLoanName, "Wi\u015Bniewska"},
                                                     {GadgetBorrowerCity, "\u0141\u00F3d\u017A"}};
  for (const auto& [field, text] : fields) {
    shell_->form.SetText(field, text);
    for (bool saveAs : {true, false}) {
      Session.DataModified = true;
      Session.DataFileName = saveAs ? "" : File("kept.vnx");
      dialogs.names = {File("loan")};
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      if (saveAs) SaveAsCommand(*bench);
      else SaveCommand(*bench);
      ASSERT_EQ(boxes.Asked().size(), 1u) << text;
      EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
      EXPECT_FALSE(std::filesystem::exists(File("loan.vnx")));
      EXPECT_FALSE(std::filesystem::exists(File("kept.vnx")));
      EXPECT_TRUE(Session.DataModified);
    }
    shell_->form.SetText(field, "");
  }
}

TEST_F(SaveAsTest, AcceptedNamesAreWrittenAndBecomeTheDataFile) {
  const std::pair<const char*, const char*> names[] = {{"loan", "loan.vnx"}, {"deal.", "deal.vnx"}, {"Loan.VNX", "Loan.VNX"}};
  for (const auto& [typed, written] : names) {
    Session.DataModified = true;
    dialogs.names = {File(typed)};
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    SaveAsCommand(*bench);
    const std::string expected = File(written);
    EXPECT_TRUE(std::filesystem::exists(expected)) << typed;
    EXPECT_EQ(Session.DataFileName, expected) << typed;
    EXPECT_EQ(shell_->form.Text(GadgetFileNameLabel), "Filename:  " + expected);
    EXPECT_FALSE(Session.DataModified);
  }
  ASSERT_FALSE(dialogs.requests.empty());
  EXPECT_EQ(dialogs.requests[0].title, "Save As...");
  ASSERT_EQ(dialogs.requests[0].types.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].types[0].caption, "Vantorel Data (*.vnx)");
  EXPECT_EQ(dialogs.requests[0].types[0].patterns, std::vector<std::string>{"*.vnx"});
  EXPECT_EQ(dialogs.requests[0].folder.Bytes(), folder + "/");
  // Once there is a data file, the dialog starts on it.
  EXPECT_EQ(dialogs.requests.back().fileName.Bytes(), "deal.vnx");
}

// The dialog starts in a data folder named in Windows-1252, shows its name
// readably, and the loan lands in it.
TEST_F(SaveAsTest, TheDialogStartsInADataFolderNamedInWindows1252AndTheLoanLandsThere) {
  const std::string data = File("caf\xE9");
  std::filesystem::create_directories(data);
  DataFolder = data;
  Session.DataFileName = "";
  std::string startedIn;
  QString shownFolder;
  QTimer work;
  QObject::connect(&work, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    work.stop();
    auto* chooser = dynamic_cast<FileChooser*>(modal);
    if (!chooser) {
      ADD_FAILURE() << "another dialog came";
      static_cast<QDialog*>(modal)->reject();
      return;
    }
    startedIn = chooser->Folder();
    shownFolder = chooser->findChild<QLineEdit*>("lookInEdit")->text();
    auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
    QTest::keyClicks(name, "loan");
    chooser->grab().save(QDir::temp().filePath("save_as_data_folder_cp1252.png"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  work.start(20);
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  SaveAsCommand(shell_->bench);
  EXPECT_EQ(startedIn, data);
  EXPECT_EQ(shownFolder, QString::fromStdString(folder) + "/caf\u00E9");
  EXPECT_TRUE(std::filesystem::is_regular_file(data + "/loan.vnx"));
  EXPECT_EQ(Session.DataFileName, data + "/loan.vnx");
}

// The dialog opens on a data folder of UTF-8 names with the focus in its name
// field: a name typed at once is the one saved.
TEST_F(SaveAsTest, TheDialogTakesANameTypedAtOnce) {
  Session.DataFileName = "";
  bool ours = false;
  QTimer work;
  QObject::connect(&work, &QTimer::timeout, [&] {
    QDialog* dialog = ShownFileDialog();
    if (!dialog) return;
    work.stop();
    ours = dynamic_cast<FileChooser*>(dialog) != nullptr;
    auto* typedInto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!typedInto) {
      ADD_FAILURE() << "the focus is not in a field";
      dialog->reject();
      return;
    }
    TypeKeys(*typedInto, "typed at once");
    QTest::keyClick(typedInto, Qt::Key_Return);
  });
  work.start(20);
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  SaveAsCommand(shell_->bench);
  EXPECT_TRUE(ours);
  EXPECT_TRUE(std::filesystem::is_regular_file(File("typed at once.vnx")));
  EXPECT_EQ(Session.DataFileName, File("typed at once.vnx"));
}

// A name that is not UTF-8 is shown as the characters it stands for, in the
// file-name label and in the replace question, at the design size and half as
// large again; a long path is shortened in its middle, never "Filename:".
TEST_F(SaveAsTest, TheFileNameLabelAndTheReplaceQuestionShowANameReadably) {
  const std::string shortPath = File("caf\xE9/r\xE9sum\xE9.vnx");
  const std::string longPath =
      File("caf\xE9/Folder With Spaces And A Long Name/Another Folder Inside It/k1 saved with spaces.vnx");
  std::filesystem::create_directories(std::filesystem::path(longPath).parent_path());
  const QString shortShown = QString::fromStdString(folder) + QString::fromUtf8("/caf\u00E9/r\u00E9sum\u00E9.vnx");
  for (const double scale : {1.0, 1.5}) {
    Build(static_cast<int>(790 * scale), static_cast<int>(564 * scale));
    ScriptBench();
    auto* label = qobject_cast<QLineEdit*>(GadgetWidget(GadgetFileNameLabel));
    ASSERT_NE(label, nullptr);
    const auto fits = [label](const QString& text) {
      return label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
    };
    for (const std::string& path : {shortPath, longPath}) {
      std::filesystem::remove(path);
      Session.DataModified = true;
      dialogs.names = {path};
      ScriptedMessageBoxes saved({}, FailOnUnexpectedBox());
      SaveAsCommand(*bench);
      ASSERT_TRUE(std::filesystem::exists(path)) << scale;
      const QString whole = "Filename:  " + QString::fromStdString(FileNameUtf8(path));
      EXPECT_EQ(QString::fromStdString(shell_->form.Text(GadgetFileNameLabel)), whole);
      const QString shown = label->text();
      EXPECT_TRUE(shown.startsWith("Filename:  /")) << shown.toStdString();
      EXPECT_TRUE(fits(shown)) << scale << " " << shown.toStdString();
      if (fits(whole)) EXPECT_EQ(shown, whole);
      else EXPECT_TRUE(shown.contains(QChar(0x2026)) && shown.endsWith(".vnx")) << shown.toStdString();
      if (const char* dir = std::getenv("VANTOREL_SCREENSHOTS"))
        Window().grab().save(QDir(dir).filePath(QString("file_name_label_%1_%2.png").arg(scale).arg(path.size())));
    }

    Session.DataModified = true;
    dialogs.names = {shortPath, ""};
    ScriptedMessageBoxes asked({mb::IdNo}, FailOnUnexpectedBox());
    SaveAsCommand(*bench);
    ASSERT_EQ(asked.Asked().size(), 1u);
    EXPECT_EQ(QString::fromStdString(asked.Asked()[0].text),
              "The file '" + shortShown.toUpper() + "' already exists." +
                  "\r\n\r\nDo you want to delete the existing data file of the same name?" +
                  "\r\n(Note: This action CANNOT be undone!)");
  }
}

TEST_F(SaveAsTest, AWrongExtensionAsksToTryAgain) {
  dialogs.names = {File("loan.txt"), File("loan")};
  ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Invalid File Type");
  EXPECT_EQ(boxes.Asked()[0].text,
            "All Vantorel data files must bear a file extension of '.vnx' ...\r\n\r\nDo you want to try again?");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconInformation);
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[1].folder, dialogs.requests[0].folder);
  EXPECT_EQ(Session.DataFileName, File("loan.vnx"));
  EXPECT_FALSE(std::filesystem::exists(File("loan.txt")));
}

TEST_F(SaveAsTest, AWrongExtensionAnsweredNoSavesNothing) {
  dialogs.names = {File("loan.txt")};
  ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  EXPECT_EQ(FilesInFolder(), 1u);  // only Data
  EXPECT_EQ(Session.DataFileName, "");
  EXPECT_TRUE(Session.DataModified);
}

TEST_F(SaveAsTest, AnIllegalCharacterBringsTheDialogBack) {
  dialogs.names = {File("lo*an"), ""};
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Session.DataModified = false;
  shell_->form.SetText(GadgetLoanAmount, "1,000.00");
  shell_->form.SetText(GadgetContractDate, "01/15/2024");
  shell_->form.SetText(GadgetTermYears, "1");
  shell_->form.SetText(GadgetPeriodicPayment, "90.00");
  shell_->form.SetText(GadgetFirstPaymentDate, "02/15/2024");
  SaveAsCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal file name");
  EXPECT_EQ(boxes.Asked()[0].text,
            "The selected/entered filename contains illegal characters...\r\n\r\nPlease try again.");
  EXPECT_EQ(dialogs.requests.size(), 2u);
  // Cancelling the dialog counts as unsaved changes, even on an unchanged form.
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(FilesInFolder(), 1u);
}

// A name typed too long for a file name is said to be so, and the dialog
// comes back for another.
TEST_F(SaveAsTest, ANameTooLongBringsTheDialogBack) {
  const std::string typed = File(std::string(250, 'n') + "\xC3\xA9");  // ...é: 252 bytes, 256 with ".vnx"
  dialogs.names = {typed, File("loan")};
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal file name");
  EXPECT_EQ(boxes.Asked()[0].text, FileNameTooLongMessage(typed + ".vnx"));
  EXPECT_TRUE(boxes.Asked()[0].text.find("it holds 256 bytes") != std::string::npos);
  EXPECT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(Session.DataFileName, File("loan.vnx"));
}

TEST_F(SaveAsTest, AnIncompleteUnchangedFormAsksFirst) {
  // The form as start-up leaves it, its loan amount 0.
  Program.SuppressEvents = true;
  ResetLoanForm(*bench);
  Program.SuppressEvents = false;
  Session.DataModified = false;
  ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please confirm...");
  EXPECT_EQ(boxes.Asked()[0].text,
            "It appears that the Data Input is incomplete...\r\n\r\nDo you want to save the data anyway?");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion);
  EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SaveAsTest, AnExistingFileAnsweredNoIsKeptAndTheDialogReturns) {
  const std::string old = File("Old loan.vnx");
  WriteBytes(old, "[version]\r\nver=10.0\r\n[input]\r\nname=Kept\r\n");
  dialogs.names = {old, ""};
  ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "File Already Exists");
  const std::string capitals = QString::fromStdString(old).toUpper().toStdString();
  EXPECT_EQ(boxes.Asked()[0].text, "The file '" + capitals + "' already exists." +
                                       "\r\n\r\nDo you want to delete the existing data file of the same name?" +
                                       "\r\n(Note: This action CANNOT be undone!)");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
  EXPECT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(ReadBytes(old), "[version]\r\nver=10.0\r\n[input]\r\nname=Kept\r\n");
}

TEST_F(SaveAsTest, AnExistingFileAnsweredYesIsReplacedWhole) {
  const std::string old = File("loan.vnx");
  // Keys of the old loan that the new one does not have must not survive.
  WriteBytes(old, "[version]\r\nver=10.0\r\n[grid]\r\ngsave=1\r\ntotp=1\r\n0=old row\r\n1=old row\r\n");
  shell_->form.SetText(GadgetLoanName, "New loan");
  dialogs.names = {old};
  ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  const std::string saved = ReadBytes(old);
  EXPECT_NE(saved.find("name=New loan"), std::string::npos);
  EXPECT_EQ(saved.find("old row"), std::string::npos);
  EXPECT_EQ(FilesInFolder(), 2u);  // Data and loan.vnx: nothing left beside it
  EXPECT_EQ(Session.DataFileName, old);
  EXPECT_FALSE(Session.DataModified);
}

// Any name the folder takes is saved, as a new file and over one of that name.
TEST_F(SaveAsTest, NamesOfUpTo255BytesAreSavedAndReplaced) {
  for (const std::size_t length : {250u, 255u}) {
    const std::string path = File(std::string(length - 4, 'n') + ".vnx");
    for (const char* name : {"First loan", "Second loan"}) {
      const bool exists = std::filesystem::exists(path);
      SCOPED_TRACE(std::to_string(length) + (exists ? " replaced" : " new"));
      shell_->form.SetText(GadgetLoanName, name);
      Session.DataModified = true;
      dialogs.names = {path};
      ScriptedMessageBoxes boxes(exists ? std::vector<int>{mb::IdYes} : std::vector<int>{}, FailOnUnexpectedBox());
      SaveAsCommand(*bench);
      ASSERT_EQ(boxes.Asked().size(), exists ? 1u : 0u);
      if (exists) {
        EXPECT_EQ(boxes.Asked()[0].title, "File Already Exists");
      }
      EXPECT_NE(ReadBytes(path).find("name=" + std::string(name) + "\r\n"), std::string::npos);
      EXPECT_EQ(Session.DataFileName, path);
      EXPECT_FALSE(Session.DataModified);
      EXPECT_EQ(FilesInFolder(), 2u);  // Data and the loan: nothing left beside it
    }
    std::filesystem::remove(path);
  }
}

TEST_F(SaveAsTest, AReadOnlyExistingFileIsNotReplaced) {
  const std::string old = File("loan.vnx");
  WriteBytes(old, "kept");
  std::filesystem::permissions(old, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                        std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  dialogs.names = {old};
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[1].title, "Unable to delete existing file...");
  EXPECT_EQ(boxes.Asked()[1].text, "Please investigate and try again.");
  EXPECT_EQ(boxes.Asked()[1].flags, mb::Ok | mb::IconExclamation);
  EXPECT_EQ(ReadBytes(old), "kept");
  EXPECT_EQ(Session.DataFileName, "");
  EXPECT_TRUE(Session.DataModified);
}

// The writer of the new file may fail after it has begun: the old file must come back whole.
TEST_F(SaveAsTest, ReplacingKeepsTheOldFileUnlessTheNewOneIsWritten) {
  const std::string path = File("loan.vnx");
  struct Case {
    bool writes;
    ReplaceResult result;
    std::string left;
  };
  for (const Case& c : {Case{true, ReplaceResult::Written, "new"}, Case{false, ReplaceResult::NotWritten, "old"}}) {
    WriteBytes(path, "old");
    const ReplaceResult result = ReplaceFile(path, [&] {
      WriteBytes(path, c.writes ? "new" : "half");
      return c.writes;
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ReadBytes(path), c.left);
    EXPECT_EQ(FilesInFolder(), 2u);
  }
}

}  // namespace
