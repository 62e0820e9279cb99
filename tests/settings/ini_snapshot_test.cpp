// One look at an INI file: a snapshot keeps what it read while the program
// itself writes the file, and what it records of the file is the content on
// disk, whether it came from a read or from the program's own last write.
#include "ini_snapshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "file_bytes.h"
#include "ini_file.h"

namespace fs = std::filesystem;

namespace {

class IniSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ini_snapshot_test.XXXXXX";
    dir_ = ::mkdtemp(pattern);
    file_ = (dir_ / "loan.vnx").string();
    std::ofstream(file_, std::ios::binary) << kFirst;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static constexpr const char* kFirst = "[input]\r\nname=First\r\nprin=100\r\n[grid]\r\n0=a\r\n";
  fs::path dir_;
  std::string file_;
};

TEST_F(IniSnapshotTest, KeepsWhatItReadWhileTheProgramWritesTheFile) {
  const IniSnapshot before(file_);
  ASSERT_EQ(before.Text("input", "name"), "First");
  ASSERT_EQ(WritePref("input", "name", "Second", file_), 1);
  ASSERT_EQ(WritePref("grid", "DeleteSection", "", file_), 1);
  ASSERT_EQ(WritePrefKeys("input", {{"prin", "200"}, {"lnrt", "7"}}, file_), 1);

  EXPECT_EQ(before.Text("input", "name"), "First");
  EXPECT_EQ(before.Text("input", "prin"), "100");
  EXPECT_EQ(before.Text("input", "lnrt"), "");
  EXPECT_EQ(before.Section("grid"), (IniKeys{{"0", "a"}}));
  EXPECT_EQ(before.Content(), ContentOf(kFirst));

  const IniSnapshot after(file_);
  EXPECT_EQ(after.Text("input", "name"), "Second");
  EXPECT_EQ(after.Text("input", "prin"), "200");
  EXPECT_EQ(after.Section("grid"), IniKeys{});
}

// Each step leaves the file as the program last wrote or read it, so the
// snapshot after it may come from memory rather than from a new read; its
// content must still be the bytes on disk.
TEST_F(IniSnapshotTest, RecordsTheContentOfTheBytesOnDisk) {
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"as written by another program", [] {}},
      {"after a key is set", [this] { ASSERT_EQ(WritePref("input", "name", "Second", file_), 1); }},
      {"after a key is added", [this] { ASSERT_EQ(WritePref("input", "term", "360", file_), 1); }},
      {"after a key is removed", [this] { ASSERT_EQ(WritePref("input", "prin", "DeleteKey", file_), 1); }},
      {"after several keys in one write",
       [this] { ASSERT_EQ(WritePrefKeys("grid", {{"0", "b"}, {"1", "c"}}, file_), 1); }},
      {"after a write that changes nothing", [this] { ASSERT_EQ(WritePref("none", "x", "DeleteKey", file_), 1); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.change();
    const IniSnapshot snapshot(file_);
    EXPECT_TRUE(snapshot.Content().known);
    EXPECT_EQ(snapshot.Content(), ContentOf(Slurp(file_)));
  }
  fs::remove(file_);
  EXPECT_FALSE(IniSnapshot(file_).Content().known);
}

}  // namespace
