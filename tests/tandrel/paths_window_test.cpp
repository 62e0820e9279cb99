// The paths window: where its trees start, what Okay accepts, and what Cancel
// and the close box leave behind.
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QLocale>
#include <QModelIndex>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "converter_ids.h"
#include "converter_state.h"
#include "converter_test_env.h"
#include "event_deadline.h"
#include "file_name_items.h"
#include "file_name_utf8.h"
#include "folder_file_list.h"
#include "folder_tree.h"
#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "paths_window.h"
#include "followed_folders.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "scoped_environment.h"
#include "settings_store.h"
#include "shown_paths.h"
#include "starting_folders.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

// Where the previous version's installer recorded its folder.
constexpr const char* kPreviousInstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vantorel9_is1";
constexpr const char* kPreviousInstallValue = "Inno Setup: App Path";

class PathsWindow : public ConverterWindowTest {
 protected:
  // Runs the window; `act` works on it once it is up.
  void Run(std::function<void(QWidget&)> act) {
    WhenActive(WindowPaths, std::move(act));
    SelectPathsWindow();
  }
  void MakeOldFiles() const {
    CopyFixture("v6_monthly.vnx", OldFolder() + "b.VNX");
    CopyFixture("v6_monthly.vnx", OldFolder() + "a.vnx");
    std::ofstream(OldFolder() + "notes.txt") << "x";
    std::filesystem::create_directories(OldFolder() + "folder.vnx");
  }
  static std::vector<std::string> ListedFiles() {
    std::vector<std::string> names;
    const auto* list = Gadget<QListWidget>(GadgetOldFilesList);
    for (int i = 0; list && i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    return names;
  }
};

TEST_F(PathsWindow, StartsAtTheRootAndAtTheConvertersDataFolder) {
  std::string oldStart, targetStart;
  Run([&](QWidget& window) {
    oldStart = TreePath(GadgetOldTree);
    targetStart = TreePath(GadgetTargetTree);
    EXPECT_EQ(Text(GadgetOldPathText), oldStart);
    EXPECT_EQ(Text(GadgetTargetPathText), targetStart);
    EXPECT_EQ(window.windowTitle().toStdString(), " Paths for *.VNX data file Conversion");
    EXPECT_TRUE(GadgetWidget(GadgetOldTree)->hasFocus());
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(GadgetWidget(GadgetTargetTree)->hasFocus());
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(GadgetWidget(GadgetOldTree)->hasFocus());
    EXPECT_FALSE(WindowWidget(WindowConverter)->isEnabled());
    Grab(window, "tandrel_paths_window.png");
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
  EXPECT_EQ(oldStart, "/");
  EXPECT_EQ(targetStart, DataFolder());
  EXPECT_TRUE(WindowWidget(WindowConverter)->isEnabled());
}

// Installed in the usual place, below the hidden "~/.local" of a home folder
// of any name, the target tree still starts at the Data folder, and Okay
// takes it.
TEST_F(PathsWindow, TheTargetTreeStartsAtTheDataFolderBelowAHiddenFolder) {
  MakeOldFiles();
  for (const char* home : {"\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87-\xD0\xB4\xD0\xBE\xD0\xBC", "\u0142ukasz-\u65E5\u672C",
                           "\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B", "caf\xE9", "lender"}) {
    const std::string program = (root_ / "home" / home / ".local/share/Vantorel10").string();
    std::filesystem::create_directories(program + "/Data");
    ResetConverterState(program);
    std::string targetStart;
    ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
    Run([&](QWidget&) {
      targetStart = TreePath(GadgetTargetTree);
      EXPECT_EQ(Text(GadgetTargetPathText), FileNameUtf8(targetStart)) << home;  // shown readably
      SelectTreePath(GadgetOldTree, OldFolder());
      ClickButton(GadgetWidget(GadgetOkayButton));
    });
    EXPECT_EQ(targetStart, program + "/Data/") << home;
    EXPECT_EQ(Converter.TargetFolder, program + "/Data/") << home;
  }
}

TEST_F(PathsWindow, StartsWhereThePreviousVersionWasInstalled) {
  const std::string installed = (root_ / "Vantorel9").string();
  std::filesystem::create_directories(installed + "/Data");
  ASSERT_EQ(RegWriteString(RegistryRoot::CurrentUser, kPreviousInstallKey, kPreviousInstallValue,
                           "  " + installed + " "),
            2);
  EXPECT_EQ(OldPathDefault(), installed + "/Data/");
  std::filesystem::remove(installed + "/Data");
  EXPECT_EQ(OldPathDefault(), installed + "/");
  RegRemoveValue(RegistryRoot::CurrentUser, kPreviousInstallKey, kPreviousInstallValue);
  EXPECT_EQ(OldPathDefault(), "/");

  Converter.OldFolder = OldFolder();
  EXPECT_EQ(OldPathDefault(), OldFolder());
  Converter.OldFolder = OldFolder() + "gone/";
  EXPECT_EQ(OldPathDefault(), "/");
  std::filesystem::remove_all(DataFolder());
  EXPECT_EQ(TargetDefault(), ProgramFolder() + "/");
}

// The user's own settings store, here one that records an earlier install, is
// neither read nor changed by a window test: each has a store of its own.
TEST(PathsWindowTests, KeepToASettingsStoreOfTheirOwn) {
  TestApp();
  QTemporaryDir user;
  ScopedEnvironment userStore("XDG_CONFIG_HOME", user.path().toStdString());
  const std::string installed = user.path().toStdString() + "/Vantorel9";
  std::filesystem::create_directories(installed);
  ASSERT_EQ(RegWriteString(RegistryRoot::CurrentUser, kPreviousInstallKey, kPreviousInstallValue, installed), 2);
  const auto stored = [] {
    std::ifstream in(SettingsFilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string before = stored();

  // What a test of the window does with the store, from its set-up to its tear-down.
  struct AWindowTest : PathsWindow {
    void TestBody() override {
      SetUp();
      EXPECT_EQ(OldPathDefault(), "/");
      EXPECT_EQ(RegWriteString(RegistryRoot::CurrentUser, kPreviousInstallKey, kPreviousInstallValue, OldFolder()), 2);
      EXPECT_EQ(OldPathDefault(), OldFolder());
      RegRemoveValue(RegistryRoot::CurrentUser, kPreviousInstallKey, kPreviousInstallValue);
      TearDown();
    }
  } test;
  test.TestBody();
  EXPECT_EQ(stored(), before);
}

TEST_F(PathsWindow, ShowsTheDataFilesOfTheChosenFolderAndTakesThem) {
  MakeOldFiles();
  Run([&](QWidget& window) {
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, OldFolder()));
    EXPECT_EQ(Text(GadgetOldPathText), OldFolder());
    EXPECT_EQ(ListedFiles(), (std::vector<std::string>{"a.vnx", "b.VNX"}));
    // The list only shows: it gives the focus back to the tree.
    GadgetWidget(GadgetOldFilesList)->setFocus();
    EXPECT_TRUE(GadgetWidget(GadgetOldTree)->hasFocus());
    Grab(window, "tandrel_paths_window_files.png");
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  });
  EXPECT_EQ(Converter.OldPath, OldFolder());
  EXPECT_EQ(Converter.TargetFolder, DataFolder());
}

// Data files of names as long as a name may be that start alike show the
// ends of their names in the list, so they read apart, their tips whole; at
// 1.0 and 1.25 (below).
TEST_F(PathsWindow, DataFilesOfLongNamesThatStartAlikeShowTheirEnds) {
  const std::string start = std::string(200, 'D') + "_Filiale_Nord_";
  for (const char* year : {"2023", "2024"})
    CopyFixture("v6_monthly.vnx", OldFolder() + start + year + "_Hauptstr_12.vnx");
  Run([&](QWidget& window) {
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, OldFolder()));
    auto* list = Gadget<QListWidget>(GadgetOldFilesList);
    ASSERT_EQ(list->count(), 2);
    QApplication::processEvents();
    ExpectLongNamesShowTheirEnds(*list);
    Grab(window, "tandrel_paths_window_long_names.png");
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
}

TEST(PathsWindowScaled, DataFilesOfLongNamesThatStartAlikeShowTheirEndsAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "PathsWindow.DataFilesOfLongNamesThatStartAlikeShowTheirEnds"), 0);
}

TEST_F(PathsWindow, AFolderWithoutDataFilesKeepsTheWindowOpen) {
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Run([&](QWidget&) {
    SelectTreePath(GadgetOldTree, DataFolder());
    ClickButton(GadgetWidget(GadgetOkayButton));
    EXPECT_TRUE(WindowWidget(WindowPaths)->isVisible());
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Files not found...");
  EXPECT_EQ(boxes.Asked()[0].text, "No Vantorel *.VNX data files were found in the '" + DataFolder() +
                                       "' folder.\r\n\r\nPlease try again (or click Cancel to close this window).");
  EXPECT_EQ(Converter.OldPath, "");
  EXPECT_EQ(Converter.TargetFolder, "");
}

// A target folder chosen and then removed from a shell stays chosen and is
// named as gone; Okay refuses it and never takes the folder above it; made
// again, it is the one Okay takes. A data file chosen in single-file mode and
// then removed is refused alike.
TEST_F(PathsWindow, AChosenFolderRemovedIsRefusedAndNeverExchangedForItsParent) {
  ScopedUserLocale locale(QLocale(QLocale::German, QLocale::Germany));
  MakeOldFiles();
  const std::string target = DataFolder() + "Ziel_\xE9/";
  std::filesystem::create_directories(target);
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Run([&](QWidget& window) {
    SelectTreePath(GadgetOldTree, OldFolder());
    auto* tree = Gadget<FolderTree>(GadgetTargetTree);
    ASSERT_TRUE(SelectTreePath(GadgetTargetTree, target));
    Relistings read(tree, DataFolder());
    std::filesystem::remove(target);
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(TreePath(GadgetTargetTree), target);
    EXPECT_EQ(Text(GadgetTargetPathText), FileNameUtf8(target));
    EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf8("Ziel_\u00E9  (no longer exists)"));
    Grab(window, "tandrel_paths_window_target_gone.png");
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Converter.TargetFolder, "");
    EXPECT_TRUE(tree->hasFocus());
    EXPECT_EQ(TreePath(GadgetTargetTree), target);

    std::filesystem::create_directories(target);
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf8("Ziel_\u00E9"));
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  });
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Invalid folder selected...");
  EXPECT_EQ(boxes.Asked()[0].text, "The target folder for the new/converted file is invalid (does not exist)."
                                   "\r\n\r\nPlease try again (or click Cancel to close this window).");
  EXPECT_EQ(Converter.OldPath, OldFolder());
  EXPECT_EQ(Converter.TargetFolder, target);

  ClickButton(GadgetWidget(GadgetSingleFileOption));
  ScriptedMessageBoxes single({mb::IdOk}, FailOnUnexpectedBox());
  Run([&](QWidget& window) {
    auto* tree = Gadget<FolderTree>(GadgetOldTree);
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, OldFolder() + "a.vnx"));
    Relistings read(tree, OldFolder());
    std::filesystem::remove(OldFolder() + "a.vnx");
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(TreePath(GadgetOldTree), OldFolder() + "a.vnx");
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(window.isVisible());
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
  ASSERT_EQ(single.Asked().size(), 1u);
  EXPECT_EQ(single.Asked()[0].title, "Valid filename not selected...");
}

TEST_F(PathsWindow, ATargetTreeWithoutSelectionIsRefused) {
  MakeOldFiles();
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Run([&](QWidget&) {
    SelectTreePath(GadgetOldTree, OldFolder());
    Gadget<QTreeView>(GadgetTargetTree)->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(ValidatePaths());
    EXPECT_EQ(Converter.TargetFolder, "");
    EXPECT_TRUE(GadgetWidget(GadgetTargetTree)->hasFocus());
    WindowWidget(WindowPaths)->close();
  });
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Invalid folder selected...");
  EXPECT_EQ(boxes.Asked()[0].text, "The target folder for the new/converted file is invalid (does not exist)."
                                   "\r\n\r\nPlease try again (or click Cancel to close this window).");
}

TEST_F(PathsWindow, SingleFileModeWantsADataFile) {
  MakeOldFiles();
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  Run([&](QWidget& window) {
    EXPECT_EQ(Gadget<QGroupBox>(GadgetOldFrame)->title().toStdString(), "Path &to pre-v10 *.VNX file:");
    EXPECT_EQ(GadgetWidget(GadgetOldFilesList), nullptr);
    SelectTreePath(GadgetOldTree, OldFolder());
    ClickButton(GadgetWidget(GadgetOkayButton));
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, OldFolder() + "b.VNX"));
    EXPECT_EQ(TreePath(GadgetOldTree), OldFolder() + "b.VNX");
    Grab(window, "tandrel_paths_window_single.png");
    ClickButton(GadgetWidget(GadgetOkayButton));
  });
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Valid filename not selected...");
  EXPECT_EQ(boxes.Asked()[0].text, "No Vantorel *.VNX data file was selected in the '" + OldFolder() +
                                       "' folder.\r\n\r\nPlease try again (or click Cancel to close this window).");
  EXPECT_EQ(Converter.OldPath, OldFolder() + "b.VNX");
}

TEST_F(PathsWindow, TheCloseBoxKeepsTheEarlierChoice) {
  MakeOldFiles();
  Converter.OldPath = OldFolder();
  Converter.TargetFolder = DataFolder();
  Run([&](QWidget& window) {
    SelectTreePath(GadgetTargetTree, ProgramFolder());
    window.close();
  });
  EXPECT_EQ(Converter.OldPath, OldFolder());
  EXPECT_EQ(Converter.TargetFolder, DataFolder());
}

TEST_F(PathsWindow, EnterTakesTheChoicesEscapeCancelsAFocusedButtonTakesEnter) {
  MakeOldFiles();
  struct Case {
    const char* what;
    int focus;  // the control that has the focus
    Qt::Key key;
    bool taken;  // Okay: the choices are kept; otherwise Cancel emptied them
  };
  const Case cases[] = {
      {"Enter on the tree", GadgetOldTree, Qt::Key_Return, true},
      {"keypad Enter on the target tree", GadgetTargetTree, Qt::Key_Enter, true},
      {"Escape", GadgetOldTree, Qt::Key_Escape, false},
      {"Enter on Cancel", GadgetPathsCancelButton, Qt::Key_Return, false},
      {"Enter on Okay", GadgetOkayButton, Qt::Key_Return, true},
  };
  for (const Case& c : cases) {
    Converter.OldPath = "before";
    Converter.TargetFolder = "before";
    Run([&](QWidget&) {
      SelectTreePath(GadgetOldTree, OldFolder());
      QWidget* focus = GadgetWidget(c.focus);
      focus->setFocus();
      QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    EXPECT_EQ(Converter.OldPath, c.taken ? OldFolder() : "") << c.what;
    EXPECT_EQ(Converter.TargetFolder, c.taken ? DataFolder() : "") << c.what;
    ShowAndActivate(*window_);
  }
}

// Tab and Shift+Tab reach every control in turn and round again, in both modes;
// the list of the old folder's files only shows what will be converted and is
// passed by.
TEST_F(PathsWindow, TabAndShiftTabReachEveryControlInTurn) {
  MakeOldFiles();
  const std::vector<int> stops = {GadgetOldTree, GadgetTargetTree, GadgetOkayButton, GadgetPathsCancelButton};
  for (const bool single : {false, true}) {
    if (single) ClickButton(GadgetWidget(GadgetSingleFileOption));
    Run([&](QWidget&) {
      SelectTreePath(GadgetOldTree, OldFolder());
      for (const bool back : {false, true}) {
        std::vector<int> reached = {GadgetIdOf(QApplication::focusWidget())};
        for (std::size_t step = 0; step < stops.size(); ++step) {
          QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                          back ? Qt::ShiftModifier : Qt::NoModifier);
          reached.push_back(GadgetIdOf(QApplication::focusWidget()));
        }
        std::vector<int> expected = {GadgetOldTree};
        if (back) expected.insert(expected.end(), stops.rbegin(), stops.rend() - 1);
        else expected.insert(expected.end(), stops.begin() + 1, stops.end());
        expected.push_back(GadgetOldTree);
        EXPECT_EQ(reached, expected) << (single ? "single file, " : "all files, ") << (back ? "Shift+Tab" : "Tab");
      }
      ClickButton(GadgetWidget(GadgetPathsCancelButton));
    });
    ShowAndActivate(*window_);
  }
}

// The name of a tree's current item (its icon and text) lies wholly in sight.
testing::AssertionResult CurrentNameInView(int id) {
  const auto* tree = Gadget<QTreeView>(id);
  const QModelIndex current = tree->currentIndex();
  const QRect name(tree->visualRect(current).topLeft(), tree->sizeHintForIndex(current));
  if (tree->viewport()->rect().contains(name)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << current.data().toString().toStdString() << " at " << name.x() << ","
                                     << name.y() << " (" << name.width() << " wide) in " << tree->viewport()->width()
                                     << "x" << tree->viewport()->height();
}

TEST_F(PathsWindow, TheStartingFoldersComeIntoViewAndNamesShowWhole) {
  const std::string deep = OldFolder() + "loans/2009/closed/";
  std::filesystem::create_directories(deep);
  const std::string name = "v9_rows_100000.vnx";
  CopyFixture("v6_monthly.vnx", deep + name);
  Converter.OldFolder = deep;
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  Run([&](QWidget& window) {
    // The trees scroll their choices into sight once they are laid out.
    WaitUntil([] { return CurrentNameInView(GadgetOldTree) && CurrentNameInView(GadgetTargetTree); });
    for (int id : {GadgetOldTree, GadgetTargetTree}) {
      const auto* tree = Gadget<QTreeView>(id);
      const QRect shown(tree->visualRect(tree->currentIndex()).topLeft(), tree->sizeHintForIndex(tree->currentIndex()));
      EXPECT_TRUE(tree->viewport()->rect().contains(shown))
          << "tree " << id << " shows its selection at " << shown.x() << "," << shown.y() << " in "
          << tree->viewport()->width() << "x" << tree->viewport()->height();
    }
    EXPECT_EQ(TreePath(GadgetTargetTree), DataFolder());
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, deep + name));
    WaitUntil([] { return CurrentNameInView(GadgetOldTree); });
    const auto* tree = Gadget<QTreeView>(GadgetOldTree);
    const QModelIndex file = tree->currentIndex();
    EXPECT_EQ(file.data().toString().toStdString(), name);
    const QRect shown = tree->visualRect(file);
    EXPECT_GE(shown.width(), tree->sizeHintForIndex(file).width());
    EXPECT_TRUE(tree->viewport()->rect().contains(QRect(shown.topLeft(), tree->sizeHintForIndex(file))))
        << shown.x() << "," << shown.y() << " in " << tree->viewport()->width() << "x" << tree->viewport()->height();
    Grab(window, "tandrel_paths_window_deep.png");
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
}

// Both trees open at their left edge, where every row's arrow and icon show
// whole, when the starting folder's name shows whole there: a long name
// beside it, which makes the trees wider than their views, opened them
// scrolled half that width across, the icons cut at the left edge (the test
// below runs this at 1.25 too).
TEST_F(PathsWindow, TheTreesOpenAtTheirLeftEdge) {
  std::filesystem::create_directories(root_ / "a folder whose name is far wider than the trees show");
  Converter.OldFolder = OldFolder();
  Run([&](QWidget& window) {
    for (int id : {GadgetOldTree, GadgetTargetTree}) {
      SCOPED_TRACE("tree " + std::to_string(id));
      const auto* tree = Gadget<QTreeView>(id);
      const QScrollBar* across = tree->horizontalScrollBar();
      ASSERT_GT(across->maximum(), 0) << "the tree fits its view";
      const QModelIndex current = tree->currentIndex();
      ASSERT_LE(tree->visualRect(current).left() + across->value() + tree->sizeHintForIndex(current).width(),
                tree->viewport()->width())
          << "the test's folders lie too deep for the name to show at the left edge";
      EXPECT_EQ(across->value(), 0);
      EXPECT_TRUE(CurrentNameInView(id));
    }
    Grab(window, "tandrel_paths_window_left_edge.png");
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
}

TEST(PathsWindowScaled, TheTreesOpenAtTheirLeftEdgeAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "PathsWindow.TheTreesOpenAtTheirLeftEdge"), 0);
}

// Folders copied from Windows lie deep below where the trees start: as the
// keys go down to them and to their files, the name chosen stays in sight in
// both trees, however deep it lies (the test below runs this at 1.25 too).
TEST_F(PathsWindow, TheNameChosenByKeysStaysInSightHoweverDeep) {
  const ScopedUserLocale german(QLocale("de_DE"));
  const std::string deep = OldFolder() + "Daten/Sicherung_\xE4/Kunden_\xFC/";
  std::filesystem::create_directories(deep);
  for (int i = 1; i <= 14; ++i) CopyFixture("v6_monthly.vnx", deep + "Darlehen_" + std::to_string(i) + ".vnx");
  std::filesystem::create_directories(DataFolder() + "Ziel_\xE9/2024/Kunden");
  Converter.OldFolder = deep;
  ClickButton(GadgetWidget(GadgetSingleFileOption));
  Run([&](QWidget& window) {
    WaitUntil([] { return CurrentNameInView(GadgetOldTree); });
    EXPECT_TRUE(CurrentNameInView(GadgetOldTree));
    QWidget* oldTree = GadgetWidget(GadgetOldTree);
    QTest::keyClick(oldTree, Qt::Key_Right);
    for (int step = 0; step < 3; ++step) {
      QTest::keyClick(oldTree, Qt::Key_Down);
      EXPECT_TRUE(CurrentNameInView(GadgetOldTree)) << "step " << step;
    }
    EXPECT_EQ(TreePath(GadgetOldTree), deep + "Darlehen_3.vnx");
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QWidget* targetTree = GadgetWidget(GadgetTargetTree);
    for (int step = 0; step < 3; ++step) {
      QTest::keyClick(targetTree, Qt::Key_Right);
      QTest::keyClick(targetTree, Qt::Key_Down);
      EXPECT_TRUE(CurrentNameInView(GadgetTargetTree)) << "step " << step;
    }
    EXPECT_EQ(TreePath(GadgetTargetTree), DataFolder() + "Ziel_\xE9/2024/Kunden/");
    Grab(window, "tandrel_paths_window_keys_deep.png");
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
}

TEST(PathsWindowScaled, TheNameChosenByKeysStaysInSightAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "PathsWindow.TheNameChosenByKeysStaysInSightHoweverDeep"), 0);
}

// The end of a path box's text, the folder or file chosen, is in sight.
testing::AssertionResult EndInSight(int id) {
  auto* edit = Gadget<QPlainTextEdit>(id);
  if (edit == nullptr) return testing::AssertionFailure() << "no path box";
  QTextCursor end(edit->document());
  end.movePosition(QTextCursor::End);
  if (!edit->viewport()->rect().contains(edit->cursorRect(end)))
    return testing::AssertionFailure() << "the end is out of sight";
  return testing::AssertionSuccess();
}

TEST_F(PathsWindow, ALongPathShowsWholeOrScrolls) {
  const std::string deep = OldFolder() + "a_rather_long_folder_name_for_the_loans/closed_accounts_of_the_first_branch/"
                                         "2009_and_earlier_years/";
  std::filesystem::create_directories(deep);
  CopyFixture("v6_monthly.vnx", deep + "a.vnx");
  Run([&](QWidget& window) {
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, deep));
    ASSERT_TRUE(SelectTreePath(GadgetTargetTree, deep));
    WaitUntil([&] {
      return std::ranges::all_of(std::array{GadgetOldPathText, GadgetTargetPathText},
                                 [&](int box) { return ShowsWhole(box, deep) && EndInSight(box); });
    });
    for (int box : {GadgetOldPathText, GadgetTargetPathText}) {
      EXPECT_TRUE(ShowsWhole(box, deep));
      EXPECT_TRUE(EndInSight(box));
    }
    EXPECT_EQ(GadgetWidget(GadgetOldPathText)->focusPolicy(), Qt::NoFocus);
    Grab(window, "tandrel_paths_window_long_path.png");
    // A short path shows whole, with no scroll bar.
    ASSERT_TRUE(SelectTreePath(GadgetTargetTree, DataFolder()));
    WaitUntil([&] { return ShowsWhole(GadgetTargetPathText, DataFolder()) && EndInSight(GadgetTargetPathText); });
    EXPECT_TRUE(ShowsWhole(GadgetTargetPathText, DataFolder()));
    EXPECT_TRUE(EndInSight(GadgetTargetPathText));
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
}

// Every line a path box shows, scrolled anywhere, shows whole: none is cut at
// the box's bottom edge (the end of a long path, the file chosen in
// single-file mode) or at its top; in both modes, at 1.0 and at 1.25 (below).
TEST_F(PathsWindow, ThePathBoxesShowWholeLines) {
  const std::string deep = OldFolder() + "a_rather_long_folder_name_for_the_loans/closed_accounts/";
  const std::string file = deep + "Darlehen_Mueller_2019_Hauptstrasse.vnx";
  std::filesystem::create_directories(deep);
  CopyFixture("v6_monthly.vnx", file);
  for (const bool single : {false, true}) {
    if (single) ClickButton(GadgetWidget(GadgetSingleFileOption));
    Run([&](QWidget& window) {
      ASSERT_TRUE(SelectTreePath(GadgetOldTree, single ? file : deep));
      ASSERT_TRUE(SelectTreePath(GadgetTargetTree, deep));
      QApplication::processEvents();
      for (int box : {GadgetOldPathText, GadgetTargetPathText}) {
        ASSERT_GT(Gadget<QPlainTextEdit>(box)->verticalScrollBar()->maximum(), 0) << "the path scrolls";
        EXPECT_TRUE(EndInSight(box));
        EXPECT_TRUE(LinesShowWhole(box)) << (box == GadgetOldPathText ? "old" : "target");
      }
      Grab(window, single ? "tandrel_paths_window_single_lines.png" : "tandrel_paths_window_lines.png");
      ClickButton(GadgetWidget(GadgetPathsCancelButton));
    });
  }
}

TEST(PathsWindowScaled, ThePathBoxesShowWholeLinesAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "PathsWindow.ThePathBoxesShowWholeLines"), 0);
}

// With the window open, a folder and a subfolder made in a file manager show
// in both trees, and typing the folder's name reaches it; a data file copied
// into the chosen folder shows in the list; what is removed goes; the
// selections stay, and a folder chosen that is removed stays chosen, named as
// gone, and passes the choice to nothing else (below). In English and in German, with a name from Windows.
TEST_F(PathsWindow, TheTreesAndTheFileListFollowTheDisk) {
  struct Case {
    const char* language;
    QLocale locale;
    std::string made, sub, gone, copied;
  };
  const Case cases[] = {
      {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "Loans converted", "2024", "scratch", "late.vnx"},
      {"de_DE", QLocale(QLocale::German, QLocale::Germany), "\xDC" "bertragung", "Gr\xFC\xDF" "e 2024", "Entw\u00FCrfe",
       "Zins\u00E4nderung.vnx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedUserLocale locale(c.locale);
    std::filesystem::remove_all(root_ / "old");
    std::filesystem::create_directories(root_ / "old");
    MakeOldFiles();
    std::filesystem::create_directories(root_ / c.gone);
    const std::string root = root_.string() + "/";
    const std::string made = root + c.made + "/";
    Run([&](QWidget& window) {
      ASSERT_TRUE(SelectTreePath(GadgetOldTree, OldFolder()));
      auto* oldTree = Gadget<FolderTree>(GadgetOldTree);
      auto* targetTree = Gadget<FolderTree>(GadgetTargetTree);
      Relistings oldRead(oldTree, root), targetRead(targetTree, root);
      Relistings filesRead(Gadget<FolderFileList>(GadgetOldFilesList));
      const QStringList before = NamesBelow(*targetTree, root);
      ASSERT_TRUE(before.contains(FileNameText(c.gone)));

      std::filesystem::create_directories(made + c.sub);
      std::filesystem::remove(root + c.gone);
      CopyFixture("v6_monthly.vnx", OldFolder() + c.copied);
      std::filesystem::remove(OldFolder() + "a.vnx");
      ASSERT_TRUE(oldRead.Next({root}));
      ASSERT_TRUE(targetRead.Next({root}));
      ASSERT_TRUE(filesRead.Next());
      for (const FolderTree* tree : {oldTree, targetTree}) {
        const QStringList names = NamesBelow(*tree, root);
        EXPECT_TRUE(names.contains(FileNameText(c.made))) << names.join("|").toStdString();
        EXPECT_FALSE(names.contains(FileNameText(c.gone))) << names.join("|").toStdString();
      }
      EXPECT_EQ(ListedFiles(), (std::vector<std::string>{"b.VNX", c.copied}));
      EXPECT_EQ(TreePath(GadgetOldTree), OldFolder());
      EXPECT_EQ(TreePath(GadgetTargetTree), DataFolder());
      EXPECT_EQ(Text(GadgetTargetPathText), DataFolder());

      GadgetWidget(GadgetTargetTree)->setFocus();
      TypeInto(*GadgetWidget(GadgetTargetTree), FileNameText(c.made));
      EXPECT_EQ(TreePath(GadgetTargetTree), made);
      EXPECT_EQ(Text(GadgetTargetPathText), FileNameUtf8(made));
      Gadget<QTreeWidget>(GadgetTargetTree)->currentItem()->setExpanded(true);
      EXPECT_EQ(NamesBelow(*targetTree, made), QStringList{FileNameText(c.sub)});
      Grab(window, std::string("tandrel_paths_window_followed_") + c.language + ".png");

      // The folders chosen removed: each tree keeps its choice, named as gone,
      // and the list follows the folder chosen.
      std::filesystem::remove_all(made);
      std::filesystem::remove_all(OldFolder());
      ASSERT_TRUE(targetRead.Next({root}));
      ASSERT_TRUE(oldRead.Next({root}));
      ASSERT_TRUE(filesRead.Next());
      EXPECT_EQ(TreePath(GadgetTargetTree), made);
      EXPECT_EQ(Text(GadgetTargetPathText), FileNameUtf8(made));
      EXPECT_EQ(TreePath(GadgetOldTree), OldFolder());
      EXPECT_EQ(Text(GadgetOldPathText), OldFolder());
      EXPECT_EQ(Gadget<QTreeWidget>(GadgetOldTree)->currentItem()->text(0), "old  (no longer exists)");
      EXPECT_EQ(ListedFiles(), std::vector<std::string>{});
      Grab(window, std::string("tandrel_paths_window_removed_") + c.language + ".png");
      ClickButton(GadgetWidget(GadgetPathsCancelButton));
    });
  }
}

// Nothing is read again while nothing changes; a change is read once, and
// reading it is no change that would be read again.
TEST_F(PathsWindow, NothingIsReadAgainWhileNothingChanges) {
  MakeOldFiles();
  Run([&](QWidget&) {
    ASSERT_TRUE(SelectTreePath(GadgetOldTree, OldFolder()));
    const std::string root = root_.string() + "/";
    Relistings oldRead(Gadget<FolderTree>(GadgetOldTree), root);
    Relistings targetRead(Gadget<FolderTree>(GadgetTargetTree), root);
    Relistings filesRead(Gadget<FolderFileList>(GadgetOldFilesList));
    EXPECT_EQ(oldRead.After(1000), 0);
    EXPECT_EQ(targetRead.After(0), 0);
    EXPECT_EQ(filesRead.After(0), 0);

    std::filesystem::create_directories(root_ / "made");
    CopyFixture("v6_monthly.vnx", OldFolder() + "c.vnx");
    ASSERT_TRUE(oldRead.Next({root}));
    ASSERT_TRUE(targetRead.Next({root}));
    ASSERT_TRUE(filesRead.Next());
    EXPECT_EQ(oldRead.After(800), 0);
    EXPECT_EQ(targetRead.After(0), 0);
    EXPECT_EQ(filesRead.After(0), 0);
    ClickButton(GadgetWidget(GadgetPathsCancelButton));
  });
}

}  // namespace
