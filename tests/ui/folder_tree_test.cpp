// The folder tree: what it lists of a folder and in which order, the paths it
// reports by their bytes, and a folder read again when it is opened anew.
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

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

  // Types the text into the tree as a keyboard does, letter by letter.
  static void Type(QWidget& widget, const QString& text) {
    for (const QChar letter : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(&widget, &press);
    }
  }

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
  Type(tree, QString::fromUtf8("\u017b\u00f3\u0142"));
  EXPECT_EQ(tree.currentItem(), homeItem);
  QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a new search
  Type(tree, "Dok");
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

}  // namespace
