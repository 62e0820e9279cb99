// Where each entry name is restored to, and which names are refused.
#include "restore_target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "archive_test_support.h"
#include "entry_name_encoding.h"

namespace {

struct MappingCase {
  std::string entry;  // as stored, made on DOS unless madeBy says otherwise
  bool keepPaths;
  std::string path;  // relative to the target folder; "" = refused
  std::string shown;  // with keepPaths the full path is shown (prefix "@/" for the folder)
  std::uint32_t madeBy = MadeOnDos;
};

class RestoreTargetTest : public ::testing::Test {
 protected:
  TempFolder root;
};

// A name of `bytes` bytes in parts of 255 bytes, the longest part restored;
// the last part shorter where the length asks it.
std::string NameOfLength(std::size_t bytes) {
  std::string name;
  for (char letter = 'a'; name.size() < bytes; ++letter) {
    if (!name.empty()) name += '/';
    name += std::string(std::min<std::size_t>(255, bytes - name.size()), letter);
  }
  return name;
}

TEST_F(RestoreTargetTest, MapsNamesUnderTheFolderOrRefusesThem) {
  const std::string folder = root / "target";
  const std::string longest = NameOfLength(4095);
  ASSERT_EQ(longest.size(), 4095u);
  const std::string longestPart(255, 'p');
  const std::vector<MappingCase> cases = {
      {"/home/lender/Data/smith.vnx", true, "home/lender/Data/smith.vnx", "@/home/lender/Data/smith.vnx"},
      {"/home/lender/Data/smith.vnx", false, "smith.vnx", "smith.vnx"},
      {"C:\\Loans\\Data\\a.vnx", true, "Loans/Data/a.vnx", "@/Loans/Data/a.vnx"},
      {"d:/Work/b.txt", true, "Work/b.txt", "@/Work/b.txt"},
      {"C:\\Loans\\Data\\a.vnx", false, "a.vnx", "a.vnx"},
      {"relative/./x.vnx", true, "relative/x.vnx", "@/relative/x.vnx"},
      {"//server//share/y.vnx", true, "server/share/y.vnx", "@/server/share/y.vnx"},
      {"Data/", true, "Data", "@/Data"},
      // The longest name and name part restored, in either mode.
      {longest, true, longest, "@/" + longest},
      {longest, false, longest.substr(longest.rfind('/') + 1), longest.substr(longest.rfind('/') + 1)},
      {"dir/" + longestPart, true, "dir/" + longestPart, "@/dir/" + longestPart},
      {"dir/" + longestPart, false, longestPart, longestPart},
      // Refused, whatever the mode.
      {"", true, "", ""},
      {"/", true, "", ""},
      {"C:", true, "", ""},
      {"../outside.vnx", true, "", ""},
      {"a/../../outside.vnx", true, "", ""},
      {"Loans\\..\\..\\outside.vnx", true, "", ""},
      {"../../outside.vnx", false, "", ""},
      {"a/..", false, "", ""},
      {"bad\x01name.vnx", true, "", ""},
      {"tab\tname.vnx", false, "", ""},
      {"del\x7Fname.vnx", true, "", ""},
      {"dir/" + std::string(256, 'n'), true, "", ""},
      {"dir/" + std::string(256, 'n'), false, "", ""},
      {std::string(2100, 'a') + "/" + std::string(2100, 'b'), true, "", ""},
      // A byte more than the longest, though every part is within its limit.
      {"/" + longest, true, "", ""},
      {"/" + longest, false, "", ""},
      // Made on Unix, a backslash is a character of the name.
      {"/home/lender/Data/back\\slash.vnx", true, "home/lender/Data/back\\slash.vnx",
       "@/home/lender/Data/back\\slash.vnx", MadeOnUnix},
      {"/home/lender/Data/back\\slash.vnx", false, "back\\slash.vnx", "back\\slash.vnx", MadeOnUnix},
      {"..\\..\\name.vnx", false, "..\\..\\name.vnx", "..\\..\\name.vnx", MadeOnUnix},
      {"Loans\\..\\..\\outside.vnx", false, "Loans\\..\\..\\outside.vnx", "Loans\\..\\..\\outside.vnx",
       MadeOnUnix},
      // Made on DOS or on Windows, whichever number the tool gives its system, a
      // backslash separates folders: code page 437 on DOS, Windows-1252 elsewhere.
      {"Daten\\K\x84ufer.vnx", true, "Daten/K\u00e4ufer.vnx", "@/Daten/K\u00e4ufer.vnx", MadeOnDos},
      {"Daten\\K\x84ufer.vnx", false, "K\u00e4ufer.vnx", "K\u00e4ufer.vnx", MadeOnDos},
      {"Daten\\K\xe4ufer.vnx", true, "Daten/K\u00e4ufer.vnx", "@/Daten/K\u00e4ufer.vnx", MadeOnWindowsNtfs},
      {"Daten\\K\xe4ufer.vnx", false, "K\u00e4ufer.vnx", "K\u00e4ufer.vnx", MadeOnWindowsNtfs},
      {"Daten\\K\xe4ufer.vnx", true, "Daten/K\u00e4ufer.vnx", "@/Daten/K\u00e4ufer.vnx", MadeOnNtfs},
      {"Daten\\K\xe4ufer.vnx", false, "K\u00e4ufer.vnx", "K\u00e4ufer.vnx", MadeOnNtfs},
      {"Daten\\K\xe4ufer.vnx", true, "Daten/K\u00e4ufer.vnx", "@/Daten/K\u00e4ufer.vnx", MadeOnVfat},
      {"Daten\\K\xe4ufer.vnx", false, "K\u00e4ufer.vnx", "K\u00e4ufer.vnx", MadeOnVfat},
      {"Daten\\..\\..\\outside.vnx", false, "", "", MadeOnVfat},
      {"Daten\\..\\..\\outside.vnx", true, "", "", MadeOnWindowsNtfs},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE("entry \"" + c.entry.substr(0, 60) + "\" keepPaths " + std::to_string(c.keepPaths));
    const RestoreTarget target = MapRestoreTarget(DecodeEntryName(c.entry, 0, c.madeBy), folder, c.keepPaths);
    if (c.path.empty()) {
      EXPECT_TRUE(target.refused);
      EXPECT_FALSE(target.reason.empty());
      EXPECT_TRUE(target.path.empty());
      continue;
    }
    ASSERT_FALSE(target.refused) << target.reason;
    EXPECT_EQ(target.path, folder + "/" + c.path);
    std::string shown = c.shown;
    if (shown.starts_with("@")) shown = folder + shown.substr(1);
    EXPECT_EQ(target.shown, shown);
  }
}

// A folder entry carries no data: a chosen folder passes it over, without an error.
TEST_F(RestoreTargetTest, AChosenFolderPassesFolderEntriesOver) {
  for (const std::string entry : {"Data\\", "Daten/Unterordner/", "/home/lender/Data/"}) {
    SCOPED_TRACE(entry);
    const RestoreTarget target = MapRestoreTarget(DecodeEntryName(entry, 0, MadeOnDos), root / "target", false);
    EXPECT_FALSE(target.refused) << target.reason;
    EXPECT_TRUE(target.passedOver);
    EXPECT_TRUE(target.directory);
    EXPECT_TRUE(target.path.empty());
  }
  EXPECT_FALSE(MapRestoreTarget("Daten/Unterordner/", root / "target", true).passedOver);
}

// However a name is written it keeps its file's key; a folder entry's key is
// never that of the file of its name, nor is one drive's that of another's.
TEST(RestoredFileKeyTest, TellsAFolderFromTheFileOfItsName) {
  EXPECT_EQ(RestoredFileKey("/data/b.vnx"), "/data/b.vnx");
  EXPECT_EQ(RestoredFileKey("C:/data//./b.vnx"), "C:/data/b.vnx");
  EXPECT_EQ(RestoredFileKey("D:/data/b.vnx"), "D:/data/b.vnx");
  EXPECT_EQ(RestoredFileKey("C:data/b.vnx"), "C:data/b.vnx");
  EXPECT_EQ(RestoredFileKey("/data/b.vnx/"), "/data/b.vnx/");
  EXPECT_EQ(RestoredFileKey("C:/data/./b.vnx//"), "C:/data/b.vnx/");
  EXPECT_EQ(RestoredFileKey("data/b.vnx/"), "data/b.vnx/");
  EXPECT_EQ(RestoredFileKey("../b.vnx"), "");
}

TEST_F(RestoreTargetTest, RefusedNamesAreShownWithoutControlCharacters) {
  const RestoreTarget target = MapRestoreTarget(DecodeEntryName("C:\\a\x01\x1b[2J.vnx", 0, MadeOnDos), root.path(), true);
  EXPECT_TRUE(target.refused);
  EXPECT_EQ(target.shown, "C:/a??[2J.vnx");
}

TEST_F(RestoreTargetTest, ALinkOutOfTheFolderIsNotFollowed) {
  const std::string folder = root / "target";
  fs::create_directories(root / "outside");
  fs::create_directories(folder + "/inner");
  fs::create_directory_symlink(root / "outside", folder + "/escape");
  fs::create_directory_symlink(folder + "/inner", folder + "/alias");

  EXPECT_TRUE(MapRestoreTarget("/escape/keep.txt", folder, true).refused);
  EXPECT_TRUE(MapRestoreTarget("/escape/deeper/keep.txt", folder, true).refused);
  EXPECT_TRUE(MapRestoreTarget("/escape/", folder, true).refused);
  // A link that stays inside the folder is harmless.
  const RestoreTarget inside = MapRestoreTarget("/alias/a.vnx", folder, true);
  EXPECT_FALSE(inside.refused) << inside.reason;
  EXPECT_EQ(inside.path, folder + "/alias/a.vnx");
  // Only the last part counts in a chosen folder, so no link is on the way.
  EXPECT_FALSE(MapRestoreTarget("/escape/keep.txt", folder, false).refused);
  // A folder whose name only begins with the target's is outside it too.
  fs::create_directories(folder + "ab");
  fs::create_directory_symlink(folder + "ab", folder + "/sibling");
  EXPECT_TRUE(MapRestoreTarget("/sibling/keep.txt", folder, true).refused);
  EXPECT_TRUE(MapRestoreTarget("/sibling/", folder, true).refused);
}

// A path lies in a folder by whole parts, never by a common beginning of text.
TEST_F(RestoreTargetTest, LiesInComparesWholeParts) {
  const struct {
    const char* path;
    const char* folder;
    bool in;
  } cases[] = {
      {"/data/a", "/data/a", true},
      {"/data/a/x.vnx", "/data/a", true},
      {"/data/a/x.vnx", "/data/a/", true},
      {"/data/a/b/../x.vnx", "/data/a", true},
      {"/data/ab", "/data/a", false},
      {"/data/ab/x.vnx", "/data/a", false},
      {"/data/a.vnx", "/data/a", false},
      {"/data", "/data/a", false},
      {"/data/a/../ab/x.vnx", "/data/a", false},
      {"/data/a", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LiesIn(c.path, c.folder), c.in) << c.path << " in " << c.folder;
}

TEST_F(RestoreTargetTest, TheRootAsFolderPlacesOriginalPathsWhereTheyWere) {
  const RestoreTarget target = MapRestoreTarget("/home/lender/Data/smith.vnx", "/", true);
  ASSERT_FALSE(target.refused);
  EXPECT_EQ(target.path, "/home/lender/Data/smith.vnx");
  EXPECT_EQ(target.shown, "/home/lender/Data/smith.vnx");
}

}  // namespace
