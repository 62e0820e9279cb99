// The folder tree: what it lists of a folder and in which order, the paths it
// reports by their bytes, and a folder read again when it is opened anew.
#include <QTemporaryDir>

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
            (QStringList{"A", "a10", "a9", "b", QString::fromUtf8("caf\u00E9"), "d.vnx",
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
            (QStringList{"A", "a10", "a9", "b", QString::fromUtf8("caf\u00E9"), "d.vnx"}));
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

}  // namespace
