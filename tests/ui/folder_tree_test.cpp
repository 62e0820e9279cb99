// The folder tree: what it lists of a folder and in which order, the paths it
// reports by their bytes, a folder read again when it is opened anew, and the
// open folders in sight following the disk.
#include <QAbstractItemView>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "event_deadline.h"
#include "followed_folders.h"
#include "folder_tree.h"
#include "qt_test_env.h"

namespace {

class FolderTreeTest : public QtTest {
 protected:
  void Folder(const std::string& relative) const { std::filesystem::create_directories(base_ + "/" + relative); }
  void File(const std::string& relative) const { std::ofstream(base_ + "/" + relative) << "x"; }
  // What a folder item shows below it once opened.
  static QStringList Shown(QTreeWidgetItem* folder) {
    folder->setExpanded(true);
    QStringList shown;
    for (int i = 0; i < folder->childCount(); ++i) shown << folder->child(i)->text(0);
    return shown;
  }

  // The names a folder item shows below it, as they are.
  static QStringList Below(const QTreeWidgetItem* folder) {
    QStringList shown;
    for (int i = 0; i < folder->childCount(); ++i) shown << folder->child(i)->text(0);
    return shown;
  }
  // A tree on the screen, of the size a window gives it.
  static void Show(FolderTree& tree) {
    tree.resize(300, 240);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  }

  // The toolkit does not remove a folder whose name is not UTF-8.
  void TearDown() override { std::filesystem::remove_all(dir_.path().toStdString()); }

  QTemporaryDir dir_;
  const std::string base_ = dir_.path().toStdString();
};

TEST_F(FolderTreeTest, ListsFoldersThenMatchingFilesByNameAndReportsTheirBytes) {
  for (const char* folder : {"b", "A", "a10", "a9", ".hidden", "caf\xE9", "d.vnx"}) Folder(folder);
  for (const char* file : {"y.vnx", "x.VNX", "notes.txt", ".z.vnx", "r\xE9sum\xE9.vnx"}) File(file);
  FolderTree tree(nullptr, "*.vnx");
  ASSERT_TRUE(tree.SelectPath(base_ + "/"));
  EXPECT_EQ(tree.CurrentPath(), base_ + "/");
  EXPECT_EQ(Shown(tree.currentItem()),
            (QStringList{"A", "a9", "a10", "b", QString::fromUtf8("caf\u00E9"), "d.vnx",
                         QString::fromUtf8("r\u00E9sum\u00E9.vnx"), "x.VNX", "y.vnx"}));

  ASSERT_TRUE(tree.SelectPath(base_ + "/caf\xE9"));
  EXPECT_EQ(tree.CurrentPath(), base_ + "/caf\xE9/");
  ASSERT_TRUE(tree.SelectPath(base_ + "/r\xE9sum\xE9.vnx"));
  EXPECT_EQ(tree.CurrentPath(), base_ + "/r\xE9sum\xE9.vnx");
  // What the tree does not list cannot be chosen; the choice stays.
  for (const std::string missing : {"/notes.txt", "/.hidden/", "/gone/", "/caf\u00E9/"})
    EXPECT_FALSE(tree.SelectPath(base_ + missing)) << missing;
  EXPECT_EQ(tree.CurrentPath(), base_ + "/r\xE9sum\xE9.vnx");

  FolderTree folders(nullptr);
  ASSERT_TRUE(folders.SelectPath(base_));
  EXPECT_EQ(Shown(folders.currentItem()),
            (QStringList{"A", "a9", "a10", "b", QString::fromUtf8("caf\u00E9"), "d.vnx"}));
}

TEST_F(FolderTreeTest, AFolderOpenedAnewShowsWhatChangedAndKeepsWhatItHad) {
  Folder("a/deep");
  Folder("b");
  FolderTree tree(nullptr);
  ASSERT_TRUE(tree.SelectPath(base_ + "/a/deep/"));
  QTreeWidgetItem* base = tree.currentItem()->parent()->parent();
  QTreeWidgetItem* a = tree.currentItem()->parent();
  EXPECT_EQ(Shown(base), (QStringList{"a", "b"}));

  Folder("c");
  std::filesystem::remove(base_ + "/b");
  base->setExpanded(false);
  EXPECT_EQ(Shown(base), (QStringList{"a", "c"}));
  EXPECT_EQ(base->child(0), a);
  EXPECT_EQ(tree.CurrentPath(), base_ + "/a/deep/");

  // A folder made since its parent was read is found all the same.
  Folder("e");
  ASSERT_TRUE(tree.SelectPath(base_ + "/e"));
  EXPECT_EQ(tree.CurrentPath(), base_ + "/e/");
}

// A program folder in the usual place, "~/.local/share/...", under a home
// folder whose name is not ASCII: the tree opens down to it through the hidden
// folder, which it then lists (and only that one), and a typed name reaches the
// folders on the way.
TEST_F(FolderTreeTest, OpensAtAFolderBelowAHiddenOneAndTypingReachesTheWay) {
  const std::string home = "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87-\xD0\xB4\xD0\xBE\xD0\xBC";  // Żółć-дом
  const std::string data = home + "/.local/share/Vantorel10/Data";
  Folder(data);
  Folder(home + "/.cache");
  Folder(home + "/Dokumente");
  FolderTree tree(nullptr);
  tree.resize(400, 600);
  ASSERT_TRUE(tree.SelectPath(base_ + "/" + data));
  EXPECT_EQ(tree.CurrentPath(), base_ + "/" + data + "/");
  for (QTreeWidgetItem* up = tree.currentItem()->parent(); up != nullptr; up = up->parent())
    EXPECT_TRUE(up->isExpanded()) << up->text(0).toStdString();
  QTreeWidgetItem* homeItem = tree.currentItem()->parent()->parent()->parent()->parent();
  EXPECT_EQ(homeItem->text(0), QString::fromUtf8("\u017b\u00f3\u0142\u0107-\u0434\u043e\u043c"));
  EXPECT_EQ(Shown(homeItem), (QStringList{".local", "Dokumente"}));
  // Read again, the hidden folder on the way stays; a hidden folder is not chosen by itself.
  homeItem->setExpanded(false);
  EXPECT_EQ(Shown(homeItem), (QStringList{".local", "Dokumente"}));
  EXPECT_FALSE(tree.SelectPath(base_ + "/" + home + "/.cache/"));

  tree.setCurrentItem(homeItem->parent());
  TypeInto(tree, QString::fromUtf8("\u017b\u00f3\u0142"));
  EXPECT_EQ(tree.currentItem(), homeItem);
  TypeInto(tree, "Dok");
  EXPECT_EQ(tree.CurrentPath(), base_ + "/" + home + "/Dokumente/");
}

// A folder opened and found empty keeps its arrow: opened again with the keys,
// it shows a folder made in it since.
TEST_F(FolderTreeTest, AFolderMadeInAnEmptyOneAppearsWhenItIsOpenedAgain) {
  Folder("empty");
  FolderTree tree(nullptr);
  ASSERT_TRUE(tree.SelectPath(base_ + "/empty/"));
  QTreeWidgetItem* empty = tree.currentItem();
  EXPECT_EQ(Shown(empty), QStringList{});
  QTest::keyClick(&tree, Qt::Key_Left);
  EXPECT_FALSE(empty->isExpanded());
  Folder("empty/made later");
  QTest::keyClick(&tree, Qt::Key_Right);
  EXPECT_TRUE(empty->isExpanded());
  EXPECT_EQ(Shown(empty), QStringList{"made later"});
}

// Names made and removed in open folders in sight show by themselves; what
// stays keeps its place: the folders opened below it, the current item and
// the row at the top of the tree.
TEST_F(FolderTreeTest, AnOpenFolderShowsNamesMadeAndRemovedAndKeepsItsPlace) {
  QStringList expected;
  for (int i = 0; i < 60; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "f%02d", i);
    Folder(name);
    if (i != 10) expected << name;
    if (i == 25) expected << "f25a";
  }
  Folder("f30/inner");
  FolderTree tree(nullptr);
  Show(tree);
  ASSERT_TRUE(tree.SelectPath(base_ + "/f30/inner/"));
  QTreeWidgetItem* f30 = tree.currentItem()->parent();
  QTreeWidgetItem* base = f30->parent();
  tree.scrollToItem(base->child(20), QAbstractItemView::PositionAtTop);
  ASSERT_EQ(tree.itemAt(0, 0)->text(0), "f20");
  Relistings relisted(&tree, base_);
  EXPECT_EQ(relisted.After(500), 0);  // nothing changes, nothing is read

  Folder("f25a");
  std::filesystem::remove(base_ + "/f10");
  Folder("f30/second");
  ASSERT_TRUE(relisted.Next({base_ + "/", base_ + "/f30/"}));
  EXPECT_EQ(Below(base), expected);
  EXPECT_EQ(Below(f30), (QStringList{"inner", "second"}));
  EXPECT_TRUE(f30->isExpanded());
  EXPECT_EQ(tree.CurrentPath(), base_ + "/f30/inner/");
  ASSERT_NE(tree.itemAt(0, 0), nullptr);
  EXPECT_EQ(tree.itemAt(0, 0)->text(0), "f20");
  // A file's contents written is no change of a name; the tree reads nothing.
  std::ofstream(base_ + "/f30/notes.txt") << "x";
  ASSERT_TRUE(relisted.Next({base_ + "/f30/"}));
  std::ofstream(base_ + "/f30/notes.txt", std::ios::app) << "more";
  EXPECT_EQ(relisted.After(600), 0);
}

// The current folder removed, with its parents or by a new name: it stays the
// current item, named as gone, with the folders that lead to it, while what
// else went goes; made again, it shows as before; once the user moves on, what
// is gone goes.
TEST_F(FolderTreeTest, ACurrentFolderThatGoesStaysChosenAndIsNamedAsGone) {
  struct Case {
    const char* what;
    std::function<void(const std::string& base)> change;
    std::string read;            // the folder whose reading shows it: the nearest one still there
    QStringList belowA, belowB;  // what "a" and "b" show then
  };
  const QString goneB = "b  (no longer exists)", goneC = "c  (no longer exists)";
  const Case cases[] = {
      {"removed", [](const std::string& base) { std::filesystem::remove(base + "/a/b/c"); }, "/a/b/",
       {"b"}, {goneC, "d"}},
      {"removed with its parents", [](const std::string& base) { std::filesystem::remove_all(base + "/a"); }, "/",
       {goneB}, {goneC}},
      {"its parent renamed",
       [](const std::string& base) { std::filesystem::rename(base + "/a/b", base + "/a/renamed"); }, "/a/",
       {goneB, "renamed"}, {goneC}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(base_ + "/a");
    Folder("a/b/c");
    Folder("a/b/d");  // beside the folder chosen
    FolderTree tree(nullptr);
    Show(tree);
    ASSERT_TRUE(tree.SelectPath(base_ + "/a/b/c/"));
    Relistings relisted(&tree, base_);
    c.change(base_);
    ASSERT_TRUE(relisted.Next({base_ + c.read}));
    EXPECT_EQ(tree.CurrentPath(), base_ + "/a/b/c/");
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_TRUE(tree.currentItem()->isSelected());
    EXPECT_EQ(tree.currentItem()->text(0), "c  (no longer exists)");
    EXPECT_EQ(NamesBelow(tree, base_ + "/a/"), c.belowA);
    EXPECT_EQ(NamesBelow(tree, base_ + "/a/b/"), c.belowB);

    Folder("a/b/c");
    Folder("a/b/d");
    ASSERT_TRUE(relisted.Next({base_ + "/a/b/"}));
    EXPECT_EQ(tree.CurrentPath(), base_ + "/a/b/c/");
    EXPECT_EQ(tree.currentItem()->text(0), "c");
    EXPECT_EQ(NamesBelow(tree, base_ + "/a/b/"), (QStringList{"c", "d"}));

    std::filesystem::remove(base_ + "/a/b/c");
    ASSERT_TRUE(relisted.Next({base_ + "/a/b/"}));
    EXPECT_EQ(tree.currentItem()->text(0), "c  (no longer exists)");
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_EQ(tree.CurrentPath(), base_ + "/a/b/");
    // What is gone goes once the choice has moved on, when the events are handled.
    WaitUntil([&] { return NamesBelow(tree, base_ + "/a/b/") == QStringList{"d"}; });
    EXPECT_EQ(NamesBelow(tree, base_ + "/a/b/"), QStringList{"d"});
  }
}

// An open folder removed and made again, or moved away and back, shows what it
// holds then, and goes on showing what changes in it.
TEST_F(FolderTreeTest, AnOpenFolderMadeAgainIsFollowedAgain) {
  for (const std::string& name : {std::string("Kunden"), std::string("Kunden_\xFC")}) {
    SCOPED_TRACE(name);
    const std::string folder = base_ + "/" + name;
    Folder(name + "/old");
    FolderTree tree(nullptr);
    Show(tree);
    ASSERT_TRUE(tree.SelectPath(base_ + "/"));
    ASSERT_TRUE(tree.SelectPath(folder + "/old/"));
    Relistings relisted(&tree, base_);

    std::filesystem::rename(folder, folder + ".moved");
    ASSERT_TRUE(relisted.Next({base_ + "/"}));
    EXPECT_EQ(tree.CurrentPath(), folder + "/old/");
    std::filesystem::rename(folder + ".moved", folder);
    ASSERT_TRUE(relisted.Next({base_ + "/", folder + "/"}));
    EXPECT_EQ(tree.currentItem()->text(0), "old");
    Folder(name + "/new");
    ASSERT_TRUE(relisted.Next({folder + "/"}));
    EXPECT_EQ(NamesBelow(tree, folder + "/"), (QStringList{"new", "old"}));

    std::filesystem::remove_all(folder);
    ASSERT_TRUE(relisted.Next({base_ + "/"}));
    // The folders below, made with it, are read with it.
    Folder(name + "/old");
    Folder(name + "/2024");
    ASSERT_TRUE(relisted.Next({base_ + "/", folder + "/"}));
    EXPECT_EQ(NamesBelow(tree, folder + "/"), (QStringList{"2024", "old"}));
    // Watched again: what is made there later shows too.
    Folder(name + "/2025");
    ASSERT_TRUE(relisted.Next({folder + "/"}));
    EXPECT_EQ(NamesBelow(tree, folder + "/"), (QStringList{"2024", "2025", "old"}));
    std::filesystem::remove_all(folder);
  }
}

// A copy of many files is read once; a name not UTF-8 is followed as well.
TEST_F(FolderTreeTest, ABurstOfChangesIsReadOnceInAFolderOfAnyName) {
  const std::string folder = "Dat\xE9n";
  Folder(folder);
  FolderTree tree(nullptr, "*.vnx");
  Show(tree);
  ASSERT_TRUE(tree.SelectPath(base_ + "/" + folder + "/"));
  tree.currentItem()->setExpanded(true);
  Relistings relisted(&tree, base_);
  std::vector<std::string> copied;
  for (int i = 0; i < 500; ++i) copied.push_back(base_ + "/" + folder + "/loan" + std::to_string(1000 + i) + ".vnx");
  CopyMeanwhile copy(copied);
  const int holdUps = copy.Finish();
  ASSERT_TRUE(QTest::qWaitFor([&] { return tree.currentItem()->childCount() == 500; }, kEventDeadlineMs))
      << tree.currentItem()->childCount();
  // Read once, and not again after a while: a copy held up by a busy machine
  // may be read after each hold-up too.
  const int readings = relisted.After(500);
  EXPECT_GE(readings, 1);
  EXPECT_LE(readings, 1 + 2 * holdUps) << holdUps << " hold-ups";
  Folder(folder + "/gr\xFC\xDF");
  ASSERT_TRUE(relisted.Next({base_ + "/" + folder + "/"}));
  EXPECT_EQ(tree.currentItem()->child(0)->text(0), QString::fromUtf8("gr\u00FC\u00DF"));
  EXPECT_EQ(tree.CurrentPath(), base_ + "/" + folder + "/");
}

// A folder that keeps changing is still read, about once a second, and holds
// up the reading of a change in another folder no longer than a quiet one
// would: the change in the other folder is read before the busy one is read
// again.
TEST_F(FolderTreeTest, AFolderThatKeepsChangingHoldsUpNoOther) {
  Folder("busy");
  Folder("quiet");
  FolderTree tree(nullptr);
  Show(tree);
  ASSERT_TRUE(tree.SelectPath(base_ + "/quiet/"));
  QTreeWidgetItem* quiet = tree.currentItem();
  quiet->setExpanded(true);
  ASSERT_TRUE(tree.SelectPath(base_ + "/busy/"));
  tree.currentItem()->setExpanded(true);
  Relistings busyRead(&tree, base_ + "/busy/");
  Relistings quietRead(&tree, base_ + "/quiet/");
  // Another program writes a file into "busy" every 20 ms, until the test ends.
  const std::jthread writer([busy = base_ + "/busy/"](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); ++i) {
      std::ofstream(busy + std::to_string(i)) << "x";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  // Just after "busy" was read, its next reading is furthest off.
  ASSERT_TRUE(busyRead.Next());
  Folder("quiet/made");
  ASSERT_TRUE(quietRead.Next());
  // Read together, "busy" would come first.
  EXPECT_EQ(busyRead.After(0), 0);
  EXPECT_EQ(Below(quiet), QStringList{"made"});
  // And while it never settles, "busy" is read again all the same.
  EXPECT_TRUE(busyRead.Next());
}

// Only the open folders in sight are watched; one that comes into sight again
// is read then, and shows what changed while it was out of sight.
TEST_F(FolderTreeTest, AFolderOutOfSightIsReadWhenItComesIntoSight) {
  Folder("a/b");
  FolderTree tree(nullptr);
  Show(tree);
  ASSERT_TRUE(tree.SelectPath(base_ + "/a/b/"));
  QTreeWidgetItem* a = tree.currentItem()->parent();
  QTreeWidgetItem* base = a->parent();
  Relistings relisted(&tree, base_);
  Folder("a/b/closed");  // b is not open
  EXPECT_EQ(relisted.After(400), 0);
  base->setExpanded(false);  // a is open, but out of sight
  Folder("a/made");
  EXPECT_EQ(relisted.After(400), 0);
  EXPECT_EQ(Below(a), QStringList{"b"});
  base->setExpanded(true);
  EXPECT_EQ(Below(a), (QStringList{"b", "made"}));
  EXPECT_EQ(Shown(tree.currentItem()), QStringList{"closed"});
}

// A folder made while the tree is up is reached by typing its name, as the
// folders read before it are.
TEST_F(FolderTreeTest, TypingTheNameOfAFolderMadeMeanwhileReachesIt) {
  Folder("Archiv");
  Folder("Zahlungen");
  FolderTree tree(nullptr);
  Show(tree);
  ASSERT_TRUE(tree.SelectPath(base_ + "/Archiv/"));
  Relistings relisted(&tree, base_);
  Folder("Zielordner/2024");
  ASSERT_TRUE(relisted.Next());
  TypeInto(tree, "Ziel");
  EXPECT_EQ(tree.CurrentPath(), base_ + "/Zielordner/");
}

}  // namespace
