// A folder's file list following its folder: files made and removed show, what
// stays keeps its check mark, selection and place, a burst is read once, and
// only the folder shown is followed.
#include <QAbstractItemView>
#include <QListWidgetItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "event_deadline.h"
#include "file_name_items.h"
#include "folder_file_list.h"
#include "qt_test_env.h"
#include "followed_folders.h"

namespace {

// The ".vnx" files of a folder, by name.
std::vector<std::string> DataFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".vnx") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FolderFileListTest : public QtTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    list_.resize(200, 120);
    list_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list_));
  }
  static void File(const std::string& path) { std::ofstream(path) << "x"; }
  // What the list shows, a checked item marked so.
  QStringList Shown() const {
    QStringList shown;
    for (int row = 0; row < list_.count(); ++row)
      shown << (list_.item(row)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + list_.item(row)->text();
    return shown;
  }

  // The toolkit does not remove a folder whose name is not UTF-8.
  void TearDown() override { std::filesystem::remove_all(dir_.path().toStdString()); }

  QTemporaryDir dir_;
  const std::string folder_ = dir_.path().toStdString() + "/Dat\xE9n";  // not UTF-8
  FolderFileList list_{nullptr, DataFiles, [](QListWidgetItem* item) { item->setCheckState(Qt::Checked); }};
};

TEST_F(FolderFileListTest, FollowsItsFolderAndKeepsWhatStays) {
  File(folder_ + "/a.vnx");
  File(folder_ + "/c.vnx");
  list_.ShowFolder(folder_);
  list_.item(1)->setCheckState(Qt::Unchecked);
  list_.setCurrentRow(1);
  Relistings relisted(&list_);
  EXPECT_EQ(relisted.After(500), 0);  // nothing changes, nothing is read

  File(folder_ + "/b.vnx");
  std::filesystem::remove(folder_ + "/a.vnx");
  File(folder_ + "/notes.txt");
  ASSERT_TRUE(relisted.Next());
  EXPECT_EQ(Shown(), (QStringList{"[x] b.vnx", "[ ] c.vnx"}));
  ASSERT_NE(list_.currentItem(), nullptr);
  EXPECT_EQ(list_.currentItem()->text(), "c.vnx");
  EXPECT_TRUE(list_.currentItem()->isSelected());

  // A copy of many files is read once; the row at the top stays there.
  std::vector<std::string> copied;
  for (int i = 0; i < 500; ++i) copied.push_back(folder_ + "/loan" + std::to_string(1000 + i) + ".vnx");
  CopyMeanwhile copy(copied);
  const int holdUps = copy.Finish();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list_.count() == 502; }, kEventDeadlineMs)) << list_.count();
  // Read once, and not again after a while: a copy held up by a busy machine
  // may be read after each hold-up too.
  const int readings = relisted.After(500);
  EXPECT_GE(readings, 1);
  EXPECT_LE(readings, 1 + 2 * holdUps) << holdUps << " hold-ups";
  list_.scrollToItem(list_.item(250), QAbstractItemView::PositionAtTop);
  const QString top = list_.itemAt(0, 0)->text();
  File(folder_ + "/0.vnx");
  std::filesystem::remove(folder_ + "/loan1400.vnx");
  ASSERT_TRUE(relisted.Next());
  EXPECT_EQ(list_.item(0)->text(), "0.vnx");
  ASSERT_NE(list_.itemAt(0, 0), nullptr);
  EXPECT_EQ(list_.itemAt(0, 0)->text(), top);
  ASSERT_NE(list_.currentItem(), nullptr);
  EXPECT_EQ(list_.currentItem()->text(), "c.vnx");
}

// The folder itself moved away and back, or removed and made again: the list
// follows it each time, and goes on following it after, whether its name is
// UTF-8 or not.
TEST_F(FolderFileListTest, FollowsItsFolderMovedAwayOrRemovedAndMadeAgain) {
  for (const std::string& folder : {folder_, dir_.path().toStdString() + "/Kunden"}) {
    SCOPED_TRACE(FileNameText(folder).toStdString());
    std::filesystem::create_directories(folder);
    File(folder + "/a.vnx");
    File(folder + "/b.vnx");
    list_.ShowFolder(folder);
    Relistings relisted(&list_);
    list_.item(1)->setCheckState(Qt::Unchecked);

    std::filesystem::rename(folder, folder + ".moved");
    ASSERT_TRUE(relisted.Next());
    EXPECT_EQ(Shown(), QStringList{});
    std::filesystem::rename(folder + ".moved", folder);
    ASSERT_TRUE(relisted.Next());
    EXPECT_EQ(Shown(), (QStringList{"[x] a.vnx", "[x] b.vnx"}));
    // Moved away and back before the list has seen either: no name changed
    // there, and it is still followed.
    std::filesystem::rename(folder, folder + ".moved");
    std::filesystem::rename(folder + ".moved", folder);
    File(folder + "/c.vnx");
    ASSERT_TRUE(relisted.Next());
    EXPECT_EQ(Shown(), (QStringList{"[x] a.vnx", "[x] b.vnx", "[x] c.vnx"}));
    std::filesystem::remove(folder + "/c.vnx");
    ASSERT_TRUE(relisted.Next());

    std::filesystem::remove_all(folder);
    ASSERT_TRUE(relisted.Next());
    EXPECT_EQ(Shown(), QStringList{});
    std::filesystem::create_directories(folder);
    for (const char* name : {"1.vnx", "2.vnx", "3.vnx", "4.vnx"}) File(folder + "/" + name);
    ASSERT_TRUE(relisted.Next());
    EXPECT_EQ(Shown(), (QStringList{"[x] 1.vnx", "[x] 2.vnx", "[x] 3.vnx", "[x] 4.vnx"}));
    // Watched again: a file made there later shows as well.
    std::filesystem::remove(folder + "/2.vnx");
    ASSERT_TRUE(relisted.Next());
    EXPECT_EQ(Shown(), (QStringList{"[x] 1.vnx", "[x] 3.vnx", "[x] 4.vnx"}));
    EXPECT_EQ(relisted.After(300), 0);
  }
}

TEST_F(FolderFileListTest, FollowsOnlyTheFolderItShows) {
  const std::string other = dir_.path().toStdString() + "/other";
  std::filesystem::create_directories(other);
  File(other + "/x.vnx");
  list_.ShowFolder(folder_);
  list_.ShowFolder(other);
  EXPECT_EQ(Shown(), QStringList{"[x] x.vnx"});
  Relistings relisted(&list_);
  File(folder_ + "/a.vnx");
  EXPECT_EQ(relisted.After(400), 0);
  list_.ShowFolder("");
  EXPECT_EQ(list_.count(), 0);
  File(other + "/y.vnx");
  EXPECT_EQ(relisted.After(400), 0);
  EXPECT_EQ(list_.count(), 0);
}

}  // namespace
