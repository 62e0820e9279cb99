#include "file_queries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/file_queries_test.XXXXXX";
    dir_ = ::mkdtemp(pattern);
    std::ofstream(dir_ / "Deviru.daz") << "[Prefs]\r\n";
    fs::create_directory(dir_ / "Data");
    fs::create_symlink(dir_ / "Data", dir_ / "DataLink");
    savedCwd_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(savedCwd_);
    fs::remove_all(dir_);
  }

  fs::path dir_;
  fs::path savedCwd_;
};

TEST_F(FileQueriesTest, ExistenceOfFilesAndFolders) {
  const struct {
    std::string path;
    int file;
    int folder;
  } cases[] = {
      {(dir_ / "Deviru.daz").string(), 1, 0},
      {(dir_ / "Data").string(), 0, 1},
      {(dir_ / "Data").string() + "/", 0, 1},
      {(dir_ / "DataLink").string(), 0, 1},
      {(dir_ / "Deviru.daz").string() + "/", 0, 0},
      {(dir_ / "missing").string(), 0, 0},
      {"/", 0, 1},
      {"", 0, 0},
      {"   ", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << "'" << c.path << "'";
    EXPECT_EQ(DirectoryExists(c.path), c.folder) << "'" << c.path << "'";
  }
}

TEST_F(FileQueriesTest, CurrentDirHasNoFinalSlash) {
  fs::current_path(dir_ / "Data");
  EXPECT_EQ(GetCurrentDir(), fs::canonical(dir_ / "Data").string());
  fs::current_path("/");
  EXPECT_EQ(GetCurrentDir(), "");  // so that GetCurrentDir() + "/Data" still names /Data
}

TEST_F(FileQueriesTest, CurrentDirIsNotLimitedInLength) {
  fs::path deep = dir_;
  for (int i = 0; i < 12; ++i) deep /= std::string(40, static_cast<char>('a' + i));
  fs::create_directories(deep);
  fs::current_path(deep);
  EXPECT_EQ(GetCurrentDir(), fs::canonical(deep).string());
}

TEST(ArrayRows, HighestRowIndex) {
  const struct {
    std::size_t elements;
    std::int32_t columns;
    std::int32_t expected;
  } cases[] = {
      {50, 9, 4},   // 10 x 5
      {10, 9, 0},   // one row
      {0, 9, 0},    // -1 div 10 truncates toward zero
      {0, 0, -1},
      {7, 0, 6},
      {7, -3, 6},
      {19, 9, 1},   // an incomplete last row does not count
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArrayRows(std::vector<std::string>(c.elements), c.columns), c.expected)
        << c.elements << " elements, " << c.columns << " columns";
}

}  // namespace
