// Whole backups, restores and listings through archive-check.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "archive_date.h"
#include "archive_test_support.h"
#include "size_limited_run.h"

extern char** environ;

namespace {

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the tool with the arguments as given (no shell), its output caught in files.
ToolRun RunArchiveCheck(const TempFolder& scratch, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {ARCHIVE_CHECK};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out = scratch / "stdout.txt";
  const std::string err = scratch / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ToolRun run;
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
      ::waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

// A name as the listing's first column shows it.
std::string FitName(const std::string& name) {
  std::string fitted = name.substr(0, 50);
  fitted.resize(50, ' ');
  return fitted;
}

class ArchiveCheckTest : public ::testing::Test {
 protected:
  TempFolder root;
  TempFolder scratch;
};

TEST_F(ArchiveCheckTest, BacksUpAndRestoresWholeFolders) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {root / "Data/adams.vnx", "adams"}, {root / "Data/empty.vnx", ""}, {root / "Data/Deviru.daz", "[Prefs]\r\n"}};
  for (const auto& [path, bytes] : files) {
    WriteBytes(path, bytes);
    SetFileDateValue(path, At(2024, 1, 31, 14, 37, 40));
  }
  const std::string archive = root / "VNX10Bkup.zip";
  const ToolRun backup = RunArchiveCheck(scratch, {"backup", archive, files[0].first, files[1].first, files[2].first});
  ASSERT_EQ(backup.exitCode, 0) << backup.err;
  EXPECT_TRUE(backup.out.starts_with("Number Of Files  :  3\nOrig Size of Files :  14\n")) << backup.out;

  const ToolRun list = RunArchiveCheck(scratch, {"list", archive});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  EXPECT_NE(list.out.find(FitName(files[0].first) + "      5  01/31/2024  14:37\n"), std::string::npos) << list.out;

  const std::string target = root / "restored";
  for (int pass = 0; pass < 2; ++pass) {
    const ToolRun restore = RunArchiveCheck(scratch, {"restore", archive, target});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_NE(restore.out.find("  " + target + files[1].first + " ... restored\n"), std::string::npos);
    EXPECT_NE(restore.out.find("\u00B7 Number Of Files Restored:  3"), std::string::npos);
    for (const auto& [path, bytes] : files) {
      EXPECT_EQ(ReadBytes(target + path), bytes);
      EXPECT_EQ(GetFileDateValue(target + path), At(2024, 1, 31, 14, 37, 0));  // to the minute
      WriteBytes(target + path, "changed in pass " + std::to_string(pass));
    }
  }

  fs::create_directories(root / "chosen");
  const ToolRun chosen = RunArchiveCheck(scratch, {"restore", archive, root / "chosen", "--chosen-folder"});
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
  EXPECT_EQ(FilesBelow(root / "chosen"), (std::vector<std::string>{"Deviru.daz", "adams.vnx", "empty.vnx"}));
}

TEST_F(ArchiveCheckTest, NamesOfUpTo255BytesAreBackedUpAndRestored) {
  // The longest names a folder takes, the archive's own among them.
  const std::string name250 = std::string(246, 'L') + ".vnx";
  const std::string name255 = std::string(251, "\xE4"[0]) + ".vnx";
  const std::vector<std::pair<std::string, std::string>> files = {
      {root / ("Data/" + name250), "two hundred fifty"}, {root / ("Data/" + name255), "two hundred fifty-five"},
      {root / "Data/short.vnx", "short"}};
  for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
  const std::string archive = root / (std::string(251, 'A') + ".zip");
  const ToolRun backup = RunArchiveCheck(scratch, {"backup", archive, files[0].first, files[1].first, files[2].first});
  ASSERT_EQ(backup.exitCode, 0) << backup.err;
  EXPECT_TRUE(fs::is_regular_file(archive));

  const std::string target = root / "restored";
  const ToolRun restore = RunArchiveCheck(scratch, {"restore", archive, target});
  ASSERT_EQ(restore.exitCode, 0) << restore.out << restore.err;
  EXPECT_NE(restore.out.find("\u00B7 Number Of Files Restored:  3"), std::string::npos) << restore.out;
  for (const auto& [path, bytes] : files) EXPECT_EQ(ReadBytes(target + path), bytes);

  fs::create_directories(root / "chosen");
  const ToolRun chosen = RunArchiveCheck(scratch, {"restore", archive, root / "chosen", "--chosen-folder"});
  ASSERT_EQ(chosen.exitCode, 0) << chosen.out << chosen.err;
  EXPECT_EQ(FilesBelow(root / "chosen"), (std::vector<std::string>{name250, "short.vnx", name255}));
  for (const auto& [path, bytes] : files) EXPECT_EQ(ReadBytes(root / "chosen/" + fs::path(path).filename().string()), bytes);
}

TEST_F(ArchiveCheckTest, ListsTheGoldenListing) {
  const std::string archive = std::string(TEST_FIXTURES) + "/listing.zip";
  const ToolRun list = RunArchiveCheck(scratch, {"list", archive});
  ASSERT_EQ(list.exitCode, 0);
  std::string golden = ReadBytes(std::string(TEST_FIXTURES) + "/listing.golden");
  golden.replace(golden.find("@ARCHIVE@"), 9, archive);
  EXPECT_EQ(list.out, golden + "\n");
}

TEST_F(ArchiveCheckTest, RefusedEntriesAndFailedRunsExitWithOne) {
  WriteBytes(root / "outside.txt", "outside");
  WriteZip(root / "hostile.zip", {{"../outside.txt", "hostile"}, {"/inside.txt", "fine"}});
  const ToolRun hostile = RunArchiveCheck(scratch, {"restore", root / "hostile.zip", root / "target"});
  EXPECT_EQ(hostile.exitCode, 1);
  EXPECT_NE(hostile.out.find("  ../outside.txt ... REFUSED (\"..\" in the name)\n"), std::string::npos)
      << hostile.out;
  EXPECT_NE(hostile.err.find("1 entries refused"), std::string::npos);
  EXPECT_EQ(ReadBytes(root / "outside.txt"), "outside");
  EXPECT_EQ(ReadBytes(root / "target/inside.txt"), "fine");

  WriteBytes(root / "a.vnx", "a");
  ASSERT_EQ(RunArchiveCheck(scratch, {"backup", root / "old.zip", root / "a.vnx"}).exitCode, 0);
  const std::string before = ReadBytes(root / "old.zip");
  const ToolRun failed = RunArchiveCheck(scratch, {"backup", root / "old.zip", root / "a.vnx", root / "gone.vnx"});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.err.find("Error during backup...\nThe file:\n\t" + (root / "gone.vnx")), std::string::npos)
      << failed.err;
  EXPECT_EQ(ReadBytes(root / "old.zip"), before);
  // A name that is a folder's says so.
  const ToolRun folder = RunArchiveCheck(scratch, {"backup", root / "a.zip/", root / "a.vnx"});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_NE(folder.err.find("could not be written.\n\nThe path:\n\t" + (root / "a.zip/") +
                            "\nnames a folder, not a file: it ends with \"/\".\n"),
            std::string::npos)
      << folder.err;

  WriteBytes(root / "truncated.zip", before.substr(0, before.size() / 2));
  EXPECT_EQ(RunArchiveCheck(scratch, {"list", root / "truncated.zip"}).exitCode, 1);
  const ToolRun truncated = RunArchiveCheck(scratch, {"restore", root / "truncated.zip", root / "target"});
  EXPECT_EQ(truncated.exitCode, 1);
  EXPECT_NE(truncated.err.find("is not a readable zip archive"), std::string::npos);
}

// A pipe or a loan file of the backup at the archive's name stays what it was.
TEST_F(ArchiveCheckTest, ABackupOverAPipeOrOverAFileItStoresFails) {
  const std::string fifo = root / "mynull";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  WriteBytes(root / "L1.vnx", "first loan");
  WriteBytes(root / "L2.vnx", "second loan");
  struct Case {
    std::string archive;
    std::string reason;
  };
  for (const Case& c :
       {Case{fifo, "is a pipe (FIFO), not a file.\n"},
        Case{root / "L1.vnx", "names one of the files to back up:\n\t" + (root / "L1.vnx") + "\nThe archive"}}) {
    SCOPED_TRACE(c.archive);
    const ToolRun run = RunArchiveCheck(scratch, {"backup", c.archive, root / "L1.vnx", root / "L2.vnx"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("could not be written.\n\nThe path:\n\t" + c.archive + "\n" + c.reason), std::string::npos)
        << run.err;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(ReadBytes(root / "L1.vnx"), "first loan");
}

// Under a shell's `ulimit -f` a backup or a restore that outgrows the limit
// fails as on a full disk: it says why and ends, with nothing of its own left
// behind and the old archive or file as it was.
TEST_F(ArchiveCheckTest, AFileSizeLimitFailsTheRunAsAFullDiskDoes) {
  std::mt19937 random(99);
  std::string big(300000, '\0');
  for (char& byte : big) byte = static_cast<char>(random());  // stays large compressed
  WriteBytes(root / "big.bin", big);
  WriteBytes(root / "a.vnx", "a");
  ASSERT_EQ(RunArchiveCheck(scratch, {"backup", root / "old.zip", root / "a.vnx"}).exitCode, 0);
  ASSERT_EQ(RunArchiveCheck(scratch, {"backup", root / "big.zip", root / "big.bin"}).exitCode, 0);
  WriteBytes(root / "target" + root / "big.bin", "old");
  const std::string tooLarge = std::strerror(EFBIG);
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::string said;
    std::string kept;
    std::string bytes;
  } cases[] = {
      {"backup", {"backup", root / "old.zip", root / "big.bin"},
       "could not be written.\n\nThe folder:\n\t" + root.path() + "\ncould not take the archive (" + tooLarge + ").",
       root / "old.zip", ReadBytes(root / "old.zip")},
      {"restore", {"restore", root / "big.zip", root / "target"},
       "ERROR extracting file... " + root / "target" + root / "big.bin" + " (the file could not be written: " +
           tooLarge + ")",
       root / "target" + root / "big.bin", "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> command{ARCHIVE_CHECK};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    const SizeLimitedRun run = RunUnderFileSizeLimit(command, 100 * 1024);
    EXPECT_EQ(run.signal, 0) << strsignal(run.signal);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_EQ(ReadBytes(c.kept), c.bytes);
    for (const std::string& file : FilesBelow(root.path())) EXPECT_FALSE(IsWriteTemporary(file)) << file;
  }
}

TEST_F(ArchiveCheckTest, AWrongCommandLineShowsTheUsage) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"backup", "only.zip"}, {"restore", "a.zip"}, {"list"}, {"unpack", "a.zip"},
        {"restore", "a.zip", "folder", "--other"}}) {
    const ToolRun run = RunArchiveCheck(scratch, arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with("usage: archive-check backup ARCHIVE FILE...")) << run.err;
  }
}

}  // namespace
