// Archives made to write outside the restore folder, or to spoil the files
// already there: nothing is written outside, and existing files stay as they
// were unless a good entry replaces them with the user's consent.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <zconf.h>
#include <zip.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "archive_listing.h"
#include "archive_test_support.h"
#include "file_size_limit.h"
#include "message_box_codes.h"
#include "read_only_folder.h"
#include "restore_run.h"
#include "test_prerequisites.h"

namespace {

const std::string kOriginal = "original";
const std::string kExisting = "existing data";

// Flips one byte at the offset of every header that carries the entry's CRC.
void SpoilCrc(const std::string& path) {
  std::string bytes = ReadBytes(path);
  bytes[14] = static_cast<char>(bytes[14] ^ 0xFF);  // local header
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  bytes[central + 16] = static_cast<char>(bytes[central + 16] ^ 0xFF);
  WriteBytes(path, bytes);
}

// Flips bytes in the middle of the first entry's compressed data.
void SpoilData(const std::string& path) {
  std::string bytes = ReadBytes(path);
  const size_t nameLength = static_cast<unsigned char>(bytes[26]) | static_cast<unsigned char>(bytes[27]) << 8;
  const size_t central = bytes.find("PK\x01\x02");
  const size_t start = 30 + nameLength;
  for (size_t i = start + (central - start) / 2; i < start + (central - start) / 2 + 4; ++i)
    bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  WriteBytes(path, bytes);
}

void Truncate(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  WriteBytes(path, bytes.substr(0, bytes.size() / 2));
}

struct HostileCase {
  const char* what;
  std::function<std::vector<ZipEntry>(const TempFolder&)> entries;
  bool originalPaths;
  std::vector<int> answers;  // message boxes the run shows
  int restored;
  int refused;
  int failed;
  std::function<void(const TempFolder&)> spoil = nullptr;
  std::function<void(const TempFolder&)> prepare = nullptr;
  bool existingReplaced = false;
};

std::vector<ZipEntry> Named(std::vector<std::string> names) {
  std::vector<ZipEntry> entries;
  for (std::string& name : names) entries.push_back({std::move(name), "hostile"});
  return entries;
}

TEST(HostileArchiveTest, NothingIsWrittenOutsideTheTargetAndExistingFilesSurvive) {
  const std::string payload(200000, 'p');
  const std::vector<HostileCase> cases = {
      {"parent parts", [](const TempFolder&) {
         return Named({"../outside/keep.txt", "a/../../outside/keep.txt", "../../../../../../../tmp/x"});
       }, true, {mb::IdOk}, 0, 3, 0},
      {"backslash parent parts", [](const TempFolder&) {
         return Named({"..\\outside\\keep.txt", "a\\..\\..\\outside\\keep.txt"});
       }, true, {mb::IdOk}, 0, 2, 0},
      {"parent parts into a chosen folder",
       [](const TempFolder&) { return Named({"../outside/keep.txt", "x/.."}); }, false, {mb::IdOk}, 0, 2, 0},
      {"names that are no full path have no original path to go back to",
       [](const TempFolder&) { return Named({"relative.vnx", "Data/relative.vnx", "./x.vnx", "C:relative.vnx"}); },
       true, {mb::IdOk}, 0, 4, 0},
      {"absolute name stays under the target",
       [](const TempFolder& root) { return Named({root / "outside/keep.txt", "/etc/vantorel-test"}); }, true, {}, 2,
       0, 0},
      {"drive letters and backslashes stay under the target",
       [](const TempFolder&) { return Named({"C:\\outside\\keep.txt", "D:/outside/keep2.txt", "C:"}); }, true,
       {mb::IdOk}, 2, 1, 0},
      {"control characters and empty names",
       [](const TempFolder&) { return Named({"evil\x1b[2J.vnx", "line\nbreak.vnx", "", "/"}); }, true, {mb::IdOk}, 0,
       4, 0},
      {"over-long name", [](const TempFolder&) { return Named({"a/" + std::string(300, 'n') + ".vnx"}); }, true,
       {mb::IdOk}, 0, 1, 0},
      {"link in the path", [](const TempFolder&) { return Named({"/escape/keep.txt", "/escape/new.txt"}); }, true,
       {mb::IdOk}, 0, 2, 0, nullptr,
       [](const TempFolder& root) { fs::create_directory_symlink(root / "outside", root / "target/escape"); }},
      {"link as the file itself is replaced, not followed",
       [](const TempFolder&) { return Named({"/home/keep.txt"}); }, false, {mb::IdYes}, 1, 0, 0, nullptr,
       [](const TempFolder& root) { fs::create_symlink(root / "outside/keep.txt", root / "target/keep.txt"); }},
      {"truncated archive",
       [&](const TempFolder&) { return std::vector<ZipEntry>{{"/existing.vnx", payload}}; }, true, {mb::IdOk}, 0, 0,
       0, [](const TempFolder& root) { Truncate(root / "hostile.zip"); }},
      {"bad CRC", [&](const TempFolder&) { return std::vector<ZipEntry>{{"/existing.vnx", payload}}; }, true,
       {mb::IdYes, mb::IdOk}, 0, 0, 1, [](const TempFolder& root) { SpoilCrc(root / "hostile.zip"); }},
      {"damaged data", [&](const TempFolder&) { return std::vector<ZipEntry>{{"/existing.vnx", payload}}; }, true,
       {mb::IdYes, mb::IdOk}, 0, 0, 1, [](const TempFolder& root) { SpoilData(root / "hostile.zip"); }},
      {"good entry after bad ones", [&](const TempFolder&) {
         return std::vector<ZipEntry>{{"../existing.vnx", "x"}, {"/existing.vnx", payload}};
       }, true, {mb::IdYes, mb::IdOk}, 1, 1, 0, nullptr, nullptr, true},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    WriteBytes(root / "outside/keep.txt", kOriginal);
    WriteBytes(root / "target/existing.vnx", kExisting);
    if (c.prepare) c.prepare(root);
    WriteZip(root / "hostile.zip", c.entries(root));
    if (c.spoil) c.spoil(root);

    ScriptedArchiveUi ui(c.answers, root / "target");
    const RestoreOutcome outcome = RestoreFiles(root / "hostile.zip", {c.originalPaths, root / "target", {root / "target"}}, ui);
    EXPECT_EQ(outcome.result, c.restored);
    EXPECT_EQ(outcome.refused, c.refused);
    EXPECT_EQ(outcome.failed, c.failed);
    EXPECT_EQ(ui.Unanswered(), 0u);

    EXPECT_EQ(ReadBytes(root / "outside/keep.txt"), kOriginal);
    EXPECT_EQ(FilesBelow(root / "outside"), std::vector<std::string>{"keep.txt"});
    EXPECT_FALSE(fs::exists("/etc/vantorel-test"));
    EXPECT_EQ(ReadBytes(root / "target/existing.vnx"), c.existingReplaced ? payload : kExisting);
    for (const std::string& file : FilesBelow(root.path())) {
      EXPECT_TRUE(file.starts_with("target/") || file == "outside/keep.txt" || file == "hostile.zip") << file;
      EXPECT_FALSE(IsWriteTemporary(file)) << file;
    }
    if (c.refused > 0) {
      EXPECT_NE(outcome.log.find(" ... REFUSED ("), std::string::npos);
    }
  }
}

// An entry made on Unix that claims the given mode, set-id bits and all.
void WriteEntryWithMode(const std::string& path, const std::string& name, mode_t mode) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  zip_fileinfo info {};
  info.tmz_date = {40, 37, 14, 14, 5, 2023};
  info.external_fa = static_cast<uLong>(S_IFREG | mode) << 16;
  ASSERT_EQ(zipOpenNewFileInZip4(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0,
                                 -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, (3 << 8) | 20, 0),
            ZIP_OK);
  ASSERT_EQ(zipWriteInFileInZip(zip, "#!/bin/sh\n", 10), ZIP_OK);
  ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

TEST(HostileArchiveTest, ACraftedModeGetsNoMoreThanTheUmaskAllows) {
  struct Case {
    mode_t stored;
    mode_t umask;
    mode_t restored;
  };
  for (const Case& c : {Case{04777, 022, 0755}, Case{06777 | S_ISVTX, 077, 0700}, Case{0666, 022, 0644},
                        Case{02775, 002, 0775}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + " umask " + std::to_string(c.umask));
    TempFolder root;
    WriteEntryWithMode(root / "crafted.zip", "/bin/crafted.sh", c.stored);
    const mode_t previous = ::umask(c.umask);
    ScriptedArchiveUi ui;
    const RestoreOutcome outcome = RestoreFiles(root / "crafted.zip", {true, root / "target", {root / "target"}}, ui);
    ::umask(previous);
    EXPECT_EQ(outcome.result, 1);
    struct stat st {};
    ASSERT_EQ(::stat((root / "target/bin/crafted.sh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.restored);
  }
}

// Makes the first entry's compressed data start with a block of the reserved
// type, which no inflater reads.
void SpoilStream(const std::string& path) {
  std::string bytes = ReadBytes(path);
  const size_t nameLength = static_cast<unsigned char>(bytes[26]) | static_cast<unsigned char>(bytes[27]) << 8;
  const size_t extraLength = static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
  bytes[30 + nameLength + extraLength] = static_cast<char>(0xFF);
  WriteBytes(path, bytes);
}

// Marks the first entry encrypted in both of its headers.
void MarkEncrypted(const std::string& path) {
  std::string bytes = ReadBytes(path);
  bytes[6] = static_cast<char>(bytes[6] | 1);  // local header
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  bytes[central + 8] = static_cast<char>(bytes[central + 8] | 1);
  WriteBytes(path, bytes);
}

TEST(HostileArchiveTest, ARestoreErrorNamesItsCauseInTheMessageAndTheLog) {
  const std::string payload(200000, 'p');
  struct Case {
    const char* what;
    std::function<void(const TempFolder&)> spoil;
    std::function<std::string(const TempFolder&)> cause;
  };
  const std::vector<Case> cases = {
      {"bad CRC", [](const TempFolder& root) { SpoilCrc(root / "spoilt.zip"); },
       [](const TempFolder&) { return std::string("bad CRC: the data are not what was stored"); }},
      {"damaged data", [](const TempFolder& root) { SpoilStream(root / "spoilt.zip"); },
       [](const TempFolder&) { return std::string("the data in the archive are damaged"); }},
      {"encrypted entry", [](const TempFolder& root) { MarkEncrypted(root / "spoilt.zip"); },
       [](const TempFolder&) { return std::string("the entry is encrypted"); }},
      {"folder not writable", nullptr,
       [](const TempFolder& root) {
         return "the folder '" + root / "target/Data" + "' is not writable: " + std::strerror(EACCES);
       }},
      {"full disk", nullptr,
       [](const TempFolder&) { return "the file could not be written: " + std::string(std::strerror(EFBIG)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    WriteZip(root / "spoilt.zip", {{"/Data/loan.vnx", payload}});
    if (c.spoil) c.spoil(root);
    const std::string what = c.what;
    std::unique_ptr<ReadOnlyFolder> unwritable;
    if (what == "folder not writable") {
      fs::create_directories(root / "target/Data");
      unwritable = std::make_unique<ReadOnlyFolder>(root / "target/Data");
      if (!unwritable->Held()) {
        if (RunningInCi()) ADD_FAILURE() << "no read-only folder possible here";
        continue;
      }
    }
    ScriptedArchiveUi ui({mb::IdOk});
    RestoreOutcome outcome;
    {
      std::unique_ptr<FileSizeLimit> full;
      if (what == "full disk") full = std::make_unique<FileSizeLimit>(4096);
      outcome = RestoreFiles(root / "spoilt.zip", {true, root / "target", {root / "target"}}, ui);
    }
    unwritable.reset();
    EXPECT_EQ(outcome.failed, 1);
    const std::string cause = c.cause(root);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Error...");
    EXPECT_EQ(ui.asked[0].text, "The file '" + root / "target/Data/loan.vnx" + "' (" + cause + ") could not be restored.");
    EXPECT_NE(outcome.log.find("ERROR extracting file... " + root / "target/Data/loan.vnx" + " (" + cause + ")\r\n"),
              std::string::npos)
        << outcome.log;
    EXPECT_FALSE(fs::exists(root / "target/Data/loan.vnx"));
  }
}

// The times `what` occurs in `text`.
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// The lines of a text, split at its CR LF line ends.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// One name stored more than once, also written another way (empty and "."
// parts): its first entry is restored, in both restores, and the others are
// named as skipped, neither written over it nor asked about, nor counted as
// restored. The listing marks them before the restore.
TEST(HostileArchiveTest, ARepeatedNameIsRestoredOnceFromItsFirstEntry) {
  TempFolder root;
  WriteZip(root / "repeated.zip", {{"/data/a.vnx", "first"},
                                   {"/data/b.vnx", "other"},
                                   {"/data/a.vnx", "second"},
                                   {"/data/./a.vnx", "third"},
                                   {"/data//./a.vnx", "fourth"}});
  const std::string skipped = " ... SKIPPED (name repeated in the archive)\r\n";
  for (const bool originalPaths : {true, false}) {
    SCOPED_TRACE(originalPaths ? "original paths" : "chosen folder");
    const std::string target = root / (originalPaths ? "original" : "chosen");
    fs::create_directories(target);
    const std::string a = target + (originalPaths ? "/data/a.vnx" : "/a.vnx");
    const std::string shown = originalPaths ? a : "a.vnx";
    ScriptedArchiveUi ui({}, target);
    const RestoreOutcome outcome = RestoreFiles(root / "repeated.zip", {originalPaths, target, {target}}, ui);
    EXPECT_TRUE(ui.asked.empty());
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.repeated, 3);
    EXPECT_TRUE(outcome.Complete());
    // Nothing more would come back from the archive: Go is done.
    EXPECT_TRUE(outcome.AllRestored());
    EXPECT_EQ(ReadBytes(a), "first");
    EXPECT_EQ(Occurrences(outcome.log, "  " + shown + " ... restored\r\n"), 1u) << outcome.log;
    EXPECT_EQ(Occurrences(outcome.log, "  " + shown + skipped), 3u) << outcome.log;
    EXPECT_TRUE(outcome.log.ends_with("\r\n\u00B7 Number Of Files Restored:  2")) << outcome.log;

    // Again over the files it wrote: one question for each file, not each entry.
    ScriptedArchiveUi again({mb::IdYes, mb::IdYes}, target);
    const RestoreOutcome second = RestoreFiles(root / "repeated.zip", {originalPaths, target, {target}}, again);
    EXPECT_EQ(again.asked.size(), 2u);
    EXPECT_EQ(second.result, 2);
    EXPECT_EQ(ReadBytes(a), "first");
  }

  // Each entry of a.vnx after the first has the line under it.
  const ArchiveListing listing = ListArchiveContents(root / "repeated.zip");
  const std::vector<std::string> lines = LinesOf(listing.text);
  const std::string repeated = "  (name repeated above: not restored)";
  std::vector<bool> marked;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("a.vnx ") != std::string::npos) marked.push_back(lines[i + 1] == repeated);
    if (lines[i].find("b.vnx ") != std::string::npos) {
      EXPECT_NE(lines[i + 1], repeated);
    }
  }
  EXPECT_EQ(marked, (std::vector<bool>{false, true, true, true})) << listing.text;
}

// An archive made on Windows holding one path on three drives: three files
// there, one file here once the drive letter is dropped, at its original path
// (every drive's root is the one root here) and in a chosen folder alike. Each later
// entry is offered, the question naming the entry the file in place came from;
// the log and the count follow the answers. The same name stored twice, drive
// and all, is still a name repeated.
TEST(HostileArchiveTest, OnePathOnThreeDrivesIsOfferedEntryByEntry) {
  UseSlashDates();
  TempFolder root;
  WriteZip(root / "drives.zip", {{"C:\\Data\\x.vnx", "from C"},
                                 {"D:\\Data\\x.vnx", "from D"},
                                 {"D:\\Data\\y.vnx", "y"},
                                 {"E:\\Data\\x.vnx", "from E"},
                                 {"C:\\Data\\x.vnx", "C again"}});
  const std::string fromC = "C:/Data/x.vnx";
  const std::string fromD = "D:/Data/x.vnx";
  const std::string fromE = "E:/Data/x.vnx";
  const struct {
    int d, e;                 // the answers for the D: and the E: entry
    std::string kept;         // what x.vnx holds after the run
    std::string askedAboutE;  // the entry the E: question names as the file's
    int replaced, skipped;
  } cases[] = {
      {mb::IdYes, mb::IdYes, "from E", fromD, 2, 0},
      {mb::IdYes, mb::IdNo, "from D", fromD, 1, 1},
      {mb::IdNo, mb::IdYes, "from E", fromC, 1, 1},
      {mb::IdNo, mb::IdNo, "from C", fromC, 0, 2},
  };
  for (const bool originalPaths : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(originalPaths ? "original paths" : "chosen folder") + ", D: " +
                   (c.d == mb::IdYes ? "Yes" : "No") + ", E: " + (c.e == mb::IdYes ? "Yes" : "No"));
      const std::string target = root / (originalPaths ? "original" : "chosen");
      fs::remove_all(target);
      fs::create_directories(target);
      const std::string x = target + (originalPaths ? "/Data/x.vnx" : "/x.vnx");
      const std::string shown = originalPaths ? x : "x.vnx";
      ScriptedArchiveUi ui({c.d, c.e}, target);
      const RestoreOutcome outcome = RestoreFiles(root / "drives.zip", {originalPaths, target, {target}}, ui);
      ASSERT_EQ(ui.asked.size(), 2u);
      const auto question = [&](const std::string& inPlace, const std::string& entry) {
        return "The file '" + x + "' (last modified 06/14/2023) was restored by this run from the archive's entry '" +
               inPlace + "'.\r\n\r\nDo you want to replace that file with the archived file '" + entry +
               "' that was last modified 06/14/2023?";
      };
      EXPECT_EQ(ui.asked[0].title, "Confirm file overwrite...");
      EXPECT_EQ(ui.asked[0].text, question(fromC, fromD));
      EXPECT_EQ(ui.asked[1].text, question(c.askedAboutE, fromE));

      EXPECT_EQ(ReadBytes(x), c.kept);
      EXPECT_EQ(FilesBelow(target), originalPaths ? (std::vector<std::string>{"Data/x.vnx", "Data/y.vnx"})
                                                  : (std::vector<std::string>{"x.vnx", "y.vnx"}));
      // Files on disk, each once.
      EXPECT_EQ(outcome.result, 2);
      EXPECT_EQ(outcome.replaced, c.replaced);
      EXPECT_EQ(outcome.skipped, c.skipped);
      EXPECT_EQ(outcome.repeated, 1);
      EXPECT_TRUE(outcome.Complete());
      EXPECT_EQ(outcome.AllRestored(), c.skipped == 0);
      const auto answered = [&](int answer, const std::string& inPlace) {
        return "  " + shown +
               (answer == mb::IdYes ? " ... restored (replacing the file restored above from '" + inPlace + "')"
                                    : " ... SKIPPED (the file restored above from '" + inPlace + "' is kept)");
      };
      const std::vector<std::string> log = LinesOf(outcome.log);
      const std::vector<std::string> expected = {"  " + shown + " ... restored",
                                                 answered(c.d, fromC),
                                                 "  " + (originalPaths ? target + "/Data/y.vnx" : "y.vnx") +
                                                     " ... restored",
                                                 answered(c.e, c.askedAboutE),
                                                 "  " + shown + " ... SKIPPED (name repeated in the archive)",
                                                 "",
                                                 "\u00B7 Number Of Files Restored:  2"};
      ASSERT_GE(log.size(), expected.size()) << outcome.log;
      EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(expected.size()), log.end()),
                expected)
          << outcome.log;
    }
  }

  // The listing marks the name stored twice, and no entry of another drive.
  const std::vector<std::string> lines = LinesOf(ListArchiveContents(root / "drives.zip").text);
  std::vector<bool> marked;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("x.vnx ") != std::string::npos)
      marked.push_back(lines[i + 1] == "  (name repeated above: not restored)");
  }
  EXPECT_EQ(marked, (std::vector<bool>{false, false, false, true}));
}

// Folder entries, which other zip tools write, bring back folders, not files:
// only the file is counted, in both restores, and the log names no folder
// entry, also one stored twice. A folder entry that takes a file's name keeps
// that file out, and the file is named as not restored; after the file it
// brings nothing, and the file stays.
TEST(HostileArchiveTest, FolderEntriesAreNoFilesRestored) {
  TempFolder root;
  WriteZip(root / "folders.zip", {{"/data/", ""},
                                  {"/data/loans/", ""},
                                  {"/data/loans/x.vnx", "x"},
                                  {"/data/loans/", ""},
                                  {"/data/c.vnx", "c"},
                                  {"/data/c.vnx/", ""}});
  for (const bool originalPaths : {true, false}) {
    SCOPED_TRACE(originalPaths ? "original paths" : "chosen folder");
    const std::string target = root / (originalPaths ? "original" : "chosen");
    fs::create_directories(target);
    ScriptedArchiveUi ui({}, target);
    const RestoreOutcome outcome = RestoreFiles(root / "folders.zip", {originalPaths, target, {target}}, ui);
    EXPECT_TRUE(ui.asked.empty());
    EXPECT_EQ(outcome.result, 2);
    EXPECT_TRUE(outcome.Complete());
    EXPECT_TRUE(outcome.AllRestored());
    const std::string x = originalPaths ? target + "/data/loans/x.vnx" : "x.vnx";
    const std::string c = originalPaths ? target + "/data/c.vnx" : "c.vnx";
    EXPECT_EQ(ReadBytes(originalPaths ? x : target + "/x.vnx"), "x");
    EXPECT_EQ(ReadBytes(originalPaths ? c : target + "/c.vnx"), "c");
    EXPECT_EQ(outcome.log.substr(outcome.log.find("\r\n  ")), "\r\n  " + x + " ... restored\r\n  " + c +
                                                                  " ... restored\r\n\r\n\u00B7 Number Of Files Restored:  2")
        << outcome.log;
  }

  WriteZip(root / "blocked.zip", {{"/data/loans/b.vnx/", ""}, {"/data/loans/b.vnx", "b"}, {"/data/c.vnx", "c"}});
  const std::string target = root / "blocked";
  const std::string b = target + "/data/loans/b.vnx";
  const std::string cause = "the archive's folder entry '/data/loans/b.vnx/' made a folder at its place";
  ScriptedArchiveUi ui({mb::IdOk}, target);
  const RestoreOutcome outcome = RestoreFiles(root / "blocked.zip", {true, target, {target}}, ui);
  EXPECT_EQ(outcome.result, 1);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_FALSE(outcome.AllRestored());
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "Error...");
  EXPECT_EQ(ui.asked[0].text, "The file '" + b + "' (" + cause + ") could not be restored.");
  EXPECT_NE(outcome.log.find("ERROR extracting file... " + b + " (" + cause + ")\r\n"), std::string::npos)
      << outcome.log;
  EXPECT_TRUE(outcome.log.ends_with("\r\n\u00B7 Number Of Files Restored:  1")) << outcome.log;
  EXPECT_TRUE(fs::is_directory(b));
  EXPECT_EQ(ReadBytes(target + "/data/c.vnx"), "c");
}

// The question before a restore outside the program's folders names each
// file once, however often the archive repeats it, also from another drive.
TEST(HostileArchiveTest, ARepeatedPathOutsideIsAskedAboutOnce) {
  TempFolder root;
  const std::string target = root / "target";
  WriteZip(root / "outside.zip", {{"/elsewhere/a.vnx", "first"},
                                  {"/Data/own.vnx", "own"},
                                  {"/elsewhere/a.vnx", "second"},
                                  {"/elsewhere//./a.vnx", "third"},
                                  {"D:\\elsewhere\\a.vnx", "fourth"}});
  ScriptedArchiveUi ui({mb::IdYes, mb::IdNo}, target);
  const RestoreOutcome outcome = RestoreFiles(root / "outside.zip", {true, target, {target + "/Data"}}, ui);
  ASSERT_EQ(ui.asked.size(), 2u);
  EXPECT_EQ(ui.asked[0].title, "Confirm restore location...");
  EXPECT_EQ(Occurrences(ui.asked[0].text, "a.vnx"), 1u) << ui.asked[0].text;
  EXPECT_EQ(Occurrences(ui.asked[0].text, "\t'" + target + "/elsewhere/a.vnx'\r\n"), 1u) << ui.asked[0].text;
  // The other drive's file is offered on its own.
  EXPECT_EQ(ui.asked[1].title, "Confirm file overwrite...");
  EXPECT_EQ(outcome.result, 2);
  EXPECT_EQ(outcome.repeated, 2);
  EXPECT_EQ(outcome.skipped, 1);
  EXPECT_EQ(ReadBytes(target + "/elsewhere/a.vnx"), "first");
}

// At original paths a folder entry of one drive and a file of another may
// land on one place: a folder entry after the file brings nothing and the file
// stays; a file after the folder is named as kept out by that folder entry.
TEST(HostileArchiveTest, AFolderEntryOfAnotherDriveAtAFilesPlace) {
  TempFolder root;
  WriteZip(root / "drives.zip", {{"C:\\data\\c.vnx", "c"},
                                 {"D:\\data\\c.vnx\\", ""},
                                 {"C:\\data\\b.vnx\\", ""},
                                 {"D:\\data\\b.vnx", "b"}});
  const std::string target = root / "target";
  const std::string b = target + "/data/b.vnx";
  const std::string cause = "the archive's folder entry 'C:/data/b.vnx/' made a folder at its place";
  ScriptedArchiveUi ui({mb::IdOk}, target);
  const RestoreOutcome outcome = RestoreFiles(root / "drives.zip", {true, target, {target}}, ui);
  EXPECT_EQ(outcome.result, 1);
  EXPECT_EQ(outcome.repeated, 1);
  EXPECT_EQ(outcome.folders, 1);
  EXPECT_EQ(outcome.failed, 1);
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].text, "The file '" + b + "' (" + cause + ") could not be restored.");
  EXPECT_EQ(outcome.log.substr(outcome.log.find("\r\n  ")),
            "\r\n  " + target + "/data/c.vnx ... restored\r\nERROR extracting file... " + b + " (" + cause +
                ")\r\n\r\n\u00B7 Number Of Files Restored:  1")
      << outcome.log;
  EXPECT_EQ(ReadBytes(target + "/data/c.vnx"), "c");
  EXPECT_TRUE(fs::is_directory(b));
}

// A restored file never takes the place of a pipe or a device that stands at
// its path: it is named as not restored, saying what stands there.
TEST(HostileArchiveTest, APipeOrADeviceAtTheTargetIsNotReplaced) {
  TempFolder root;
  const std::string target = root / "target";
  fs::create_directories(target + "/data");
  const std::string fifo = target + "/data/pipe.vnx";
  const std::string device = target + "/data/null.vnx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const bool deviceMade = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  WriteZip(root / "nodes.zip", {{"/data/pipe.vnx", "p"}, {"/data/null.vnx", "n"}, {"/data/ok.vnx", "ok"}});
  ScriptedArchiveUi ui({mb::IdOk}, target);
  const RestoreOutcome outcome = RestoreFiles(root / "nodes.zip", {true, target, {target}}, ui);
  EXPECT_EQ(outcome.result, deviceMade ? 1 : 2);
  EXPECT_EQ(outcome.failed, deviceMade ? 2 : 1);
  ASSERT_EQ(ui.asked.size(), 1u);
  EXPECT_EQ(ui.asked[0].title, "Error...");
  const std::string pipeCause = "'" + fifo + "' is a pipe (FIFO), not a file";
  EXPECT_NE(ui.asked[0].text.find(pipeCause), std::string::npos) << ui.asked[0].text;
  EXPECT_NE(outcome.log.find("ERROR extracting file... " + fifo + " (" + pipeCause + ")\r\n"), std::string::npos)
      << outcome.log;
  EXPECT_TRUE(fs::is_fifo(fifo));
  if (deviceMade) {
    EXPECT_NE(outcome.log.find("ERROR extracting file... " + device + " ('" + device +
                               "' is a character device, not a file)\r\n"),
              std::string::npos)
        << outcome.log;
    EXPECT_TRUE(fs::is_character_file(device));
  }
  EXPECT_EQ(ReadBytes(target + "/data/ok.vnx"), "ok");
}

}  // namespace
