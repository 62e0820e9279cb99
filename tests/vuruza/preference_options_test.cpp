// The preferences window's options, lists and choosers as the user meets them.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "event_deadline.h"
#include "file_commands.h"
#include "folder_tree.h"
#include "followed_folders.h"
#include "item_colours.h"
#include "path_label.h"
#include "preferences_window_env.h"
#include "preferences_working.h"
#include "shown_whole.h"

namespace {

TEST_F(PreferencesWindowTest, FrequencyAndBasisFollowEachOther) {
  PrefInterestBasis = 2;  // a saved 365/360 basis
  Open([&](QWidget&) {
    SelectPrefsSection(3);
    Press(GadgetPrefBasis360x360);
    Pick(GadgetPrefFrequency, 9);  // Weekly while 360/360 is selected
    EXPECT_TRUE(Checked(GadgetPrefBasis365x360));
    EXPECT_FALSE(Enabled(GadgetPrefBasis360x360));
    Pick(GadgetPrefFrequency, 6);  // semi-monthly
    EXPECT_TRUE(Checked(GadgetPrefBasis360x360));
    EXPECT_FALSE(Enabled(GadgetPrefBasis365x365));
    EXPECT_FALSE(Enabled(GadgetPrefBasis365x360));
    Press(GadgetPrefCdn);
    EXPECT_TRUE(Enabled(GadgetPrefFrequencyCdn));
    EXPECT_FALSE(Enabled(GadgetPrefFrequency));
    EXPECT_TRUE(Session.DataModified);
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
}

TEST_F(PreferencesWindowTest, RowColourSampleFollowsTheOptions) {
  Open([&](QWidget&) {
    SelectPrefsSection(7);
    Press(GadgetPrefUseColor);  // off: grey, options disabled
    EXPECT_EQ(ColorGetCell(GadgetPrefRowSample, 1, 0, 2), kRowShadeGrey);
    EXPECT_EQ(ColorGetCell(GadgetPrefRowSample, 0, 0, 2), 0xFFFFFFu);
    EXPECT_FALSE(Enabled(GadgetPrefLightBlue));
    Press(GadgetPrefUseColor);
    Press(GadgetPrefGoldenrod);
    EXPECT_EQ(ColorGetCell(GadgetPrefRowSample, 3, 1, 2), RowShadeRGB[3]);
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
}

// The sample list's two columns fill it at either scale: no empty strip beside them.
TEST_F(PreferencesWindowTest, RowColourSampleFillsItsList) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    Open([&](QWidget& window) {
      SelectPrefsSection(7);
      auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetPrefRowSample));
      EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
      EXPECT_LE(std::abs(list->columnWidth(0) - list->columnWidth(1)), 1);
      window.grab().save(QDir::temp().filePath(QString("preferences_row_colour_%1.png").arg(width)));
      Press(GadgetPrefsCancel);
    });
  }
}

TEST_F(PreferencesWindowTest, FiscalDaysFollowTheMonth) {
  Open([&](QWidget&) {
    SelectPrefsSection(9);
    Press(GadgetPrefFiscalYear);
    Pick(GadgetPrefFiscalMonth, 4);  // April
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(30);
    Pick(GadgetPrefFiscalMonth, 2);  // February: the last day stays the last
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->count(), 29);
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 28);
    Pick(GadgetPrefFiscalMonth, 3);  // March: still the last day
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 31);
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(29);
    Pick(GadgetPrefFiscalMonth, 2);  // 29 March, then February: no day
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 0);
    Pick(GadgetPrefFiscalMonth, 3);
    Combo(GadgetPrefFiscalDay)->setCurrentIndex(15);
    Pick(GadgetPrefFiscalMonth, 2);  // 15 March, then February: the 15th
    EXPECT_EQ(Combo(GadgetPrefFiscalDay)->currentIndex(), 15);
    ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });
}

// Choices the file holds outside their option groups: the window selects each
// group's default, and Save stores it rather than the stored number.
TEST_F(PreferencesWindowTest, AChoiceOutsideItsGroupIsSelectedAndSavedAsTheDefault) {
  WritePref("Prefs", "dcalc", "-5", PrefsIniPath);
  WritePref("Prefs", "dyrtype", "5", PrefsIniPath);
  Reload();
  Open([&](QWidget&) {
    EXPECT_TRUE(Checked(GadgetPrefBasis360x360));
    EXPECT_TRUE(Checked(GadgetPrefCalendarYear));
    Press(GadgetPrefToolTips);
    ASSERT_TRUE(Session.DataModified);
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("dcalc"), "0");
  EXPECT_EQ(Stored("dyrtype"), "0");
}

TEST_F(PreferencesWindowTest, ChoosersShowWhatWasChosen) {
  // What the font dialog is asked to open on: face, size and bold.
  std::vector<std::tuple<std::string, int, bool>> asked;
  SetPrefsFontChooser([&asked](const std::string& face, int points, bool bold) -> std::optional<ChosenFont> {
    asked.emplace_back(face, points, bold);
    return ChosenFont{"Tahoma", 6, true};
  });
  std::filesystem::create_directories(folder + "/loans");
  Open([&](QWidget&) {
    // The second time it opens on the bold face chosen the first.
    for (int times = 0; times < 2; ++times) {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetPrefSelectFont);
    }
    EXPECT_EQ(asked, (std::vector<std::tuple<std::string, int, bool>>{{"Arial", 11, false}, {"Tahoma", 8, true}}));
    EXPECT_EQ(ReportFontSize, 8);  // a 6-point choice is raised
    EXPECT_EQ(PrefsForm().Text(GadgetPrefFontLabel), "Tahoma - 8pt. - Bold weight");
    EXPECT_TRUE(Session.DataModified);
    // The folder tree: Enter accepts the selection; the root stays "/".
    SelectPrefsSection(2);
    ShowFolderInTree("/");
    GadgetWidget(GadgetPrefFolderTree)->setFocus();
    QTest::keyClick(GadgetWidget(GadgetPrefFolderTree), Qt::Key_Return);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), "/");
    ShowFolderInTree(folder + "/loans");
    QTest::keyClick(GadgetWidget(GadgetPrefFolderTree), Qt::Key_Return);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), folder + "/loans");
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("ddir"), folder + "/loans");
  EXPECT_EQ(Stored("dfont"), "Tahoma");
  EXPECT_EQ(Stored("dsize"), "800");
  EXPECT_EQ(Stored("dbold"), "Bold");
}

// A data folder named in Windows-1252 is picked in the tree with the mouse and
// Enter, shown readably, stored as its characters, found again at the next
// start and used for the next save.
TEST_F(PreferencesWindowTest, ADataFolderNamedInWindows1252IsChosenStoredAndUsed) {
  const std::string data = folder + "/caf\xE9";
  std::filesystem::create_directories(data);
  const QString shown = QString::fromStdString(folder) + "/caf\u00E9";
  Open([&](QWidget& window) {
    SelectPrefsSection(2);
    auto* tree = qobject_cast<FolderTree*>(GadgetWidget(GadgetPrefFolderTree));
    ASSERT_NE(tree, nullptr);
    ShowFolderInTree(folder);
    QTreeWidgetItem* cafe = tree->currentItem()->child(0);
    ASSERT_NE(cafe, nullptr);
    ASSERT_EQ(cafe->text(0), "caf\u00E9");
    tree->scrollToItem(cafe);
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(cafe).center());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(qobject_cast<QLabel*>(GadgetWidget(GadgetPrefPathLabel))->text(), shown);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), data);
    EXPECT_TRUE(Session.DataModified);
    shown_whole::SavePicture(window, "preferences_data_folder_cp1252");
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("ddir"), shown.toStdString());
  EXPECT_EQ(DataFolder, data);

  DataFolder = "";
  Reload();
  EXPECT_EQ(DataFolder, data);
  Open([&](QWidget&) {
    SelectPrefsSection(2);
    EXPECT_EQ(qobject_cast<QLabel*>(GadgetWidget(GadgetPrefPathLabel))->text(), shown);
    EXPECT_EQ(qobject_cast<FolderTree*>(GadgetWidget(GadgetPrefFolderTree))->CurrentPath(), data + "/");
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsCancel);
  });

  Session.DataFileName = "";
  Session.DataModified = true;
  dialogs.names = {data + "/loan"};
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  SaveAsCommand(*bench);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].folder.Bytes(), data + "/");
  EXPECT_TRUE(std::filesystem::is_regular_file(data + "/loan.vnx"));
}

// A data folder and a PDF viewer whose paths are too long for their labels
// show the end of the path, which names them, after an ellipsis, inside the
// label, instead of only the middle; the label still holds the whole path. At
// the scale 1.0 and 1.25.
TEST_F(PreferencesWindowTest, ALongPathShowsItsEndInItsLabel) {
  const std::string data = folder + "/" + std::string(80, 'a') + "/Sicherungen der Filiale Nord/Darlehen 2024";
  std::filesystem::create_directories(data);
  DataFolder = data;
  PrefPdfViewerMode = 1;
  PrefPdfViewerPath = folder + "/" + std::string(80, 'v') + "/bin/pdf-viewer";
  const struct {
    int section;
    GadgetId label;
    std::string path;
  } labels[] = {{2, GadgetPrefPathLabel, data}, {13, GadgetPrefViewerPath, PrefPdfViewerPath}};
  // The window at 1.0 and laid out at 1.25.
  for (const auto& [width, height] : {std::pair{790, 564}, std::pair{988, 705}}) {
    SCOPED_TRACE(width);
    Rebuild(width, height);
    Open([&](QWidget& window) {
      for (const auto& l : labels) {
        SelectPrefsSection(l.section);
        auto* label = dynamic_cast<PathLabel*>(GadgetWidget(l.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(PrefsForm().Text(l.label), l.path);
        const QString shown = label->ShownText();
        EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(QString::fromStdString(l.path).endsWith(shown.mid(1))) << shown.toStdString();
        EXPECT_GT(shown.size(), 20) << "the end of the path is in sight";
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << shown.toStdString();
        shown_whole::SavePicture(window, ("preferences_long_path_" + std::to_string(l.section)).c_str());
      }
      ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
      Press(GadgetPrefsCancel);
    });
  }
}

// With the window open, a folder and a subfolder made beside the data folder
// show in the folder tree and are chosen by typing the name and Enter; a
// folder removed goes; the tree's choice stays where it is still there, and
// stays, named as gone, when it is removed; nothing is read while nothing
// changes. In English at the scale 1.0 and in German at 1.5, with a
// name from Windows.
TEST_F(PreferencesWindowTest, TheDataFolderTreeFollowsTheDisk) {
  struct Case {
    const char* language;
    QLocale locale;
    std::pair<int, int> size;
    std::string made, sub;
  };
  const Case cases[] = {
      {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), shown_whole::kSizesAtBothScales[0], "Loans 2024",
       "closed"},
      {"de_DE", QLocale(QLocale::German, QLocale::Germany), shown_whole::kSizesAtBothScales[1],
       "\xDC" "bertr\xE4" "ge", "abgeschlo\u00DFen"},
  };
  const std::string root = folder + "/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedUserLocale locale(c.locale);
    Rebuild(c.size.first, c.size.second);
    std::filesystem::create_directories(root + "gone");
    Open([&](QWidget& window) {
      SelectPrefsSection(2);
      auto* tree = qobject_cast<FolderTree*>(GadgetWidget(GadgetPrefFolderTree));
      ShowFolderInTree(root + "Data");
      // When the tree last read a folder of the test's: on a busy machine a
      // change may be read in more than one go, and one made before the
      // window came may be read late, so what is checked is waited for.
      QElapsedTimer sinceRead;
      sinceRead.start();
      QObject::connect(tree, &FolderTree::Relisted, tree, [&](const std::string& read) {
        if (read.starts_with(root)) sinceRead.restart();
      });
      std::filesystem::create_directories(root + c.made + "/" + c.sub);
      std::filesystem::remove(root + "gone");
      const QStringList followed{"Data", FileNameText(c.made)};
      ASSERT_TRUE(QTest::qWaitFor([&] { return NamesBelow(*tree, root) == followed; }, kEventDeadlineMs))
          << NamesBelow(*tree, root).join(", ").toStdString();
      EXPECT_EQ(tree->CurrentPath(), root + "Data/");

      tree->setFocus();
      TypeInto(*tree, FileNameText(c.made));
      EXPECT_EQ(tree->CurrentPath(), root + c.made + "/");
      QTest::keyClick(tree, Qt::Key_Right);  // opens the folder
      EXPECT_EQ(NamesBelow(*tree, root + c.made + "/"), QStringList{FileNameText(c.sub)});
      QTest::keyClick(tree, Qt::Key_Return);
      EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), root + c.made);
      EXPECT_TRUE(Session.DataModified);
      shown_whole::SavePicture(window, (std::string("preferences_data_folder_followed_") + c.language).c_str());

      std::filesystem::remove_all(root + c.made);
      const QString gone = FileNameText(c.made) + "  (no longer exists)";
      ASSERT_TRUE(QTest::qWaitFor([&] { return tree->currentItem()->text(0) == gone; }, kEventDeadlineMs))
          << tree->currentItem()->text(0).toStdString();
      EXPECT_EQ(tree->CurrentPath(), root + c.made + "/");
      EXPECT_TRUE(tree->currentItem()->isSelected());
      // Once the readings of the removal are over, the folder gone is not
      // looked for again and again.
      ASSERT_TRUE(QTest::qWaitFor([&] { return sinceRead.elapsed() >= 500; }, kEventDeadlineMs))
          << "the tree kept reading";
      Relistings read(tree, root);
      EXPECT_EQ(read.After(1000), 0);
      ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
      Press(GadgetPrefsCancel);
    });
  }
}

// A data folder accepted with Enter and then removed from a shell is named as
// gone: Save says so, stores nothing and keeps the window open with the tree
// to choose in; the folder made again is saved. A folder whose name ends with
// a blank is stored so that the next start finds it.
TEST_F(PreferencesWindowTest, ADataFolderAcceptedAndThenRemovedIsNeverSavedWithoutAWord) {
  ScopedUserLocale locale(QLocale(QLocale::German, QLocale::Germany));
  Rebuild(988, 705);  // laid out at 1.25
  Reload();           // the numbers in German, as a German user's start reads them
  const std::string chosen = folder + "/Kunden_\xFC";
  const std::string shown = folder + "/Kunden_\u00FC";
  std::filesystem::create_directories(chosen);
  const std::string before = Stored("ddir");
  Open([&](QWidget& window) {
    SelectPrefsSection(2);
    auto* tree = qobject_cast<FolderTree*>(GadgetWidget(GadgetPrefFolderTree));
    ShowFolderInTree(chosen);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    ASSERT_EQ(PrefsForm().Text(GadgetPrefPathLabel), chosen);
    Relistings read(tree, folder + "/");
    std::filesystem::remove(chosen);
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(tree->CurrentPath(), chosen + "/");
    EXPECT_EQ(PrefsForm().Text(GadgetPrefPathLabel), chosen);
    SelectPrefsSection(1);
    {
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Illegal path...");
      EXPECT_EQ(boxes.Asked()[0].text,
                "Unable to locate your 'default' data folder [ " + shown +
                    " ]...\r\n\r\nPlease select an existing folder for your saved data files and PRESS ENTER to "
                    "accept your selection (or click the Cancel button to keep your previous settings).");
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(tree->hasFocus());
    EXPECT_EQ(Stored("ddir"), before);
    shown_whole::SavePicture(window, "preferences_data_folder_gone");

    std::filesystem::create_directories(chosen + "/trail ");
    ASSERT_TRUE(read.Next());
    ShowFolderInTree(chosen + "/trail ");
    QTest::keyClick(tree, Qt::Key_Return);
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("ddir"), shown + "/trail ");
  EXPECT_EQ(DataFolder, chosen + "/trail ");
  DataFolder = "";
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  Reload();
  EXPECT_EQ(DataFolder, chosen + "/trail ");
}

TEST_F(PreferencesWindowTest, ViewerMustBeAProgramOrConfirmed) {
  const std::string program = File("viewer"), text = File("notes.txt");
  WriteBytes(program, "#!/bin/sh\n");
  WriteBytes(text, "text\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  SetPrefsFileDialogs(&dialogs);
  Open([&](QWidget&) {
    SelectPrefsSection(13);
    Press(GadgetPrefPreferredViewer);
    EXPECT_TRUE(Enabled(GadgetPrefBrowseViewer));
    dialogs.names = {text, program};
    {
      ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
      Press(GadgetPrefBrowseViewer);  // not a program: asked, and No keeps "(n/a)"
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Possible problem...");
    }
    EXPECT_EQ(PrefsForm().Text(GadgetPrefViewerPath), "(n/a)");
    Press(GadgetPrefBrowseViewer);
    EXPECT_EQ(PrefsForm().Text(GadgetPrefViewerPath), program);
    ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
    Press(GadgetPrefsSave);
  });
  EXPECT_EQ(Stored("dpdfopt"), "1");
  EXPECT_EQ(Stored("dpdfpth"), program);
}

}  // namespace
