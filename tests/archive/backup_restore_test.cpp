// Whole backups and restores: what goes into the archive, in which order, and
// what comes back.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "archive_date.h"
#include "archive_reader.h"
#include "archive_test_support.h"
#include "file_size_limit.h"
#include "immutable_folder.h"
#include "message_box_codes.h"
#include "read_only_folder.h"
#include "backup_run.h"
#include "restore_run.h"
#include "test_prerequisites.h"

namespace {

struct SourceFile {
  std::string path;
  std::string bytes;
  DateValue time;
  mode_t mode;
};

std::string LargeBytes() {
  std::string bytes;
  for (int i = 0; bytes.size() < 1500000; ++i) bytes += std::to_string(i * 7919 % 100003) + ",";
  return bytes;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Answers as ScriptedArchiveUi does, and notes the write temporaries below
// the folder while each message is up, when the user may look there.
class TemporaryWatchingUi : public ScriptedArchiveUi {
 public:
  TemporaryWatchingUi(std::vector<int> answers, std::string folder)
      : ScriptedArchiveUi(std::move(answers)), folder_(std::move(folder)) {}
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    for (const std::string& file : FilesBelow(folder_))
      if (IsWriteTemporary(file)) temporariesShown.push_back(file);
    return ScriptedArchiveUi::MessageBox(text, title, flags);
  }
  std::vector<std::string> temporariesShown;

 private:
  std::string folder_;
};

class BackupRestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSlashDates();
    const std::string data = root / "home/Data";
    // Stored times keep seconds in steps of two; restored files are dated to the minute.
    sources = {
        {data + "/jones.vnx", "[version]\r\nver=10\r\njones\r\n", At(2023, 6, 14, 14, 37, 40), 0644},
        {data + "/smith.vnx", std::string(300000, 's') + "end", At(2022, 12, 31, 23, 59, 58), 0600},
        {root / "elsewhere/notes.txt", "notes", At(2024, 1, 31, 8, 0, 0), 0444},
        {root / "elsewhere/empty.txt", "", At(2021, 3, 1, 9, 30, 0), 0644},
        // Larger than what is compressed ahead in memory: streamed in chunks.
        {root / "elsewhere/big.bin", LargeBytes(), At(2020, 5, 6, 7, 8, 10), 0644},
        {data + "/Deviru.daz", "[Prefs]\r\nddir=\r\n", At(2024, 2, 29, 12, 0, 10), 0640},
    };
    for (const SourceFile& s : sources) {
      WriteBytes(s.path, s.bytes);
      fs::permissions(s.path, static_cast<fs::perms>(s.mode));
      ASSERT_TRUE(SetFileDateValue(s.path, s.time));
    }
    queue = BackupQueue(data, {"jones.vnx", "smith.vnx"}, {sources[2].path, sources[3].path, sources[4].path},
                        sources[5].path);
  }

  void ExpectRestoredUnder(const std::string& folder) {
    for (const SourceFile& s : sources) {
      const std::string restored = folder + s.path;
      SCOPED_TRACE(restored);
      EXPECT_EQ(ReadBytes(restored), s.bytes);
      DateParts minute = DateValueSplit(s.time);
      minute.second = 0;
      EXPECT_EQ(GetFileDateValue(restored), DateValueMake(minute));
      EXPECT_EQ(ModeOf(restored), s.mode);
    }
  }

  TempFolder root;
  std::vector<SourceFile> sources;
  std::vector<std::string> queue;
};

TEST_F(BackupRestoreTest, StoresTheQueueInOrderUnderAbsolutePaths) {
  const std::string archive = root / "backups/VNX10Bkup.zip";
  fs::create_directories(root / "backups");
  ScriptedArchiveUi ui;
  ASSERT_EQ(BackupFiles(archive, queue, ui), 6);

  ArchiveReader reader(archive);
  ASSERT_EQ(reader.Count(), 6);
  ArchiveEntryInfo info;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(reader.Entry(i, info));
    EXPECT_EQ(info.name, sources[i].path);
    EXPECT_EQ(info.compressionMethod, 8u);
    EXPECT_EQ(info.uncompressedSize, sources[i].bytes.size());
    const DateParts expected = DateValueSplit(sources[i].time);
    EXPECT_EQ(info.time.hour, expected.hour);
    EXPECT_EQ(info.time.second, expected.second);
    std::string data;
    EXPECT_TRUE(reader.ReadData([&](const char* bytes, std::size_t size) {
      data.append(bytes, size);
      return true;
    }));
    EXPECT_EQ(data, sources[i].bytes);
  }
  EXPECT_FALSE(reader.Entry(6, info));
  // Nothing but the archive is left beside it.
  EXPECT_EQ(FilesBelow(root / "backups"), std::vector<std::string>{"VNX10Bkup.zip"});
}

TEST_F(BackupRestoreTest, RestoresBytesTimesAndModesIntoAnEmptyFolderAndOverChangedFiles) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, queue, backupUi), 6);

  const std::string target = root / "restore";
  ScriptedArchiveUi firstUi;
  RestoreOutcome first = RestoreFiles(archive, {true, target, {target}}, firstUi);
  EXPECT_EQ(first.result, 6);
  EXPECT_EQ(first.entries, 6);
  ExpectRestoredUnder(target);
  EXPECT_NE(first.log.find(target + sources[0].path + " ... restored\r\n"), std::string::npos);
  EXPECT_TRUE(first.log.ends_with("\r\n\u00B7 Number Of Files Restored:  6"));

  // Changed since: every replacement is asked about, and Yes brings the backup back.
  for (const SourceFile& s : sources) {
    fs::permissions(target + s.path, fs::perms::owner_write, fs::perm_options::add);
    WriteBytes(target + s.path, "changed");
  }
  ScriptedArchiveUi secondUi(std::vector<int>(6, mb::IdYes));
  RestoreOutcome second = RestoreFiles(archive, {true, target, {target}}, secondUi);
  EXPECT_EQ(second.result, 6);
  ExpectRestoredUnder(target);
  ASSERT_EQ(secondUi.asked.size(), 6u);
  EXPECT_EQ(secondUi.asked[0].title, "Confirm file overwrite...");
  EXPECT_EQ(secondUi.asked[0].text.substr(0, 11 + target.size() + sources[0].path.size()),
            "The file '" + target + sources[0].path + "'");
  EXPECT_NE(secondUi.asked[0].text.find(
                "Do you want to replace that file with the archived file that was last modified 06/14/2023?"),
            std::string::npos);
}

TEST_F(BackupRestoreTest, NoKeepsTheExistingFile) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path, sources[1].path}, backupUi), 2);
  const std::string target = root / "restore";
  WriteBytes(target + sources[0].path, "mine");

  ScriptedArchiveUi ui({mb::IdNo});
  RestoreOutcome outcome = RestoreFiles(archive, {true, target, {target}}, ui);
  EXPECT_EQ(outcome.result, 1);
  EXPECT_EQ(outcome.skipped, 1);
  EXPECT_EQ(ReadBytes(target + sources[0].path), "mine");
  EXPECT_NE(outcome.log.find("  " + target + sources[0].path + " ... SKIPPED (target file exists)\r\n"),
            std::string::npos);
}

TEST_F(BackupRestoreTest, AChosenFolderTakesEveryFileByNameAndAsksForRepeatedNames) {
  const std::string archive = root / "VNX10Bkup.zip";
  WriteBytes(root / "other/jones.vnx", "second jones");
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path, root / "other/jones.vnx", sources[2].path}, backupUi), 3);

  const std::string chosen = root / "chosen";
  fs::create_directories(chosen);
  // The second jones.vnx finds the file the first just wrote: the question
  // and the log say so, and the one file on disk is counted once.
  const std::string question = "The file '" + chosen + "/jones.vnx' (last modified 06/14/2023) was restored by this "
                               "run from the archive's entry '" + sources[0].path + "'.\r\n\r\nDo you want to "
                               "replace that file with the archived file '" + root / "other/jones.vnx" +
                               "' that was last modified ";
  for (const int answer : {mb::IdYes, mb::IdNo}) {
    SCOPED_TRACE(answer == mb::IdYes ? "replaced" : "kept");
    fs::remove_all(chosen);
    fs::create_directories(chosen);
    ScriptedArchiveUi ui({answer}, chosen);
    RestoreOutcome outcome = RestoreFiles(archive, {false, "/", {}}, ui);
    EXPECT_EQ(ui.folderTitle, "Select path for restored files (Cancel to abort)");
    EXPECT_EQ(ui.folderStart, "/");
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Confirm file overwrite...");
    EXPECT_TRUE(ui.asked[0].text.starts_with(question)) << ui.asked[0].text;
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(FilesBelow(chosen), (std::vector<std::string>{"jones.vnx", "notes.txt"}));
    EXPECT_EQ(ReadBytes(chosen + "/jones.vnx"), answer == mb::IdYes ? "second jones" : sources[0].bytes);
    const std::string second = answer == mb::IdYes
                                   ? "  jones.vnx ... restored (replacing the file restored above from '" +
                                         sources[0].path + "')\r\n"
                                   : "  jones.vnx ... SKIPPED (the file restored above from '" + sources[0].path +
                                         "' is kept)\r\n";
    EXPECT_NE(outcome.log.find("\r\n  jones.vnx ... restored\r\n" + second + "  notes.txt ... restored\r\n"),
              std::string::npos)
        << outcome.log;
    EXPECT_TRUE(outcome.log.ends_with("\r\n\u00B7 Number Of Files Restored:  2")) << outcome.log;
    // Every entry was settled by the user's answer; a No leaves one to restore.
    EXPECT_EQ(outcome.AllRestored(), answer == mb::IdYes);
  }

  ScriptedArchiveUi cancelled;
  EXPECT_EQ(RestoreFiles(archive, {false, "/", {}}, cancelled).result, RunAborted);
  EXPECT_EQ(RestoreFiles("", {true, "/", {}}, cancelled).result, RunAborted);
}

// A backslash is a character of a name on this system: the file comes back by
// that very name, to its original path and into a chosen folder.
TEST_F(BackupRestoreTest, ANameWithABackslashComesBackAsItWas) {
  const std::string file = root / "home/Data/back\\slash.vnx";
  WriteBytes(file, "backslash");
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, {file}, backupUi), 1);

  const std::string target = root / "restore";
  ScriptedArchiveUi originalUi;
  EXPECT_EQ(RestoreFiles(archive, {true, target, {target}}, originalUi).result, 1);
  EXPECT_EQ(FilesBelow(target), std::vector<std::string>{(root / "home/Data/back\\slash.vnx").substr(1)});
  EXPECT_EQ(ReadBytes(target + file), "backslash");

  const std::string chosen = root / "chosen";
  fs::create_directories(chosen);
  ScriptedArchiveUi chosenUi({}, chosen);
  EXPECT_EQ(RestoreFiles(archive, {false, "/", {}}, chosenUi).result, 1);
  EXPECT_EQ(FilesBelow(chosen), std::vector<std::string>{"back\\slash.vnx"});
}

// The run names the folder it writes into; a chosen folder that is not there
// takes nothing and is said so.
TEST_F(BackupRestoreTest, TheRestoreNamesItsTargetFolderAndRefusesOneThatIsNotThere) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path}, backupUi), 1);
  const std::string chosen = root / "chosen";
  fs::create_directories(chosen);
  // Given with a final "/" and a "." part, it is named plainly.
  ScriptedArchiveUi ui({}, chosen + "/./");
  const RestorePlace place{false, "/", {}};
  const RestoreOutcome outcome = RestoreFiles(archive, place, ui);
  EXPECT_EQ(outcome.folder, chosen);
  EXPECT_EQ(TargetFolderLine(outcome, place), "Target folder: " + chosen);
  EXPECT_TRUE(outcome.log.starts_with("\r\n" + std::string(70, '=') + "\r\nRestore results:\r\nTarget folder: " +
                                      chosen + "\r\n  jones.vnx ... restored\r\n"))
      << outcome.log;
  const RestorePlace original{true, root / "restore", {root / "restore"}};
  EXPECT_EQ(TargetFolderLine(RestoreFiles(archive, original, backupUi), original),
            "Target folder: " + root / "restore" + " (each file at its original path below it)");

  for (const std::string& missing : {root / "missing", sources[0].path}) {
    SCOPED_TRACE(missing);
    ScriptedArchiveUi missingUi({mb::IdOk}, missing);
    const RestoreOutcome nothing = RestoreFiles(archive, place, missingUi);
    EXPECT_EQ(nothing.result, 0);
    ASSERT_EQ(missingUi.asked.size(), 1u);
    EXPECT_EQ(missingUi.asked[0].text, "The folder '" + missing + "' does not exist.\r\n\r\nNo files were restored.");
    EXPECT_FALSE(fs::exists(root / "missing"));
  }
}

// A run that restores nothing says so in its log too.
TEST_F(BackupRestoreTest, ARunThatRestoresNothingSaysSo) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path}, backupUi), 1);
  const std::string target = root / "restore";
  WriteBytes(target + sources[0].path, "mine");
  ScriptedArchiveUi ui({mb::IdNo});
  const RestoreOutcome outcome = RestoreFiles(archive, {true, target, {target}}, ui);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_TRUE(outcome.log.ends_with("\r\n\u00B7 Number Of Files Restored:  0")) << outcome.log;
}

// A name the restore would refuse is stored all the same, and named with the
// restore's reason so that the user can rename the file in time.
TEST_F(BackupRestoreTest, NamesARestoreWouldRefuseAreNamedAtTheBackup) {
  const std::vector<std::string> files = {root / "Data/new\nline.vnx", root / "Data/esc\x1b.vnx",
                                          root / "Data/back\\slash.vnx", root / "Data/caf\xE9.vnx",
                                          root / ("Data/" + std::string(256, 'n'))};
  const std::vector<UnrestorableFile> unrestorable = UnrestorableFiles(files);
  ASSERT_EQ(unrestorable.size(), 3u);
  EXPECT_EQ(unrestorable[0].path, root / "Data/new?line.vnx");
  EXPECT_EQ(unrestorable[0].reason, "control character in the name");
  EXPECT_EQ(unrestorable[1].path, root / "Data/esc?.vnx");
  EXPECT_EQ(unrestorable[2].reason, "name too long");
  EXPECT_EQ(UnrestorableWarning({unrestorable[0]}),
            "WARNING: these files were backed up, but their names cannot be restored:\r\n  " + root /
                "Data/new?line.vnx\r\n    (control character in the name)\r\nRename them and back them up again.\r\n");
  EXPECT_EQ(UnrestorableWarning({}), "");

  // The file is in the archive; the restore refuses it as the backup said.
  WriteBytes(files[0], "newline");
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, {files[0]}, backupUi), 1);
  ScriptedArchiveUi restoreUi({mb::IdOk});
  const RestoreOutcome outcome = RestoreFiles(archive, {true, root / "restore", {root / "restore"}}, restoreUi);
  EXPECT_EQ(outcome.refused, 1);
  EXPECT_NE(outcome.log.find("(" + unrestorable[0].reason + ")"), std::string::npos);
}

TEST_F(BackupRestoreTest, AFileThatCannotBeReadFailsTheRunAndKeepsThePreviousArchive) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi firstUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path}, firstUi), 1);
  const std::string before = ReadBytes(archive);

  for (const std::string& unreadable : {root / "home/Data/gone.vnx", root / "home/Data"}) {
    SCOPED_TRACE(unreadable);
    TemporaryWatchingUi ui({mb::IdOk}, root.path());
    EXPECT_EQ(BackupFiles(archive, {sources[1].path, unreadable, sources[2].path}, ui), RunAborted);
    EXPECT_EQ(ui.temporariesShown, std::vector<std::string>{});
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Error during backup...");
    EXPECT_EQ(ui.asked[0].text, "The file:\r\n\t" + unreadable +
                                    "\r\ncould not be added to the archive file.\r\n\r\n"
                                    "Aborting the backup procedure.");
    EXPECT_EQ(ReadBytes(archive), before);
  }
  // No temporary archive is left behind.
  for (const std::string& file : FilesBelow(root.path())) EXPECT_FALSE(IsWriteTemporary(file)) << file;
}

// The archive is named, and why it could not be made: its folder missing, a
// file on the way, no permission to write in it, a folder of the system that
// takes no file (/proc), a name that is a folder's, or a link at the name
// that runs in a loop (the link named, not its folder).
TEST_F(BackupRestoreTest, AnArchiveThatCannotBeWrittenIsNamedWithTheReason) {
  const std::string home = root / "home";
  fs::create_directories(home + "/locked");
  const ReadOnlyFolder lock(home + "/locked");
  REQUIRE_PREREQUISITE(lock.Held(), "no read-only folder possible here");
  REQUIRE_PREREQUISITE(fs::is_directory("/proc/self"), "no /proc here");
  fs::create_directories(home + "/folder.zip");
  fs::create_directory_symlink(home + "/folder.zip", home + "/link.zip");
  // Links in a loop: at the name, two at the name, and a folder on the way.
  fs::create_symlink(home + "/loop.zip", home + "/loop.zip");
  fs::create_symlink(home + "/pong.zip", home + "/ping.zip");
  fs::create_symlink(home + "/ping.zip", home + "/pong.zip");
  fs::create_directory_symlink(home + "/loop", home + "/loop");
  const std::string loop = std::strerror(ELOOP);
  struct Case {
    std::string archive;
    std::string reason;
  };
  for (const Case& c :
       {Case{home + "/no-such-folder/VNX10Bkup.zip", "The folder:\r\n\t" + home + "/no-such-folder\r\ndoes not exist."},
        Case{home + "/a/b/VNX10Bkup.zip", "The folder:\r\n\t" + home + "/a/b\r\ndoes not exist."},
        Case{home + "/Data/jones.vnx/VNX10Bkup.zip",
             "The path:\r\n\t" + home + "/Data/jones.vnx\r\nis a file, not a folder."},
        Case{home + "/Data/jones.vnx/b/VNX10Bkup.zip",
             "The path:\r\n\t" + home + "/Data/jones.vnx\r\nis a file, not a folder."},
        Case{home + "/locked/VNX10Bkup.zip",
             "The folder:\r\n\t" + home + "/locked\r\ncannot be written to (Permission denied)."},
        Case{"/proc/VNX10Bkup.zip", "The folder:\r\n\t/proc\r\ncannot be written to (it takes no new files)."},
        Case{"/proc/self/VNX10Bkup.zip",
             "The folder:\r\n\t/proc/self\r\ncannot be written to (it takes no new files)."},
        Case{home + "/folder.zip", "The path:\r\n\t" + home + "/folder.zip\r\nis a folder, not a file."},
        Case{home + "/link.zip", "The path:\r\n\t" + home + "/link.zip\r\nis a folder, not a file."},
        Case{home + "/folder.zip/",
             "The path:\r\n\t" + home + "/folder.zip/\r\nnames a folder, not a file: it ends with \"/\"."},
        Case{home + "/a.zip/", "The path:\r\n\t" + home + "/a.zip/\r\nnames a folder, not a file: it ends with \"/\"."},
        Case{home + "/loop.zip", "The link:\r\n\t" + home + "/loop.zip\r\nleads round in a loop (" + loop + ")."},
        Case{home + "/ping.zip", "The link:\r\n\t" + home + "/ping.zip\r\nleads round in a loop (" + loop + ")."},
        Case{home + "/loop/VNX10Bkup.zip",
             "The folder:\r\n\t" + home + "/loop\r\ncannot be written to (" + loop + ")."}}) {
    ScriptedArchiveUi ui({mb::IdOk});
    EXPECT_EQ(BackupFiles(c.archive, queue, ui), RunAborted) << c.archive;
    ASSERT_EQ(ui.asked.size(), 1u) << c.archive;
    EXPECT_EQ(ui.asked[0].title, "Error during backup...");
    EXPECT_EQ(ui.asked[0].text, "The backup file:\r\n\t" + c.archive + "\r\ncould not be written.\r\n\r\n" +
                                    c.reason + "\r\n\r\nAborting the backup procedure.");
  }
  EXPECT_TRUE(fs::is_empty(home + "/locked"));
  EXPECT_TRUE(fs::is_empty(home + "/folder.zip"));
  EXPECT_FALSE(fs::exists(home + "/a.zip"));
}

TEST_F(BackupRestoreTest, AFullDiskSaysTheArchiveCouldNotBeWrittenAndKeepsThePreviousOne) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi firstUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path}, firstUi), 1);
  const std::string before = ReadBytes(archive);
  // Full at once, and full while the large file streams in.
  for (const rlim_t room : {rlim_t{1}, rlim_t{4096}, rlim_t{400000}}) {
    SCOPED_TRACE(room);
    TemporaryWatchingUi ui({mb::IdOk}, root.path());
    int result = 0;
    {
      FileSizeLimit full(room);
      result = BackupFiles(archive, queue, ui);
    }
    EXPECT_EQ(result, RunAborted);
    EXPECT_EQ(ui.temporariesShown, std::vector<std::string>{});
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Error during backup...");
    // The limit stands in for the disk: the system's words are its own.
    EXPECT_EQ(ui.asked[0].text, "The backup file:\r\n\t" + archive +
                                    "\r\ncould not be written.\r\n\r\nThe folder:\r\n\t" + root.path() +
                                    "\r\ncould not take the archive (" + std::strerror(EFBIG) +
                                    ").\r\n\r\nAborting the backup procedure.");
    EXPECT_EQ(ReadBytes(archive), before);
  }
  for (const std::string& file : FilesBelow(root.path())) EXPECT_FALSE(IsWriteTemporary(file)) << file;
}

// Where the central directory of an archive starts: every entry lies before it.
std::uint32_t CentralDirectoryOffset(const std::string& archive) {
  const std::string bytes = ReadBytes(archive);
  const std::size_t end = bytes.rfind("PK\x05\x06");
  if (end == std::string::npos || end + 20 > bytes.size()) return 0;
  std::uint32_t offset = 0;
  for (int i = 3; i >= 0; --i) offset = offset << 8 | static_cast<unsigned char>(bytes[end + 16 + i]);
  return offset;
}

// Every file is stored and only the finish fails: the archive's directory
// does not fit, or the old archive refuses to be replaced. The message says
// why, as it does for a disk full while files are added.
TEST_F(BackupRestoreTest, AFailedFinishSaysWhyAndKeepsThePreviousArchive) {
  const std::string archive = root / "VNX10Bkup.zip";
  ScriptedArchiveUi firstUi;
  ASSERT_EQ(BackupFiles(archive, queue, firstUi), 6);
  // The same files make the same archive: its entries fit, its directory does not.
  const rlim_t entriesOnly = CentralDirectoryOffset(archive);
  ASSERT_GT(entriesOnly, 0u);
  ASSERT_LT(entriesOnly, fs::file_size(archive));
  ScriptedArchiveUi smallUi;
  ASSERT_EQ(BackupFiles(archive, {sources[0].path}, smallUi), 1);
  const std::string before = ReadBytes(archive);

  const std::vector<FileLock> locks = FileLocks(archive);
  const struct {
    const char* what;
    std::function<bool()> fail;  // false: this machine cannot make it fail so
    std::function<void()> undo;
    int error;
  } cases[] = {
      {"directory past the file-size limit", [] { return true; }, [] {}, EFBIG},
      // Renaming over an immutable file is refused; the folder takes new files all the same.
      {"old archive immutable", locks[1].lock, locks[1].unlock, EPERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.fail()) {
      if (RunningInCi()) ADD_FAILURE() << "cannot make the finish fail here";
      continue;
    }
    TemporaryWatchingUi ui({mb::IdOk}, root.path());
    int result = 0;
    {
      std::unique_ptr<FileSizeLimit> full;
      if (c.error == EFBIG) full = std::make_unique<FileSizeLimit>(entriesOnly);
      result = BackupFiles(archive, queue, ui);
    }
    c.undo();
    EXPECT_EQ(result, RunAborted);
    EXPECT_EQ(ui.temporariesShown, std::vector<std::string>{});
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Error during backup...");
    EXPECT_EQ(ui.asked[0].text, "The backup file:\r\n\t" + archive +
                                    "\r\ncould not be written.\r\n\r\nThe folder:\r\n\t" + root.path() +
                                    "\r\ncould not take the archive (" + std::strerror(c.error) +
                                    ").\r\n\r\nAborting the backup procedure.");
    EXPECT_EQ(ReadBytes(archive), before);
    for (const std::string& file : FilesBelow(root.path())) EXPECT_FALSE(IsWriteTemporary(file)) << file;
  }
}

// A link at the archive's name says where the user keeps the archive (another
// disk, perhaps): the archive goes to the file it names, also before that
// file was first made, and the link stays. A folder missing there is named.
TEST_F(BackupRestoreTest, ALinkAtTheArchiveNameIsFollowed) {
  const std::string link = root / "VNX10Bkup.zip";
  const struct {
    const char* what;
    std::string file;  // the file the link names
    bool exists;
  } cases[] = {
      {"a link to an archive", root / "stick/old.zip", true},
      {"a link to an archive not made yet", root / "stick/new.zip", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(root / "stick");
    if (c.exists) WriteBytes(c.file, "old archive");
    fs::create_symlink(c.file, link);
    ScriptedArchiveUi ui;
    ASSERT_EQ(BackupFiles(link, {sources[0].path}, ui), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    ArchiveReader reader(c.file);
    EXPECT_EQ(reader.Count(), 1);
    EXPECT_EQ(FilesBelow(root / "stick"), std::vector<std::string>{fs::path(c.file).filename().string()});
    fs::remove(link);
    fs::remove_all(root / "stick");
  }

  // The disk the link leads to is not there.
  fs::create_symlink(root / "stick/VNX10Bkup.zip", link);
  ScriptedArchiveUi ui({mb::IdOk});
  EXPECT_EQ(BackupFiles(link, {sources[0].path}, ui), RunAborted);
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].text, "The backup file:\r\n\t" + link + "\r\ncould not be written.\r\n\r\nThe folder:\r\n\t" +
                                  root / "stick" + "\r\ndoes not exist.\r\n\r\nAborting the backup procedure.");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(root / "stick"));
}

TEST_F(BackupRestoreTest, AnArchiveWithoutEntriesHasNothingToExtract) {
  const std::string archive = root / "empty.zip";
  WriteZip(archive, {});
  ScriptedArchiveUi ui({mb::IdOk});
  const RestoreOutcome outcome = RestoreFiles(archive, {true, root / "restore", {}}, ui);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.log, "");
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].text, "There are no files in this archive to extract.");
}

// Waits a while for the call, then lets a FIFO's opener through (a writer that
// comes and goes), so that a call that hangs on it fails instead of hanging.
template <typename Result>
Result WithoutWaitingOn(const std::string& fifo, std::function<Result()> call) {
  std::future<Result> running = std::async(std::launch::async, std::move(call));
  if (running.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "the call waited on " << fifo;
    while (running.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) {
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
  }
  return running.get();
}

TEST_F(BackupRestoreTest, AFifoOrADeviceIsNoFileToAddAndNoArchive) {
  const std::string archive = root / "VNX10Bkup.zip";
  const std::string fifo = root / "elsewhere/queue.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& special : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(special);
    ScriptedArchiveUi ui({mb::IdOk});
    const int result = WithoutWaitingOn<int>(fifo, [&] { return BackupFiles(archive, {sources[0].path, special}, ui); });
    EXPECT_EQ(result, RunAborted);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].text, "The file:\r\n\t" + special +
                                    "\r\ncould not be added to the archive file.\r\n\r\nAborting the backup procedure.");
    EXPECT_FALSE(fs::exists(archive));
  }
  EXPECT_EQ(WithoutWaitingOn<std::int64_t>(fifo, [&] { return ZipCountEntries(fifo); }), -1);
  for (const std::string& file : FilesBelow(root.path())) EXPECT_FALSE(IsWriteTemporary(file)) << file;
}

// The archive replaces what stands at its name only when that is a regular
// file and none of the files it stores: a pipe, a device (made here when the
// system lets this user, else reached through a link) and a file of the queue,
// by its own name, another spelling, a link or a hard link, all stay as they were.
TEST_F(BackupRestoreTest, AnArchiveNameThatIsNoFileOrAFileOfTheBackupIsRefused) {
  const std::string fifo = root / "pipe.zip";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string device = root / "null.zip";
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", device);
  const std::string jones = sources[0].path;
  fs::create_hard_link(jones, root / "hard.zip");
  fs::create_symlink(jones, root / "soft.zip");
  const std::string respelled = root / "home/Data/../Data/./jones.vnx";
  struct Case {
    std::string archive;
    std::string reason;
  };
  const auto isOneOfThem = [&](const std::string& archive) {
    return "The path:\r\n\t" + archive + "\r\nnames one of the files to back up:\r\n\t" + jones +
           "\r\nThe archive cannot take its place.";
  };
  for (const Case& c : {Case{fifo, "The path:\r\n\t" + fifo + "\r\nis a pipe (FIFO), not a file."},
                        Case{device, "The path:\r\n\t" + device + "\r\nis a character device, not a file."},
                        Case{jones, isOneOfThem(jones)}, Case{respelled, isOneOfThem(respelled)},
                        Case{root / "hard.zip", isOneOfThem(root / "hard.zip")},
                        Case{root / "soft.zip", isOneOfThem(root / "soft.zip")}}) {
    SCOPED_TRACE(c.archive);
    ScriptedArchiveUi ui({mb::IdOk});
    EXPECT_EQ(WithoutWaitingOn<int>(fifo, [&] { return BackupFiles(c.archive, queue, ui); }), RunAborted);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Error during backup...");
    EXPECT_EQ(ui.asked[0].text, "The backup file:\r\n\t" + c.archive + "\r\ncould not be written.\r\n\r\n" +
                                    c.reason + "\r\n\r\nAborting the backup procedure.");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(ReadBytes(jones), sources[0].bytes);
  EXPECT_TRUE(fs::is_symlink(root / "soft.zip"));
  EXPECT_EQ(fs::hard_link_count(jones), 2u);
  for (const std::string& file : FilesBelow(root.path())) EXPECT_FALSE(IsWriteTemporary(file)) << file;
}

// What a standard zip reader makes of an archive: per entry the UTF-8 flag, the
// internal attributes and the name's bytes in hex; then whether every CRC holds.
// "" when there is no python3 to ask.
std::string ReadWithPython(const TempFolder& scratch, const std::string& archive) {
  WriteBytes(scratch / "read.py",
             "import sys, zipfile\n"
             "z = zipfile.ZipFile(sys.argv[1])\n"
             "for i in z.infolist():\n"
             "    raw = i.filename.encode('utf-8' if i.flag_bits & 0x800 else 'cp437')\n"
             "    print(i.flag_bits & 0x800, i.internal_attr, raw.hex())\n"
             "print('bad' if z.testzip() else 'good')\n");
  std::system(("python3 '" + scratch / "read.py" + "' '" + archive + "' >'" + scratch / "out.txt" + "' 2>&1").c_str());
  return ReadBytes(scratch / "out.txt");
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
  return hex;
}

TEST_F(BackupRestoreTest, StandardReadersReadNamesOfAnyBytesAndTheyComeBackAsTheyWere) {
  // A Windows-1252 name, a UTF-8 one and plain ones, in nested folders; text
  // small and large (which the writer streams).
  const std::vector<std::string> files = {root / "nested/caf\xE9 \x80.vnx", root / "nested/deeper/na\xC3\xAFve.txt",
                                          root / "nested/deeper/deepest/plain.txt", root / "nested/text.txt"};
  std::string largeText;
  while (largeText.size() < 1500000) largeText += "some text of a large file\r\n";
  const std::vector<std::string> bytes = {"binary\x01\x02\xFF", "utf-8 name", "plain", largeText};
  for (size_t i = 0; i < files.size(); ++i) WriteBytes(files[i], bytes[i]);
  const std::string archive = root / "names.zip";
  ScriptedArchiveUi backupUi;
  ASSERT_EQ(BackupFiles(archive, files, backupUi), 4);

  REQUIRE_TOOL("python3");
  TempFolder scratch;
  const std::string read = ReadWithPython(scratch, archive);
  const std::string expected = "0 0 " + Hex(files[0]) + "\n2048 0 " + Hex(files[1]) + "\n0 0 " + Hex(files[2]) +
                               "\n0 0 " + Hex(files[3]) + "\ngood\n";
  EXPECT_EQ(read, expected);

  const std::string target = root / "restore";
  ScriptedArchiveUi restoreUi;
  EXPECT_EQ(RestoreFiles(archive, {true, target, {target}}, restoreUi).result, 4);
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadBytes(target + files[i]), bytes[i]) << files[i];
}

}  // namespace
