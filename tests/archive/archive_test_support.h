#pragma once
// Folders, files, times, scripted answers and hand-made zip files for the
// archive tests.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <unistd.h>
#include <zconf.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "archive_date.h"
#include "archive_ui.h"
#include "locale_settings.h"
#include "test_locales.h"
#include "message_box_codes.h"

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = (fs::temp_directory_path() /
             ("archive-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline DateValue At(int year, int month, int day, int hour, int minute, int second) {
  return DateValueMake({year, month, day, hour, minute, second});
}

// Every regular file and link below the folder, as paths relative to it.
inline std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory() || entry.is_symlink())
      files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A file a write makes beside its target for a while has a hidden name: one
// still there was left behind.
inline bool IsWriteTemporary(const std::string& file) {
  return fs::path(file).filename().string().starts_with('.');
}

// Dates in the tests are written month/day/year.
inline void UseSlashDates() { LocaleSetup(DotLocale()); }

// Answers message boxes in order and picks the folder it was given. A message
// beyond the script fails the test.
class ScriptedArchiveUi : public ArchiveUi {
 public:
  explicit ScriptedArchiveUi(std::vector<int> answers = {}, std::string folder = "")
      : answers_(std::move(answers)), folder_(std::move(folder)) {}
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    asked.push_back({title, text});
    if (next_ < answers_.size()) return answers_[next_++];
    ADD_FAILURE() << "unexpected message \"" << title << "\": " << text;
    return mb::ButtonsOf(flags) == mb::Ok ? mb::IdOk : mb::IdNo;
  }
  std::string ChooseFolder(const std::string& title, const std::string& start) override {
    folderTitle = title;
    folderStart = start;
    return folder_;
  }
  size_t Unanswered() const { return answers_.size() - next_; }

  struct Asked {
    std::string title;
    std::string text;
  };
  std::vector<Asked> asked;
  std::string folderTitle;
  std::string folderStart;

 private:
  std::vector<int> answers_;
  size_t next_ = 0;
  std::string folder_;
};

// The "made by" field of an entry made on DOS, on Unix, and on Windows as the
// format's note numbers NTFS (10), as the common zip tools do (11) and on VFAT
// (14): the host byte.
inline constexpr std::uint32_t MadeOnDos = 0;
inline constexpr std::uint32_t MadeOnUnix = 3 << 8;
inline constexpr std::uint32_t MadeOnWindowsNtfs = 10 << 8;
inline constexpr std::uint32_t MadeOnNtfs = 11 << 8;
inline constexpr std::uint32_t MadeOnVfat = 14 << 8;

struct ZipEntry {
  std::string name;
  std::string data;
  std::uint32_t madeBy = MadeOnDos;
};

// A zip file holding the entries as given, names untouched, dated 2023-06-14 14:37:40.
inline void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_fileinfo info {};
    info.tmz_date = {40, 37, 14, 14, 5, 2023};
    ASSERT_EQ(zipOpenNewFileInZip4(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0,
                                   -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, entry.madeBy, 0),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}
