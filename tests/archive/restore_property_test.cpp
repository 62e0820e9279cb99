// A property of every restore run: each file it writes lies inside the target
// folder it names, whatever names the archive holds; into a chosen folder each
// file goes straight in. Archives are drawn at random (a fixed seed) from
// names that go where they should and names made to go elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "archive_test_support.h"
#include "restore_run.h"
#include "yes_archive_ui.h"

namespace {

std::string RandomName(std::mt19937& random, const std::string& root) {
  static const std::vector<std::string> parts = {
      "Data", "loan.vnx", "a", "..", ".", "", "C:", "d:", "back\\slash.vnx", "..\\..", "sub\\", "link",
      "caf\xE9.vnx", "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", "new\nline.vnx", std::string(300, 'n'), "x y.vnx"};
  std::string name = random() % 3 == 0 ? "/" : random() % 4 == 0 ? root + "/" : "";
  const int count = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < count; ++i) {
    name += parts[random() % parts.size()];
    if (i + 1 < count) name += random() % 3 == 0 ? "\\" : "/";
  }
  if (random() % 6 == 0) name += random() % 2 == 0 ? "/" : "\\";  // a folder entry
  return name;
}

TEST(RestorePropertyTest, EveryFileWrittenLiesInsideTheTargetFolderTheRunNames) {
  UseSlashDates();
  std::mt19937 random(20261214);
  for (int run = 0; run < 100; ++run) {
    TempFolder root;
    WriteBytes(root / "outside/keep.txt", "keep");
    fs::create_directories(root / "target");
    if (run % 3 == 0) fs::create_directory_symlink(root / "outside", root / "target/link");
    // Each entry stored as made on DOS or on Unix, its name as its data.
    std::vector<ZipEntry> entries;
    std::string described;
    const int count = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
      const bool onUnix = random() % 2 == 0;
      const std::string name = RandomName(random, root.path());
      entries.push_back({name, name, onUnix ? MadeOnUnix : MadeOnDos});
      described += "\n  \"" + name + "\"" + (onUnix ? " (Unix)" : " (DOS)");
    }
    const bool chosen = random() % 2 == 0;
    SCOPED_TRACE("run " + std::to_string(run) + (chosen ? ", chosen folder" : ", original paths") + described);
    WriteZip(root / "random.zip", entries);

    YesArchiveUi ui(root / "target");
    const RestoreOutcome outcome = RestoreFiles(root / "random.zip", {!chosen, root / "target", {root / "target"}}, ui);
    ASSERT_EQ(outcome.folder, root / "target");
    EXPECT_NE(outcome.log.find("Target folder: " + outcome.folder), std::string::npos) << outcome.log;
    EXPECT_NE(outcome.log.find("Number Of Files Restored:  " + std::to_string(outcome.result)), std::string::npos);

    EXPECT_EQ(ReadBytes(root / "outside/keep.txt"), "keep");
    EXPECT_EQ(FilesBelow(root / "outside"), std::vector<std::string>{"keep.txt"});
    for (const std::string& file : FilesBelow(root.path())) {
      if (file == "random.zip" || file == "outside/keep.txt" || file == "target/link") continue;
      // Found without following links: a path inside the folder by its own parts.
      const fs::path inside = fs::path(root / file).lexically_relative(outcome.folder);
      EXPECT_FALSE(inside.empty() || *inside.begin() == "..") << file;
      if (chosen) {
        EXPECT_EQ(std::distance(inside.begin(), inside.end()), 1) << file;
      }
    }
  }
}

}  // namespace
