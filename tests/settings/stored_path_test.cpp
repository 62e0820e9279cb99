// Paths kept in our 8-bit files: written so, read back, the same path, found on
// disk, whatever characters they hold.
#include "stored_path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "file_bytes.h"
#include "file_queries.h"
#include "ini_file.h"

namespace fs = std::filesystem;

namespace {

class StoredPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(testing::TempDir()) / ("stored-path-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    base_ = root_.string();
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  std::string base_;
};

// Folder names a user meets: a home folder in Polish and Japanese, in
// Cyrillic, one whose UTF-8 holds a byte Windows-1252 leaves unassigned
// (\u010D is C4 8D), a name copied from the Windows version (its Windows-1252
// bytes), the same name in UTF-8, and plain ASCII.
const char* const kNames[] = {"\u0142ukasz-\u65E5\u672C",
                              "\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
                              "\u010Desk\u00E9",
                              "caf\xE9",
                              "caf\u00E9",
                              "lender"};

TEST(StoredPathBytes, KeepsWindows1252CharactersAsSuchAndEveryOtherPathAsItsBytes) {
  struct Case {
    const char* what;
    std::string path;
    std::string stored;
  };
  const Case cases[] = {
      {"plain", "/home/lender/Data", "/home/lender/Data"},
      {"UTF-8 that Windows-1252 holds", "/home/caf\u00E9 \u20AC/Data", "/home/caf\xE9 \x80/Data"},
      {"Windows-1252 bytes", "/home/caf\xE9/Data", "/home/caf\xE9/Data"},
      {"Polish and Japanese", "/home/\u0142ukasz-\u65E5\u672C/Data", "/home/\u0142ukasz-\u65E5\u672C/Data"},
      {"one character outside", "/home/\u00E9t\u00E9-\u0142/Data", "/home/\u00E9t\u00E9-\u0142/Data"},
      {"UTF-8 and Windows-1252 bytes mixed", "/home/\u0142ukasz/caf\xE9", "/home/\u0142ukasz/caf\xE9"},
      {"an unassigned byte", "/home/a\x81", "/home/a\x81"},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredPathBytes(c.path), c.stored) << c.what;
}

// Written, read back as the next start reads it, the same path and found: in
// the preferences file's two forms of write, under a home folder of each name.
TEST_F(StoredPathTest, EveryPathComesBackTheSameAndIsFound) {
  const std::string ini = base_ + "/Deviru.daz";
  for (const char* name : kNames) {
    const std::string home = base_ + "/" + name;
    const std::string folder = home + "/Data";
    const std::string file = folder + "/VNX10Bkup.zip";
    fs::create_directories(folder);
    std::ofstream(file) << "x";
    std::ofstream(ini, std::ios::trunc) << "[Prefs]\r\n[System]\r\n";

    ASSERT_NE(WritePrefPath("System", "LstBkup", file, ini), 0) << name;
    ASSERT_NE(WritePrefKeys("Prefs", {{"dname", "Caf\u00E9"}, {"ddir", folder, true}}, ini), 0) << name;
    EXPECT_EQ(Slurp(ini).find('?'), std::string::npos) << name;
    EXPECT_EQ(ReadPref("Prefs", "dname", ini), "Caf\u00E9") << name;  // text keeps its Windows-1252 form
    EXPECT_EQ(ReadPrefPath("Prefs", "ddir", ini), folder) << name;
    EXPECT_EQ(ReadPrefPath("System", "LstBkup", ini), file) << name;
    EXPECT_EQ(DirectoryExists(ReadPrefPath("Prefs", "ddir", ini)), 1) << name;
    EXPECT_EQ(FileExists(ReadPrefPath("System", "LstBkup", ini)), 1) << name;
    fs::remove_all(home);
  }
}

// A folder deep enough that its path passes the 1,023 characters a text value
// is cut to comes back whole, not as a folder above it.
TEST_F(StoredPathTest, APathLongerThanATextValueComesBackWhole) {
  const std::string ini = base_ + "/Deviru.daz";
  std::string folder = base_;
  while (folder.size() <= 1100) folder += "/" + std::string(100, 'd');
  fs::create_directories(folder);
  std::ofstream(ini, std::ios::trunc) << "[Prefs]\r\n";
  ASSERT_NE(WritePrefKeys("Prefs", {{"ddir", folder, true}}, ini), 0);
  EXPECT_EQ(ReadPrefPath("Prefs", "ddir", ini), folder);
}

// A path that names nothing (yet) comes back as it was written, but for a name
// of Windows-1252 bytes, which comes back as the UTF-8 of its characters: the
// bytes cannot tell the two apart, and a name made from now on is UTF-8.
TEST_F(StoredPathTest, APathThatIsNotThereComesBackAsItsText) {
  for (const char* name : kNames) {
    const std::string path = base_ + "/" + name + "/new/VNX10Bkup.zip";
    const std::string expected = std::string(name) == "caf\xE9" ? base_ + "/caf\u00E9/new/VNX10Bkup.zip" : path;
    EXPECT_EQ(PathFromStoredBytes(StoredPathBytes(path)), expected) << name;
  }
}

// Each folder or file name is found in the form it has on this disk, whichever
// form the bytes were stored in: the Windows version's Windows-1252, or our own
// bytes.
TEST_F(StoredPathTest, FindsEachNameInTheFormItHasOnThisDisk) {
  for (const char* folder : {"caf\xE9/na\u00EFve", "\u0142ukasz/caf\xE9", "\u00C3\u00A9", "a\x81"})
    fs::create_directories(base_ + "/" + folder);
  struct Case {
    const char* what;
    std::string stored;
    std::string path;
  };
  const Case cases[] = {
      {"plain", base_ + "/plain/x.zip", base_ + "/plain/x.zip"},
      {"a Windows-1252 folder", base_ + "/caf\xE9/x.zip", base_ + "/caf\xE9/x.zip"},
      {"UTF-8 below it", base_ + "/caf\xE9/na\xEFve/", base_ + "/caf\xE9/na\u00EFve/"},
      {"neither form there", base_ + "/th\xE9/caf\xE9", base_ + "/th\u00E9/caf\u00E9"},
      {"a path's own UTF-8 and Windows-1252 bytes", base_ + "/\u0142ukasz/caf\xE9/x",
       base_ + "/\u0142ukasz/caf\xE9/x"},
      {"Windows-1252 text that reads as UTF-8", base_ + "/\xC3\xA9/x", base_ + "/\u00C3\u00A9/x"},
      {"an unassigned byte", base_ + "/a\x81/x", base_ + "/a\x81/x"},
      {"outside Windows-1252, not there", base_ + "/\u65E5/x", base_ + "/\u65E5/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathFromStoredBytes(c.stored), c.path) << c.what;
}

}  // namespace
