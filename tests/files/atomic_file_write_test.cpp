// A replaced file is on the disk before the write reports success: the new
// content is synced before the rename, and the folder after it. Every fsync
// of this program passes through the recorder below, which notes what it
// synced and what the target file held at that moment.
#include "atomic_file_write.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "data_file_names.h"
#include "file_size_limit.h"

namespace {

struct SyncCall {
  std::string path;
  std::string targetHeld;  // the target's content when the call was made
};

std::string watchedTarget;
std::vector<SyncCall> syncCalls;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string PathOfDescriptor(int fd) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

// A file written beside `target` for a while: in its folder, under a short
// hidden name that no listing shows.
void ExpectTemporaryBeside(const std::string& temporary, const std::string& target) {
  const std::filesystem::path path(temporary);
  EXPECT_EQ(path.parent_path(), std::filesystem::path(target).parent_path()) << temporary;
  EXPECT_TRUE(path.filename().string().starts_with('.')) << temporary;
  EXPECT_LE(path.filename().string().size(), 40u) << temporary;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
  if (!watchedTarget.empty()) syncCalls.push_back({PathOfDescriptor(fd), ReadAll(watchedTarget)});
  return real(fd);
}

namespace {

class AtomicFileWrite : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    target_ = std::filesystem::canonical(folder_).string() + "/loan.vnx";
    syncCalls.clear();
  }
  void TearDown() override {
    watchedTarget.clear();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::string target_;
};

TEST_F(AtomicFileWrite, TheNewContentAndTheRenameAreSyncedInTurn) {
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "replacing a file" : "a new file");
    const std::string old = exists ? ReadAll(target_) : "";
    const std::string bytes = exists ? "second" : "first";
    syncCalls.clear();
    watchedTarget = target_;
    ASSERT_TRUE(WriteFileAtomically(target_, bytes));
    watchedTarget.clear();

    ASSERT_EQ(syncCalls.size(), 2u);
    // The temporary file beside the target, while the target still held the old content.
    ExpectTemporaryBeside(syncCalls[0].path, target_);
    EXPECT_EQ(syncCalls[0].targetHeld, old);
    // Then the folder, once the rename had put the new content in place.
    EXPECT_EQ(syncCalls[1].path, std::filesystem::canonical(folder_).string());
    EXPECT_EQ(syncCalls[1].targetHeld, bytes);
    EXPECT_EQ(ReadAll(target_), bytes);
  }
}

TEST_F(AtomicFileWrite, AskingWhetherAFileCanBeWrittenChangesNothing) {
  EXPECT_TRUE(CanWriteFileAtomically(target_));
  EXPECT_FALSE(std::filesystem::exists(target_));
  ASSERT_TRUE(WriteFileAtomically(target_, "kept"));
  EXPECT_TRUE(CanWriteFileAtomically(target_));
  std::filesystem::permissions(target_, std::filesystem::perms::owner_read);
  EXPECT_FALSE(CanWriteFileAtomically(target_));
  EXPECT_FALSE(CanWriteFileAtomically(folder_.string() + "/missing/loan.vnx"));
  EXPECT_FALSE(CanWriteFileAtomically(folder_.string()));  // a folder is no file
  EXPECT_EQ(ReadAll(target_), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(AtomicFileWrite, ScratchFilesAreNewPrivateFilesAndNotSynced) {
  ASSERT_TRUE(WriteFileAtomically(target_, "kept"));
  watchedTarget = target_;
  std::string first, second;
  ASSERT_TRUE(WriteScratchFileBeside(target_, "one", first).ok());
  ASSERT_TRUE(WriteScratchFileBeside(target_, "two", second).ok());
  watchedTarget.clear();
  EXPECT_TRUE(syncCalls.empty());
  // Two runs at once each get a file of their own; the named file is untouched.
  ExpectTemporaryBeside(first, target_);
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadAll(first), "one");
  EXPECT_EQ(ReadAll(second), "two");
  EXPECT_EQ(ReadAll(target_), "kept");

  std::string none;
  EXPECT_FALSE(WriteScratchFileBeside(folder_.string() + "/missing/pic.jpg", "x", none).ok());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 3);
}

TEST_F(AtomicFileWrite, AnyNameTheFileSystemTakesIsWrittenAndReplaced) {
  for (const std::size_t length : {244u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string path = folder_.string() + "/" + std::string(length - 4, 'n') + ".vnx";
    EXPECT_TRUE(CanWriteFileAtomically(path));
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ::chmod(path.c_str(), 0640);
    EXPECT_TRUE(CanWriteFileAtomically(path));
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(ReadAll(path), "second");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    std::string scratch;
    ASSERT_TRUE(WriteScratchFileBeside(path, "scratch", scratch).ok());
    ExpectTemporaryBeside(scratch, path);
    std::filesystem::remove(scratch);
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{std::filesystem::path(path).filename()});
    std::filesystem::remove(path);
  }
  // A name the file system refuses is refused before anything is made.
  const std::string tooLong = folder_.string() + "/" + std::string(252, 'n') + ".vnx";
  EXPECT_FALSE(CanWriteFileAtomically(tooLong));
  const AtomicWriteOutcome outcome = WriteFileAtomicallyOutcome(tooLong, "x");
  EXPECT_EQ(outcome.failed, AtomicWriteOutcome::Step::Create);
  EXPECT_EQ(outcome.error, ENAMETOOLONG);
  EXPECT_TRUE(NamesIn(folder_).empty());
}

TEST_F(AtomicFileWrite, WritersAtOnceDoNotCollideAndALeftoverIsNoLoan) {
  const std::string name = std::string(246, 'w') + ".vnx";
  const std::string target = folder_.string() + "/" + name;
  ASSERT_TRUE(WriteFileAtomically(target, "start"));
  // Two threads of this process and a second process, each writing the one
  // file over and over: every write lands whole, none takes another's file.
  const auto writeMany = [&target](const std::string& bytes) {
    int written = 0;
    for (int i = 0; i < 40; ++i) written += WriteFileAtomically(target, bytes) ? 1 : 0;
    return written;
  };
  const pid_t child = ::fork();
  if (child == 0) ::_exit(writeMany(std::string(3000, 'c')) == 40 ? 0 : 1);
  int first = 0, second = 0;
  std::thread one([&] { first = writeMany(std::string(5000, 'a')); });
  std::thread two([&] { second = writeMany(std::string(7000, 'b')); });
  one.join();
  two.join();
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(first, 40);
  EXPECT_EQ(second, 40);
  const std::string last = ReadAll(target);
  EXPECT_TRUE(last == std::string(3000, 'c') || last == std::string(5000, 'a') || last == std::string(7000, 'b'))
      << last.size();
  EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{name});

  // What a crash leaves behind is never listed as a data file.
  std::string leftover;
  const int fd = OpenTemporaryBeside(target, leftover);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ(NamesIn(folder_).size(), 2u);
  EXPECT_EQ(DataFilesIn(folder_, DataFileKinds::AllButFolders, DataFileOrder::LowerCaseNames),
            std::vector<std::string>{name});
  ExpectTemporaryBeside(leftover, target);
}

// A link at the name says where the user keeps the file: the write goes
// there, also when that file is not made yet, and the link stays a link.
// Links that run in a loop lead nowhere: nothing is written.
// A write that fails says why, as the system gives it, for the message that
// tells the user: the file in the way, the folder missing, the disk full (a
// file-size limit stands in for it). Nothing is left beside the target.
TEST_F(AtomicFileWrite, AFailedWriteSaysWhy) {
  namespace fs = std::filesystem;
  using Step = AtomicWriteOutcome::Step;
  ASSERT_TRUE(WriteFileAtomically(target_, "kept"));
  const std::string readOnly = folder_.string() + "/read-only.vnx";
  ASSERT_TRUE(WriteFileAtomically(readOnly, "kept"));
  fs::permissions(readOnly, fs::perms::owner_read);
  fs::create_directory(folder_ / "folder.vnx");
  const struct {
    const char* what;
    std::string path;
    rlim_t limit;
    Step step;
    int error;
  } cases[] = {
      {"a folder at the name", (folder_ / "folder.vnx").string(), RLIM_INFINITY, Step::Create, EISDIR},
      {"a read-only file", readOnly, RLIM_INFINITY, Step::Create, EACCES},
      {"a missing folder", folder_.string() + "/missing/loan.vnx", RLIM_INFINITY, Step::Create, ENOENT},
      {"no name", "", RLIM_INFINITY, Step::Create, ENOENT},
      {"a full disk", target_, 2, Step::Write, EFBIG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileSizeLimit full(c.limit);
    const AtomicWriteOutcome written = WriteFileAtomicallyOutcome(c.path, "new content");
    EXPECT_EQ(written.failed, c.step);
    EXPECT_EQ(written.error, c.error) << std::strerror(written.error);
    if (c.step == Step::Create) {
      const AtomicWriteOutcome asked = CanWriteFileAtomicallyOutcome(c.path);
      EXPECT_EQ(asked.failed, Step::Create);
      EXPECT_EQ(asked.error, c.error) << std::strerror(asked.error);
    }
  }
  // A scratch file as well.
  std::string scratch;
  const AtomicWriteOutcome nowhere = WriteScratchFileBeside(folder_.string() + "/missing/pic.jpg", "x", scratch);
  EXPECT_EQ(nowhere.failed, Step::Create);
  EXPECT_EQ(nowhere.error, ENOENT);
  {
    const FileSizeLimit full(2);
    const AtomicWriteOutcome cut = WriteScratchFileBeside(target_, "new content", scratch);
    EXPECT_EQ(cut.failed, Step::Write);
    EXPECT_EQ(cut.error, EFBIG);
  }
  EXPECT_EQ(ReadAll(target_), "kept");
  EXPECT_EQ(ReadAll(readOnly), "kept");
  EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"folder.vnx", "loan.vnx", "read-only.vnx"}));
  // As a message puts it after the file's name.
  EXPECT_EQ(WriteErrorInBrackets(EFBIG), " (" + std::string(std::strerror(EFBIG)) + ")");
  EXPECT_EQ(WriteErrorInBrackets(ENOSPC), " (" + std::string(std::strerror(ENOSPC)) + ")");
  EXPECT_EQ(WriteErrorInBrackets(0), "");
}

TEST_F(AtomicFileWrite, ALinkAtTheNameIsFollowedAlsoToAFileNotMadeYet) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directories(elsewhere);
  const struct {
    const char* what;
    fs::path linkTo;  // as the link holds it
    fs::path file;    // the file the write must reach
    bool exists;
  } cases[] = {
      {"a link to a file", elsewhere / "kept.vnx", elsewhere / "kept.vnx", true},
      {"a link to a file not made yet", elsewhere / "new.vnx", elsewhere / "new.vnx", false},
      {"a relative link to a file not made yet", "elsewhere/relative.vnx", elsewhere / "relative.vnx", false},
      {"a link to a link to a file not made yet", folder_ / "second-link.vnx", elsewhere / "chained.vnx", false},
  };
  fs::create_symlink(elsewhere / "chained.vnx", folder_ / "second-link.vnx");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string link = folder_.string() + "/link.vnx";
    if (c.exists) {
      ASSERT_TRUE(WriteFileAtomically(c.file.string(), "old"));
    }
    fs::create_symlink(c.linkTo, link);
    EXPECT_TRUE(CanWriteFileAtomically(link));
    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), c.linkTo);
    EXPECT_EQ(ReadAll(c.file.string()), "new");
    fs::remove(link);
    fs::remove(c.file);
  }
  EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{});

  const std::string loop = folder_.string() + "/loop.vnx";
  fs::create_symlink(folder_ / "back.vnx", loop);
  fs::create_symlink(loop, folder_ / "back.vnx");
  EXPECT_FALSE(CanWriteFileAtomically(loop));
  const AtomicWriteOutcome outcome = WriteFileAtomicallyOutcome(loop, "x");
  EXPECT_EQ(outcome.failed, AtomicWriteOutcome::Step::Create);
  EXPECT_EQ(outcome.error, ELOOP);
  EXPECT_TRUE(fs::is_symlink(loop));
  EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"back.vnx", "elsewhere", "loop.vnx", "second-link.vnx"}));
}

}  // namespace
