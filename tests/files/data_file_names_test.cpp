#include "data_file_names.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

class DataFileNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/data_file_names_test.XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Files(std::initializer_list<const char*> names) {
    for (const char* name : names) std::ofstream(dir_ / name) << "x";
  }

  fs::path dir_;
};

TEST_F(DataFileNamesTest, TheVnxFilesInAnyLetterCase) {
  Files({"smith.vnx", "Adams.VNX", "jones.Vnx", "notes.txt", "vnx", ".vnx", "b.vnx.bak"});
  fs::create_directories(dir_ / "folder.vnx");
  for (const DataFileKinds kinds : {DataFileKinds::RegularFiles, DataFileKinds::AllButFolders}) {
    EXPECT_EQ(DataFilesIn(dir_, kinds, DataFileOrder::LowerCaseNames), (Names{"Adams.VNX", "jones.Vnx", "smith.vnx"}));
    EXPECT_TRUE(DataFilesIn(dir_ / "missing", kinds, DataFileOrder::LowerCaseNames).empty());
  }
}

// The characters between the upper- and the lower-case letters sort before
// the letters in lower case and after them in upper case.
TEST_F(DataFileNamesTest, EachOrderComparesTheNamesInItsCase) {
  Files({"Zeta.vnx", "_notes.vnx", "alpha.VNX", "[x].vnx"});
  const struct {
    DataFileOrder order;
    Names names;
  } cases[] = {
      {DataFileOrder::LowerCaseNames, {"[x].vnx", "_notes.vnx", "alpha.VNX", "Zeta.vnx"}},
      {DataFileOrder::UpperCaseNames, {"alpha.VNX", "Zeta.vnx", "[x].vnx", "_notes.vnx"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DataFilesIn(dir_, DataFileKinds::RegularFiles, c.order), c.names) << static_cast<int>(c.order);
}

TEST_F(DataFileNamesTest, RegularFilesOrEveryEntryButAFolder) {
  Files({"a.vnx"});
  fs::create_symlink(dir_ / "a.vnx", dir_ / "link.vnx");
  fs::create_symlink(dir_ / "nowhere", dir_ / "gone.vnx");
  ASSERT_EQ(::mkfifo((dir_ / "pipe.vnx").c_str(), 0600), 0);
  fs::create_directories(dir_ / "folder.vnx");
  fs::create_directory_symlink(dir_ / "folder.vnx", dir_ / "folder link.vnx");
  const struct {
    DataFileKinds kinds;
    Names names;
  } cases[] = {
      {DataFileKinds::RegularFiles, {"a.vnx", "link.vnx"}},
      {DataFileKinds::AllButFolders, {"a.vnx", "gone.vnx", "link.vnx", "pipe.vnx"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DataFilesIn(dir_, c.kinds, DataFileOrder::LowerCaseNames), c.names) << static_cast<int>(c.kinds);
}

}  // namespace
