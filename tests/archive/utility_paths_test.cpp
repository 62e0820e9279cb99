// The paths the utility takes from the INI file.
#include "utility_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_test_support.h"
#include "ini_file.h"

namespace {

TEST(UtilityPathsTest, WindowsPathsAreRecognised) {
  for (const char* windows : {"C:\\Vantorel10\\Data", "d:/backups/x.zip", "  E:\\x.zip", "\\\\server\\share\\x.zip",
                              "Data\\VNX10Bkup.zip", "c:"}) {
    EXPECT_TRUE(IsWindowsFormPath(windows)) << windows;
  }
  for (const char* here : {"/home/lender/Data", "/home/lender/C:/odd", "VNX10Bkup.zip", "", "  "}) {
    EXPECT_FALSE(IsWindowsFormPath(here)) << here;
  }
}

TEST(UtilityPathsTest, WindowsPathsInTheIniFileCountAsUnset) {
  TempFolder folder;
  const std::string ini = folder / "Deviru.daz";
  WriteBytes(ini,
             "[System]\r\nBakPath=C:\\Radiro10\\Data\\VNX10Bkup.zip\r\nLstBkup=  /home/lender/old.zip  \r\n"
             "[Prefs]\r\nddir=\\\\server\\loans\r\n");
  EXPECT_EQ(ReadPathPref(settings::BackupFolder, ini), "");
  EXPECT_EQ(ReadPathPref(settings::LastBackup, ini), "/home/lender/old.zip");
  EXPECT_EQ(ReadPathPref(settings::DataFolder, ini), "");
  EXPECT_EQ(ReadPathPref({"Prefs", "missing", SettingForm::Path}, ini), "");
}

TEST(UtilityPathsTest, DataFolderComesFromThePreferenceOrTheProgramFolder) {
  TempFolder program;
  const std::string ini = program / "Data/Deviru.daz";
  WriteBytes(ini, "[Prefs]\r\nddir=\r\n");
  EXPECT_EQ(DataFolderFor(program.path(), ini), program / "Data");

  ASSERT_NE(WritePref("Prefs", "ddir", "/home/lender/loans/", ini), 0);
  EXPECT_EQ(DataFolderFor(program.path(), ini), "/home/lender/loans");

  ASSERT_NE(WritePref("Prefs", "ddir", "C:\\Radiro10\\Data", ini), 0);
  EXPECT_EQ(DataFolderFor(program.path(), ini), program / "Data");

  TempFolder bare;
  EXPECT_EQ(DataFolderFor(bare.path(), bare / "Data/Deviru.daz"), bare.path());
}

// The main program stores a data folder named in Windows-1252 as its
// characters: the utility finds the folder by them, whichever bytes its name
// has on this disk.
TEST(UtilityPathsTest, ADataFolderStoredAsItsCharactersIsFoundOnDisk) {
  TempFolder program;
  const std::string ini = program / "Data/Deviru.daz";
  for (const char* name : {"caf\xE9", "caf\u00E9"}) {
    const std::string data = program / name;
    std::filesystem::create_directories(data);
    WriteBytes(ini, "[Prefs]\r\nddir=" + (program / "caf\xE9") + "\r\n");
    EXPECT_EQ(DataFolderFor(program.path(), ini), data) << name;
    std::filesystem::remove_all(data);
  }
}

}  // namespace
