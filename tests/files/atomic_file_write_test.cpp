// A replaced file is on the disk before the write reports success: the new
// content is synced before the rename, and the folder after it. Every fsync
// of this program passes through the recorder below, which notes what it
// synced and what the target file held at that moment.
#include "atomic_file_write.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
    EXPECT_TRUE(syncCalls[0].path.starts_with(target_ + ".tmp-")) << syncCalls[0].path;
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
  ASSERT_TRUE(WriteScratchFileBeside(target_, "one", first));
  ASSERT_TRUE(WriteScratchFileBeside(target_, "two", second));
  watchedTarget.clear();
  EXPECT_TRUE(syncCalls.empty());
  // Two runs at once each get a file of their own; the named file is untouched.
  EXPECT_TRUE(first.starts_with(target_ + ".tmp-")) << first;
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadAll(first), "one");
  EXPECT_EQ(ReadAll(second), "two");
  EXPECT_EQ(ReadAll(target_), "kept");

  std::string none;
  EXPECT_FALSE(WriteScratchFileBeside(folder_.string() + "/missing/pic.jpg", "x", none));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 3);
}

}  // namespace
