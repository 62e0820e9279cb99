// The programs' own file dialog from the keyboard: a name to save under typed
// at once, Enter opening the file named and no other, what is typed in the
// list going to the field a path is typed in, a name without its extension,
// "~", going up a folder, ".." tidied away, folders typed and then chosen,
// "File name" naming only what the folder holds, the natural order of names
// and a folder that cannot be read.
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <chrono>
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
#include "read_only_folder.h"
#include "scoped_environment.h"

namespace fs = std::filesystem;

namespace {

class FileChooserKeysTest : public FileChooserEnv {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fs::create_directories(base_ + "/Data/deep");
    for (const char* name : {"sample_10.vnx", "sample_2.vnx", "Sample_1.vnx", "sample_02.vnx", "b.vnx"})
      std::ofstream(base_ + "/Data/" + name) << "x";
  }

  std::unique_ptr<FileChooser> Shown(FileChoice choice, const std::string& folder, const std::string& name = "") {
    return ShownChooser({"Choose", choice, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, folder, name});
  }
  static QPushButton& Button(FileChooser& d, const QString& text) {
    for (QPushButton* button : d.findChildren<QPushButton*>())
      if (button->text() == text) return *button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return *d.findChildren<QPushButton*>().front();
  }
};

TEST_F(FileChooserKeysTest, ANameTypedAtOnceInASaveLandsInTheNameField) {
  for (FileChoice choice : {FileChoice::SaveFile, FileChoice::OneFile}) {
    auto d = Shown(choice, base_ + "/Data", "b.vnx");
    EXPECT_EQ(QApplication::focusWidget(), &Name(*d));
    QTest::keyClicks(QApplication::focusWidget(), "new loan");
    EXPECT_EQ(Name(*d).text(), "new loan") << "the name given is typed over";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Data/new loan"});
  }
}

// An open starts in "File name" too, which holds the name the question gives
// and no other, ready to be typed over; the file of that name is selected in
// the list. Enter opens that file, a name of none is said to be missing, and
// with no name given Enter opens nothing: no file is chosen for the user.
TEST_F(FileChooserKeysTest, EnterOpensTheFileNamedAndNoOther) {
  const struct {
    std::string name;
    QStringList selected;
    std::string opened;  // "" none
    std::string refusal;
  } cases[] = {
      {"", {}, "", ""},
      {"sample_10.vnx", {"sample_10.vnx"}, "sample_10.vnx", ""},
      {"gone.vnx", {}, "", base_ + "/Data/gone.vnx\r\nFile not found.\r\nCheck the file name and try again."},
  };
  for (const auto& c : cases) {
    ScriptedMessageBoxes boxes(c.refusal.empty() ? std::vector<int>{} : std::vector<int>{mb::IdOk},
                               FailOnUnexpectedBox());
    auto d = Shown(FileChoice::ExistingFile, base_ + "/Data", c.name);
    EXPECT_EQ(QApplication::focusWidget(), &Name(*d));
    EXPECT_EQ(Name(*d).selectedText().toStdString(), c.name);
    QStringList selected;
    for (const QTreeWidgetItem* item : List(*d).selectedItems()) selected << item->text(0);
    EXPECT_EQ(selected, c.selected) << c.name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (c.opened.empty()) {
      EXPECT_TRUE(d->isVisible()) << c.name;
      EXPECT_TRUE(d->Chosen().empty()) << c.name;
      ASSERT_EQ(boxes.Asked().size(), c.refusal.empty() ? 0u : 1u);
      if (!c.refusal.empty()) {
        EXPECT_EQ(boxes.Asked()[0].text, c.refusal);
      }
    } else {
      EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Data/" + c.opened});
    }
  }
}

// What is typed while the list (or the list of places beside it, after a
// place was clicked) has the focus goes to "File name" (to a folder dialog's
// folder field) in place of what that shows, not to a search among the names
// listed: Enter then takes the path typed, also in an empty folder.
TEST_F(FileChooserKeysTest, WhatIsTypedInTheListGoesToTheFieldAPathIsTypedIn) {
  const struct {
    FileChoice choice;
    std::string start;
    std::string typed;
    std::string chosen;
  } cases[] = {
      {FileChoice::ExistingFile, base_ + "/Data", "deep/../sample_2.vnx", base_ + "/Data/sample_2.vnx"},
      {FileChoice::ExistingFile, base_ + "/Data/deep", "../b.vnx", base_ + "/Data/b.vnx"},
      {FileChoice::SaveFile, base_ + "/Data", base_ + "/Data/deep/new.vnx", base_ + "/Data/deep/new.vnx"},
      {FileChoice::Folder, base_, "Data/deep", base_ + "/Data/deep"},
  };
  for (const auto& c : cases) {
    for (const char* typedIn : {"listView", "placesList"}) {
      auto d = Shown(c.choice, c.start);
      auto* list = d->findChild<QAbstractItemView*>(typedIn);
      list->setFocus();
      QTest::keyClicks(list, QString::fromStdString(c.typed));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (c.choice == FileChoice::Folder) {
        EXPECT_EQ(d->Folder(), c.chosen) << typedIn;
        QTest::mouseClick(&Button(*d, "&Choose"), Qt::LeftButton);
      }
      EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{c.chosen}) << c.typed << " in " << typedIn;
    }
  }
}

// A name typed without its extension opens the file of the type chosen, its
// extension in either case; a file named as typed comes first, and a name
// that names neither is refused as typed.
TEST_F(FileChooserKeysTest, ANameWithoutItsExtensionOpensTheFileOfTheChosenType) {
  std::ofstream(base_ + "/Data/LOAN.VNX") << "x";
  std::ofstream(base_ + "/Data/notes") << "x";
  std::ofstream(base_ + "/Data/notes.vnx") << "x";
  const struct {
    std::string typed;
    std::string chosen;  // "" refused
  } cases[] = {
      {"sample_10", base_ + "/Data/sample_10.vnx"}, {"LOAN", base_ + "/Data/LOAN.VNX"},
      {"deep/../b", base_ + "/Data/b.vnx"},          {"notes", base_ + "/Data/notes"},
      {"sample_1", ""},
  };
  for (const auto& c : cases) {
    ScriptedMessageBoxes boxes(c.chosen.empty() ? std::vector<int>{mb::IdOk} : std::vector<int>{},
                               FailOnUnexpectedBox());
    auto d = Shown(FileChoice::ExistingFile, base_ + "/Data");
    QTest::keyClicks(&Name(*d), QString::fromStdString(c.typed));
    QTest::keyClick(&Name(*d), Qt::Key_Return);
    if (c.chosen.empty()) {
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].text,
                base_ + "/Data/sample_1\r\nFile not found.\r\nCheck the file name and try again.");
      EXPECT_TRUE(d->Chosen().empty());
    } else {
      EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{c.chosen}) << c.typed;
    }
  }
}

// "~" and a path that starts "~/" start at the home folder, in either field.
TEST_F(FileChooserKeysTest, TildeIsTheHomeFolder) {
  const ScopedEnvironment home("HOME", base_ + "/Data");
  {
    auto d = Shown(FileChoice::ExistingFile, base_);
    QTest::keyClicks(&Name(*d), "~");
    QTest::keyClick(&Name(*d), Qt::Key_Return);
    EXPECT_EQ(d->Folder(), base_ + "/Data");
    d->ShowFolder(base_);
    ::LookIn(*d, "~/deep");
    EXPECT_EQ(d->Folder(), base_ + "/Data/deep");
    Name(*d).setFocus();
    QTest::keyClicks(&Name(*d), "~/b.vnx");
    QTest::keyClick(&Name(*d), Qt::Key_Return);
    EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Data/b.vnx"});
  }
  auto d = Shown(FileChoice::SaveFile, base_);
  QTest::keyClicks(&Name(*d), "~/deep/new.vnx");
  QTest::keyClick(&Name(*d), Qt::Key_Return);
  EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Data/deep/new.vnx"});
}

// In a dialog that opens, "File name" names a file of the folder shown or
// nothing: a folder gone into, by a double click or up by Backspace or Alt+Up,
// selects no file of it and leaves the name empty (Enter then opens nothing);
// a name the new folder holds stays. A folder typed and answered with a name
// it does not hold is shown before anything is opened.
TEST_F(FileChooserKeysTest, FileNameNamesOnlyAFileOfTheFolderShown) {
  fs::create_directories(base_ + "/Other");
  for (const char* name : {"a.vnx", "sample_2.vnx"}) std::ofstream(base_ + "/Other/" + name) << "x";
  auto d = Shown(FileChoice::ExistingFile, base_ + "/Data", "sample_2.vnx");
  EXPECT_EQ(Name(*d).text(), "sample_2.vnx");
  ASSERT_TRUE(ClickItem(*d, "deep", true));
  EXPECT_EQ(Name(*d).text(), "");
  QTest::keyClick(&Name(*d), Qt::Key_Return);
  EXPECT_TRUE(d->isVisible());
  const auto up = [&](bool altUp) {
    if (altUp) QTest::keyClick(&Name(*d), Qt::Key_Up, Qt::AltModifier);
    else QTest::keyClick(&List(*d), Qt::Key_Backspace);
  };
  for (bool altUp : {false, true}) {
    ASSERT_TRUE(d->ShowFolder(base_ + "/Data/deep"));
    Name(*d).setFocus();
    up(altUp);
    EXPECT_EQ(d->Folder(), base_ + "/Data");
    EXPECT_EQ(Name(*d).text(), "") << altUp;
    EXPECT_TRUE(List(*d).selectedItems().isEmpty()) << altUp;
    QTest::keyClick(&Name(*d), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible()) << altUp;
  }

  ASSERT_TRUE(ClickItem(*d, "sample_2.vnx"));
  ::LookIn(*d, base_ + "/Other");
  EXPECT_EQ(Name(*d).text(), "sample_2.vnx") << "held by the folder gone to";
  ::LookIn(*d, base_ + "/Data");
  ASSERT_TRUE(ClickItem(*d, "sample_10.vnx"));
  LookIn(*d).setText(QString::fromStdString(base_ + "/Other"));
  QTest::mouseClick(&Button(*d, "&Open"), Qt::LeftButton);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Folder(), base_ + "/Other");
  EXPECT_EQ(Name(*d).text(), "");
  ASSERT_TRUE(ClickItem(*d, "a.vnx"));
  QTest::keyClick(&Name(*d), Qt::Key_Return);
  EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Other/a.vnx"});
}

TEST_F(FileChooserKeysTest, NamesAreListedInNaturalOrder) {
  auto d = Shown(FileChoice::ExistingFile, base_ + "/Data");
  EXPECT_EQ(ChooserNames(*d),
            (QStringList{"deep", "b.vnx", "Sample_1.vnx", "sample_2.vnx", "sample_02.vnx", "sample_10.vnx"}));
}

TEST_F(FileChooserKeysTest, BackspaceAndAltUpGoUpAndDotDotIsTidiedAway) {
  auto d = Shown(FileChoice::SaveFile, base_ + "/Data/deep");
  List(*d).setFocus();
  QTest::keyClick(&List(*d), Qt::Key_Backspace);
  EXPECT_EQ(d->Folder(), base_ + "/Data");
  QTest::keyClick(&Name(*d), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(d->Folder(), base_);
  // Backspace in a field edits it.
  Name(*d).setText("ab");
  Name(*d).setFocus();
  Name(*d).end(false);
  QTest::keyClick(&Name(*d), Qt::Key_Backspace);
  EXPECT_EQ(Name(*d).text(), "a");
  EXPECT_EQ(d->Folder(), base_);

  // ".." typed in either field, and a name that climbs, come out as plain paths.
  ASSERT_TRUE(d->ShowFolder(base_ + "/Data/deep"));
  Name(*d).setText("..");
  QTest::keyClick(&Name(*d), Qt::Key_Return);
  EXPECT_EQ(d->Folder(), base_ + "/Data");
  EXPECT_EQ(LookIn(*d).text().toStdString(), base_ + "/Data");
  LookIn(*d).setText("deep/../..");
  QTest::keyClick(&LookIn(*d), Qt::Key_Return);
  EXPECT_EQ(d->Folder(), base_);
  Name(*d).setText("Data/deep/../loan.vnx");
  QTest::keyClick(&Name(*d), Qt::Key_Return);
  EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Data/loan.vnx"});
}

// The folder chosen is the folder typed or gone into, whichever way the
// dialog is then answered; never the one listed before.
TEST_F(FileChooserKeysTest, TheFolderChosenIsTheOneTypedOrGoneInto) {
  // TypedThenEnterTwice: Enter in the folder field goes to the folder typed,
  // and again there, with a folder of it selected in the list, chooses it.
  enum Way { TypedThenChoose, TypedEnterThenChoose, DoubleClickedThenChoose, ClickedThenChoose, TypedThenEnter,
             TypedThenEnterTwice };
  for (Way way : {TypedThenChoose, TypedEnterThenChoose, DoubleClickedThenChoose, ClickedThenChoose, TypedThenEnter,
                  TypedThenEnterTwice}) {
    auto d = Shown(FileChoice::Folder, base_);
    const std::string target = base_ + "/Data";
    if (way == DoubleClickedThenChoose || way == ClickedThenChoose) {
      ASSERT_TRUE(ClickItem(*d, "Data", way == DoubleClickedThenChoose));
      EXPECT_EQ(d->Folder(), way == DoubleClickedThenChoose ? target : base_);
    } else {
      LookIn(*d).setFocus();
      LookIn(*d).selectAll();
      QTest::keyClicks(&LookIn(*d), QString::fromStdString(target));
      if (way != TypedThenChoose) QTest::keyClick(&LookIn(*d), Qt::Key_Return);
    }
    if (way == TypedThenEnterTwice) {
      List(*d).setCurrentItem(Row(*d, "deep"));
      QTest::keyClick(&LookIn(*d), Qt::Key_Return);
    } else if (way != TypedThenEnter) {
      QTest::mouseClick(&Button(*d, "&Choose"), Qt::LeftButton);
    } else {
      QTest::keyClick(&Button(*d, "&Choose"), Qt::Key_Return);
    }
    EXPECT_EQ(d->result(), QDialog::Accepted) << way;
    EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{target}) << way;
  }
  // A file dialog answered with a folder typed and not yet gone to takes the name there.
  auto d = Shown(FileChoice::SaveFile, base_);
  LookIn(*d).setText(QString::fromStdString(base_ + "/Data/deep"));
  Name(*d).setText("loan.vnx");
  QTest::mouseClick(&Button(*d, "&Save"), Qt::LeftButton);
  EXPECT_EQ(ChosenPaths(*d), std::vector<std::string>{base_ + "/Data/deep/loan.vnx"});
}

TEST_F(FileChooserKeysTest, AFolderTypedThatDoesNotExistIsSaidSo) {
  for (FileChoice choice : {FileChoice::Folder, FileChoice::SaveFile}) {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    auto d = Shown(choice, base_);
    LookIn(*d).setText(QString::fromStdString(base_ + "/nowhere"));
    if (choice == FileChoice::SaveFile) Name(*d).setText("loan.vnx");
    QTest::mouseClick(&Button(*d, choice == FileChoice::Folder ? "&Choose" : "&Save"), Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, base_ + "/nowhere\r\nThe folder does not exist.\r\nCheck the path and try again.");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Chosen().empty());
    EXPECT_EQ(LookIn(*d).text().toStdString(), base_);
  }
}

TEST_F(FileChooserKeysTest, AFolderThatCannotBeReadSaysSo) {
  const std::string locked = base_ + "/locked";
  fs::create_directories(locked);
  std::ofstream(locked + "/hidden.vnx") << "x";
  ::chmod(locked.c_str(), 0);
  {
    // Root reads every folder unless this thread gives up that power meanwhile.
    EXPECT_TRUE(SetReadingPastPermissions(false));
    auto d = Shown(FileChoice::ExistingFile, base_);
    EXPECT_TRUE(d->ShowFolder(locked));
    auto* note = d->findChild<QLabel*>("folderNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "This folder cannot be read: Permission denied");
    EXPECT_TRUE(ChooserNames(*d).isEmpty());
    QTest::keyClick(&List(*d), Qt::Key_Backspace);
    EXPECT_EQ(d->Folder(), base_);
    EXPECT_FALSE(note->isVisible());
  }
  SetReadingPastPermissions(true);
  ::chmod(locked.c_str(), 0700);
}

}  // namespace
