// The file dialog the programs ask with, from wherever it starts: a folder whose
// name is not UTF-8 gone into and what it holds chosen, its name typed as it is
// shown; the size, type and date of each file shown whole at the size the
// dialog opens at, in English and in German; the size the user gives it kept
// for the next; a new folder made; and the programs' own rules for what is
// chosen.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QListWidgetItem>
#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_chooser.h"
#include "file_chooser_env.h"
#include "file_dialog.h"
#include "file_dialog_wait.h"
#include "file_name.h"
#include "file_question.h"
#include "file_type.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "scoped_environment.h"

namespace fs = std::filesystem;

namespace {

// "Sicherung_ä" as a folder copied from Windows names it: in Windows-1252.
constexpr const char* kCopied = "Sicherung_\xE4";
const QString kCopiedShown = QString::fromUtf8("Sicherung_\u00E4");

class FileDialogTest : public FileChooserEnv {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    fs::create_directories(base_ + "/Data");
    std::ofstream(base_ + "/Data/loan.vnx") << "x";
    fs::create_directories(Copied());
    std::ofstream(Copied() + "/a.zip") << std::string(809, 'a');
    std::ofstream(Copied() + "/b.zip") << std::string(3000, 'b');
  }

  std::string Copied() const { return base_ + "/" + kCopied; }

  // Asks `question` while `act` works the dialog that comes; the paths chosen, as bytes.
  static std::vector<std::string> Ask(const FileQuestion& question, const std::function<void(FileChooser&)>& act) {
    QTimer poll;
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QDialog* dialog = ShownFileDialog();
      if (!dialog || acted) return;
      acted = true;
      if (auto* chooser = dynamic_cast<FileChooser*>(dialog)) act(*chooser);
      else ADD_FAILURE() << "another dialog came";
      // One the action left open is closed, so the test ends.
      QTimer::singleShot(2000, dialog, [dialog] {
        if (dialog->isVisible()) dialog->reject();
      });
    });
    poll.start(20);
    std::vector<std::string> chosen;
    for (const FileName& name : AskFileQuestion(nullptr, question)) chosen.push_back(name.Bytes());
    EXPECT_TRUE(acted) << "no dialog came";
    return chosen;
  }

  // A settings store of the test's own, which keeps no size yet.
  QTemporaryDir store_;
  ScopedEnvironment storeHome_{"XDG_CONFIG_HOME", store_.path().toStdString()};
};

TEST_F(FileDialogTest, EveryQuestionIsAskedInTheProgramsOwnDialogWhereItStarts) {
  fs::create_directories(base_ + "/caf\xE9");
  const struct {
    FileChoice choice;
    std::string folder;
    std::string name;
  } cases[] = {
      {FileChoice::SaveFile, base_ + "/Data", "loan.vnx"},
      {FileChoice::SaveFile, base_ + "/caf\xE9", ""},               // a folder named in Windows-1252
      {FileChoice::ExistingFile, base_, ""},                        // one holding such a name
      {FileChoice::SaveFile, base_ + "/Data", "r\xE9sum\xE9.vnx"},  // such a name to save under
      {FileChoice::Folder, "/", ""},
      {FileChoice::ExistingFiles, base_ + "/Data", ""},
  };
  for (const auto& c : cases) {
    std::string startedIn;
    Ask({"Save As...", c.choice, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, c.folder, c.name},
        [&](FileChooser& dialog) {
          startedIn = dialog.Folder();
          dialog.reject();
        });
    EXPECT_EQ(startedIn, c.folder) << c.name;
  }
}

// A folder removed since the question named it: the dialog starts in the
// nearest folder above it that is there, not in the current folder (the
// program's); a question of no folder starts in the current folder.
TEST_F(FileDialogTest, AFolderGoneStartsTheDialogInTheNearestFolderAboveIt) {
  const struct {
    std::string folder;
    std::string startsIn;
  } cases[] = {
      {base_ + "/Data/gone/deeper", base_ + "/Data"},
      {base_ + "/gone/", base_},
      {"", fs::current_path().string()},
  };
  for (const auto& c : cases) {
    std::string startedIn;
    Ask({"Open", FileChoice::ExistingFile, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, c.folder, ""},
        [&](FileChooser& dialog) {
          startedIn = dialog.Folder();
          dialog.reject();
        });
    EXPECT_EQ(startedIn, c.startsIn) << c.folder;
  }
}

// From a folder whose names are all UTF-8 but one, every kind of question goes
// into that one and takes what is in it, by the bytes of its name.
TEST_F(FileDialogTest, AFolderNotNamedInUtf8BelowTheStartIsGoneIntoAndWhatItHoldsChosen) {
  const std::vector<FileType> zips = {{"Zip Files (*.zip)", {"*.zip"}}, {"All Files", {"*.*"}}};
  const struct {
    FileChoice choice;
    std::function<void(FileChooser&)> pick;  // in the folder gone into
    std::vector<std::string> chosen;         // in that folder
  } cases[] = {
      {FileChoice::ExistingFile, [](FileChooser& d) { ClickItem(d, "b.zip", true); }, {"b.zip"}},
      {FileChoice::OneFile,
       [](FileChooser& d) {
         ClickItem(d, "a.zip");
         ClickAnswer(d);
       },
       {"a.zip"}},
      {FileChoice::SaveFile,
       [](FileChooser& d) {
         Name(d).setFocus();
         Name(d).selectAll();
         QTest::keyClicks(&Name(d), "neu.zip");
         QTest::keyClick(&Name(d), Qt::Key_Return);
       },
       {"neu.zip"}},
      {FileChoice::ExistingFiles,
       [](FileChooser& d) {
         List(d).selectAll();
         ClickAnswer(d);
       },
       {"a.zip", "b.zip"}},
      {FileChoice::Folder, [](FileChooser& d) { ClickAnswer(d); }, {""}},
  };
  for (const auto& c : cases) {
    QStringList listed;
    const auto chosen = Ask({"Choose", c.choice, zips, base_, "other.zip"}, [&](FileChooser& d) {
      listed = ChooserNames(d);
      ASSERT_TRUE(ClickItem(d, kCopiedShown, true));
      EXPECT_EQ(d.Folder(), Copied());
      EXPECT_EQ(LookIn(d).text(), QString::fromStdString(base_ + "/") + kCopiedShown);
      c.pick(d);
    });
    EXPECT_TRUE(listed.contains(kCopiedShown)) << listed.join(", ").toStdString();
    std::vector<std::string> expected;
    for (const std::string& name : c.chosen) expected.push_back(name.empty() ? Copied() : Copied() + "/" + name);
    EXPECT_EQ(chosen, expected) << static_cast<int>(c.choice);
  }
}

// The name is typed as the dialog shows it, in the name field or the folder
// field, alone or in a path; a name no entry shows stays as typed.
TEST_F(FileDialogTest, ANameNotInUtf8IsTypedAsItIsShown) {
  const QString shownPath = QString::fromStdString(base_ + "/") + kCopiedShown;
  const struct {
    FileChoice choice;
    bool inLookIn;
    QString typed;
    std::string chosen;
  } cases[] = {
      {FileChoice::ExistingFile, false, kCopiedShown + "/b.zip", Copied() + "/b.zip"},
      {FileChoice::ExistingFile, false, shownPath + "/a.zip", Copied() + "/a.zip"},
      {FileChoice::SaveFile, false, kCopiedShown + "/neu.zip", Copied() + "/neu.zip"},
      {FileChoice::Folder, true, shownPath, Copied()},
  };
  for (const auto& c : cases) {
    const auto chosen = Ask({"Choose", c.choice, {{"All Files", {"*.*"}}}, base_, ""}, [&](FileChooser& d) {
      QLineEdit& field = c.inLookIn ? LookIn(d) : Name(d);
      field.setFocus();
      field.selectAll();
      TypeKeys(field, c.typed);
      ClickAnswer(d);
    });
    EXPECT_EQ(chosen, std::vector<std::string>{c.chosen}) << c.typed.toStdString();
  }
  // The folder's name alone goes into it, as a folder double-clicked.
  Ask({"Choose", FileChoice::ExistingFile, {{"All Files", {"*.*"}}}, base_, ""}, [&](FileChooser& d) {
    Name(d).setFocus();
    TypeKeys(Name(d), kCopiedShown);
    QTest::keyClick(&Name(d), Qt::Key_Return);
    EXPECT_EQ(d.Folder(), Copied());
    EXPECT_EQ(ChooserNames(d), (QStringList{"a.zip", "b.zip"}));
    d.reject();
  });
}

// A name or a folder filled in with a name that is not UTF-8 and then typed
// over, wholly or in part, is the one chosen: the bytes it was filled in with
// belong to the text they showed, not to what the user made of it.
TEST_F(FileDialogTest, ANameOrFolderTypedOverOneNotInUtf8IsTheOneChosen) {
  fs::create_directories(Copied() + "/sub");
  const std::string resume = "r\xE9sum\xE9.vnx";
  const QString resumeShown = QString::fromUtf8("r\u00E9sum\u00E9.vnx");
  const struct {
    FileChoice choice;
    bool inLookIn;
    bool whole;     // typed over all of it, else typed at its end
    QString typed;
    std::string chosen;
  } cases[] = {
      {FileChoice::SaveFile, false, true, "neu.vnx", Copied() + "/neu.vnx"},
      {FileChoice::SaveFile, false, false, "x", Copied() + "/" + (resumeShown + "x").toStdString()},
      {FileChoice::SaveFile, true, true, QString::fromStdString(base_ + "/Data"), base_ + "/Data/" + resume},
      {FileChoice::Folder, true, true, QString::fromStdString(base_ + "/Data"), base_ + "/Data"},
      {FileChoice::Folder, true, false, "/sub", Copied() + "/sub"},
  };
  for (const auto& c : cases) {
    const auto chosen = Ask({"Choose", c.choice, {{"All Files", {"*.*"}}}, Copied(), resume}, [&](FileChooser& d) {
      QLineEdit& field = c.inLookIn ? LookIn(d) : Name(d);
      EXPECT_EQ(field.text(), c.inLookIn ? QString::fromStdString(base_ + "/") + kCopiedShown : resumeShown);
      field.setFocus();
      if (c.whole) field.selectAll();
      else field.end(false);
      TypeKeys(field, c.typed);
      ClickAnswer(d);
    });
    EXPECT_EQ(chosen, std::vector<std::string>{c.chosen}) << c.typed.toStdString();
  }
}

// Beside the folder the dialog offers the home folder, the data folder the
// question names, the folder of the last answer of any dialog (kept, whatever
// its name) and the file system's root, each a click away; a place that is
// not there cannot be clicked. The place of the folder shown is marked.
TEST_F(FileDialogTest, ThePlacesBesideTheFolderAreAClickAway) {
  // A home folder named in Windows-1252, shown readably.
  const ScopedEnvironment home("HOME", Copied());
  const auto click = [](FileChooser& d, const QString& caption) {
    auto* places = d.findChild<QListWidget*>("placesList");
    const auto found = places->findItems(caption, Qt::MatchExactly);
    if (found.isEmpty()) return static_cast<QListWidgetItem*>(nullptr);
    QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, places->visualItemRect(found.front()).center());
    return found.front();
  };
  // A data folder of the user's own, not the program's Data folder.
  fs::create_directories(base_ + "/Kunden");
  const FileQuestion question{"Open", FileChoice::ExistingFile, {{"All Files", {"*.*"}}}, Copied(), "",
                              base_ + "/Kunden/"};
  const auto chosen = Ask(question, [&](FileChooser& d) {
    QStringList captions;
    auto* places = d.findChild<QListWidget*>("placesList");
    for (int row = 0; row < places->count(); ++row) captions << places->item(row)->text();
    EXPECT_EQ(captions, (QStringList{"Home", "Data", "Last used", "File system"}));
    EXPECT_FALSE(click(d, "Last used")->flags() & Qt::ItemIsEnabled) << "no answer kept yet";
    EXPECT_EQ(d.Folder(), Copied());
    click(d, "File system");
    EXPECT_EQ(d.Folder(), "/");
    QListWidgetItem* data = click(d, "Data");
    EXPECT_EQ(d.Folder(), base_ + "/Kunden");
    EXPECT_EQ(places->selectedItems(), QList<QListWidgetItem*>{data});
    QListWidgetItem* home = click(d, "Home");
    EXPECT_EQ(d.Folder(), Copied());
    EXPECT_EQ(home->toolTip(), QString::fromStdString(base_ + "/") + kCopiedShown);
    EXPECT_EQ(places->selectedItems(), QList<QListWidgetItem*>{home});
    Name(d).setText("b.zip");
    QTest::keyClick(&Name(d), Qt::Key_Return);
  });
  EXPECT_EQ(chosen, std::vector<std::string>{Copied() + "/b.zip"});
  // The next dialog, of any kind and of no data folder, goes back there.
  Ask({"Save", FileChoice::SaveFile, {}, base_, ""}, [&](FileChooser& d) {
    EXPECT_FALSE(click(d, "Data")->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(d.Folder(), base_);
    click(d, "Last used");
    EXPECT_EQ(d.Folder(), Copied());
    d.reject();
  });
}

// Names as long as a name may be that start alike and differ where they end
// show their ends, so their rows read apart, at the size the dialog opens at;
// each row's tip is its whole name.
TEST_F(FileDialogTest, LongNamesThatStartAlikeShowTheirEnds) {
  const std::string start(221, 'D');
  const std::vector<std::string> names = {start + "_2023_" + std::string(24, 'z') + ".vnx",
                                          start + "_2024_" + std::string(24, 'z') + ".vnx"};
  fs::create_directories(base_ + "/long");
  for (const std::string& name : names) std::ofstream(base_ + "/long/" + name) << "x";
  auto d = ShownChooser({"Open", FileChoice::ExistingFile, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, base_ + "/long", ""});
  QApplication::processEvents();
  QTreeWidget& list = List(*d);
  ASSERT_EQ(list.topLevelItemCount(), 2);
  // The name cell of a row as it is painted.
  const auto nameCell = [&list](int row) {
    const QRect rowRect = list.visualItemRect(list.topLevelItem(row));
    const QRect cell(list.header()->sectionViewportPosition(0), rowRect.y(), list.columnWidth(0), rowRect.height());
    return list.viewport()->grab(cell).toImage();
  };
  EXPECT_NE(nameCell(0), nameCell(1)) << "the two rows read alike";
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(list.topLevelItem(row)->toolTip(0).toStdString(), names[row]);
  }
  if (const char* dir = std::getenv("VANTOREL_SCREENSHOTS")) d->grab().save(QDir(dir).filePath("long_names.png"));
}

TEST(FileDialogScaledTest, LongNamesThatStartAlikeShowTheirEndsAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "FileDialogTest.LongNamesThatStartAlikeShowTheirEnds"), 0);
}

// The room each column's text takes in the list: the text and the style's
// margins on both sides, and in the name column its icon.
int Needed(const QTreeWidget& list, const QString& text, bool withIcon) {
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int icon = withIcon ? list.iconSize().width() + 2 * margin : 0;
  return list.fontMetrics().horizontalAdvance(text) + 2 * margin + icon;
}

// At the size it opens at the dialog shows every size, type and date and the
// column captions whole, and the names of the folder; in English and German,
// on the screen the test runs on (the test below runs it scaled).
TEST_F(FileDialogTest, TheColumnsShowWholeAtTheSizeTheDialogOpensAt) {
  const QLocale locales[] = {QLocale("en_US"), QLocale("de_DE")};
  for (const QLocale& locale : locales) {
    const ScopedUserLocale user(locale);
    for (FileChoice choice : {FileChoice::ExistingFile, FileChoice::Folder}) {
      auto d = ShownChooser({"Open", choice, {{"Zip Files (*.zip)", {"*.zip"}}}, Copied(), ""});
      if (choice == FileChoice::Folder) d->ShowFolder(base_);
      QApplication::processEvents();
      const QTreeWidget& list = List(*d);
      const std::string where = locale.name().toStdString() + (choice == FileChoice::Folder ? " folders" : " files");
      ASSERT_GT(list.topLevelItemCount(), 1) << where;
      const QRect area = d->screen()->availableGeometry();
      EXPECT_TRUE(area.contains(d->frameGeometry())) << where;
      int columnsRight = 0;
      for (int column = 0; column < list.columnCount(); ++column) {
        if (list.isColumnHidden(column)) continue;
        const int width = list.columnWidth(column);
        columnsRight += width;
        EXPECT_GE(width, Needed(list, list.headerItem()->text(column), false)) << where << " column " << column;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
          const QString text = list.topLevelItem(row)->text(column);
          EXPECT_GE(width, Needed(list, text, column == 0)) << where << " " << text.toStdString();
        }
      }
      EXPECT_LE(columnsRight, list.viewport()->width()) << where << ": no column is out of sight";
      // Opened on a folder of no files, it is as wide as for one of files: a
      // name of forty characters keeps its room beside their details.
      if (d->width() < area.width()) {
        EXPECT_GE(list.columnWidth(0), 40 * list.fontMetrics().averageCharWidth()) << where;
      }
      // The details are the user's: a German date has its points, a size its "KB".
      const QString modified = list.topLevelItem(0)->text(3);
      EXPECT_EQ(modified.count('.'), locale.language() == QLocale::German ? 2 : 0) << modified.toStdString();
      if (choice == FileChoice::ExistingFile) {
        EXPECT_EQ(list.topLevelItem(0)->text(1), "1 KB");
        EXPECT_EQ(list.topLevelItem(1)->text(1), "3 KB");
        EXPECT_EQ(list.topLevelItem(1)->text(2), "ZIP File");
      }
      if (const char* out = std::getenv("VANTOREL_SCREENSHOTS"))
        d->grab().save(QDir(out).filePath(QString("file_dialog_%1_%2_at_%3.png")
                                              .arg(locale.name(), choice == FileChoice::Folder ? "folders" : "files")
                                              .arg(d->devicePixelRatioF())));
    }
  }
}

// The same on a screen of 120 dots per inch, which the toolkit scales by 1.25:
// this test program runs that test again on such a screen.
TEST(FileDialogScaledTest, TheColumnsShowWholeAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "FileDialogTest.TheColumnsShowWholeAtTheSizeTheDialogOpensAt"), 0);
}

TEST_F(FileDialogTest, TheSizeTheUserGivesIsTheSizeTheNextOneOpensAt) {
  QSize given;
  Ask({"Open", FileChoice::ExistingFile, {}, base_, ""}, [&](FileChooser& d) {
    EXPECT_EQ(d.size(), d.FittingSize().boundedTo(d.screen()->availableGeometry().size())) << "nothing kept yet";
    given = d.size() - QSize(90, 60);
    d.resize(given);
    d.reject();
  });
  // Kept whichever way the dialog ended, for every kind of question.
  Ask({"Save", FileChoice::SaveFile, {}, base_, ""}, [&](FileChooser& d) {
    EXPECT_EQ(d.size(), given);
    given += QSize(40, 20);
    d.resize(given);
    Name(d).setText("new.vnx");
    QTest::keyClick(&Name(d), Qt::Key_Return);
  });
  Ask({"Folder", FileChoice::Folder, {}, base_, ""}, [&](FileChooser& d) {
    EXPECT_EQ(d.size(), given);
    // Larger than the screen, as kept from a larger one.
    d.resize(4000, 3000);
    d.reject();
  });
  // It opens as large as the screen, its frame on the screen too.
  Ask({"Open", FileChoice::ExistingFile, {}, base_, ""}, [&](FileChooser& d) {
    const QRect area = d.screen()->availableGeometry();
    EXPECT_EQ(d.frameGeometry(), area);
    d.reject();
  });
}

// The folder dialog and a save make a folder in the folder shown, which is
// then selected, and chosen by the button; a name that is taken is said so.
TEST_F(FileDialogTest, ANewFolderIsMadeAndSelected) {
  const auto newFolder = [](FileChooser& d, const QString& name) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!input) return;
      answer.stop();
      input->setTextValue(name);
      input->accept();
    });
    answer.start(20);
    QTest::mouseClick(d.findChild<QPushButton*>("newFolderButton"), Qt::LeftButton);
  };
  const QString name = QString::fromUtf8("Neu \u00E4");
  const auto chosen = Ask({"Folder", FileChoice::Folder, {}, base_, ""}, [&](FileChooser& d) {
    newFolder(d, name);
    ASSERT_NE(List(d).currentItem(), nullptr);
    EXPECT_EQ(List(d).currentItem()->text(0), name);
    ClickAnswer(d);
  });
  EXPECT_EQ(chosen, std::vector<std::string>{base_ + "/" + name.toStdString()});
  EXPECT_TRUE(fs::is_directory(base_ + "/" + name.toStdString()));

  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  Ask({"Save As...", FileChoice::SaveFile, {}, base_, ""}, [&](FileChooser& d) {
    newFolder(d, "Data");
    newFolder(d, "a/b");
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[0].text, "There is already a file or folder named 'Data' here.");
  EXPECT_EQ(boxes.Asked()[1].text,
            "'a/b' cannot be a folder's name.\r\nA name of a folder cannot hold '/' nor be '.' or '..'.");
  EXPECT_FALSE(fs::exists(base_ + "/a"));
  // An open makes no folder.
  Ask({"Open", FileChoice::ExistingFile, {}, base_, ""}, [&](FileChooser& d) {
    EXPECT_FALSE(d.findChild<QPushButton*>("newFolderButton")->isVisible());
    d.reject();
  });
}

// The folder a folder dialog hands back is the one typed into it, ".." tidied
// away, also when the button answers before Enter was pressed; one that does
// not exist cannot be chosen.
TEST_F(FileDialogTest, TheFolderDialogHandsBackTheFolderTyped) {
  const std::string target = base_ + "/Data";
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  const auto chosen = Ask({"Select path", FileChoice::Folder, {}, base_, ""}, [&](FileChooser& d) {
    LookIn(d).setFocus();
    LookIn(d).selectAll();
    TypeKeys(LookIn(d), QString::fromStdString(base_ + "/nowhere"));
    ClickAnswer(d);
    EXPECT_TRUE(d.isVisible());
    LookIn(d).selectAll();
    TypeKeys(LookIn(d), QString::fromStdString(target + "/../Data"));
    ClickAnswer(d);
  });
  EXPECT_EQ(chosen, std::vector<std::string>{target});
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, base_ + "/nowhere\r\nThe folder does not exist.\r\nCheck the path and try again.");
}

TEST_F(FileDialogTest, TheSaveDialogAsksNothingOfItsOwnAndRefusesAMissingFolder) {
  std::vector<std::string> chosen;
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    chosen = Ask({"Save As...", FileChoice::SaveFile, {{"Vantorel Data (*.vnx)", {"*.vnx"}}}, base_ + "/Data", ""},
                 [&](FileChooser& d) {
                   EXPECT_EQ(QApplication::focusWidget(), &Name(d)) << "a name typed at once lands there";
                   TypeKeys(Name(d), "nowhere/loan.vnx");
                   QTest::keyClick(&Name(d), Qt::Key_Return);
                   EXPECT_TRUE(d.isVisible());
                   // The file there already is chosen without an overwrite question of the dialog's.
                   Name(d).setText("loan.vnx");
                   QTest::keyClick(&Name(d), Qt::Key_Return);
                 });
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              base_ + "/Data/nowhere\r\nThe folder does not exist.\r\nCheck the path and try again.");
    EXPECT_EQ(boxes.Asked()[0].title, "Save As...");
  }
  EXPECT_EQ(chosen, std::vector<std::string>{base_ + "/Data/loan.vnx"});
}

// A path that leads nowhere is named in the message as the dialog shows it.
TEST_F(FileDialogTest, AMissingFileInAFolderNotNamedInUtf8IsNamedReadably) {
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Ask({"Open", FileChoice::ExistingFile, {}, Copied(), ""}, [&](FileChooser& d) {
    Name(d).setText("gone.zip");
    QTest::keyClick(&Name(d), Qt::Key_Return);
    d.reject();
  });
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(QString::fromStdString(boxes.Asked()[0].text),
            QString::fromStdString(base_ + "/") + kCopiedShown +
                "/gone.zip\r\nFile not found.\r\nCheck the file name and try again.");
}

TEST(TypedPathTest, APartTypedAsItIsShownNamesTheEntryOfThoseBytes) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  fs::create_directories(base + "/caf\xE9/deep");
  fs::create_directories(base + "/caf\xC3\xA9 utf8");
  fs::create_directories(base + "/plain");
  const struct {
    std::string typed;
    std::string path;
  } cases[] = {
      {"caf\xC3\xA9", base + "/caf\xE9"},                                // typed as shown
      {"caf\xC3\xA9/deep/new.vnx", base + "/caf\xE9/deep/new.vnx"},      // a part on the way, a new name
      {base + "/plain/../caf\xC3\xA9/deep", base + "/caf\xE9/deep"},     // tidied first
      {"caf\xC3\xA9 utf8", base + "/caf\xC3\xA9 utf8"},                  // a name of those bytes is itself
      {"caf\xE9", base + "/caf\xE9"},                                    // the bytes themselves
      {"nowhere/caf\xC3\xA9", base + "/nowhere/caf\xC3\xA9"},            // nothing to look in
      {"plain/caf\xC3\xA9", base + "/plain/caf\xC3\xA9"},                // no entry shows so
  };
  for (const auto& c : cases) EXPECT_EQ(TypedPath(base, c.typed), c.path) << c.typed;
  fs::remove_all(base);
}

}  // namespace
