#pragma once
// What the conversion tests share: a private program folder per test, the old
// fixtures, a fixed clock, and a scripted stand-in for the converter's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <string_view>
#include <utility>
#include <vector>

#include "date64.h"
#include "locale_settings.h"
#include "test_locales.h"
#include "convert_files.h"
#include "converted_file.h"
#include "engine_round_trip.h"
#include "file_dialog_doubles.h"
#include "ini_document.h"
#include "message_box_codes.h"
#include "text_scan.h"

// What a translator made of an old file: the new file's keys and its verdict.
struct Translation {
  IniDocument file;
  TranslationProblem problem;
  // A line-by-line file's values not in the U.S. form (NonUsValues::Note).
  std::string notUs;
  // "<missing>" for a key the translator did not write.
  std::string Value(const char* section, const char* key) const {
    const auto value = file.Find(section, key);
    return value ? std::string(*value) : std::string("<missing>");
  }
};

inline Date64 FixedNow() { return Date64Make(2024, 5, 6, 7, 8, 9); }

inline std::string Fixture(const std::string& name) { return std::string(TEST_FIXTURES) + "/" + name; }

// The line-by-line fixture with its line `line` (1 = the first) holding `value` instead.
inline std::string WithLine(const std::string& fixture, size_t line, const std::string& value) {
  const std::string text = ReadBytes(Fixture(fixture));
  const std::vector<std::string_view> lines = textkit::SplitAt(text, "\r\n");
  std::string changed;
  for (size_t i = 0; i < lines.size(); ++i)
    changed.append(i + 1 == line ? std::string_view(value) : lines[i]).append(i + 1 < lines.size() ? "\r\n" : "");
  return changed;
}

// The version-9 fixture with the key holding `value` instead.
inline std::string WithKey(const std::string& fixture, const char* section, const char* key, const char* value) {
  IniDocument file = IniDocument::Parse(ReadBytes(Fixture(fixture)));
  file.Set(section, key, value);
  return file.Bytes();
}

struct AskedBox {
  std::string title;
  std::string text;
  int flags = 0;
  std::string status;  // the status bar's text while the box was shown
};

// Answers the questions in order; every box is recorded, and a question
// beyond the script fails the test.
class ScriptedConverterUi : public ConverterUi {
 public:
  explicit ScriptedConverterUi(std::vector<int> answers = {}) : answers_(std::move(answers)) {}
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    asked.push_back({title, text, flags, status.empty() ? "" : status.back()});
    if (mb::ButtonsOf(flags) == mb::Ok) return mb::IdOk;
    if (next_ >= answers_.size()) {
      ADD_FAILURE() << "unexpected question: " << title << "\n" << text;
      return mb::IdNo;
    }
    return answers_[next_++];
  }
  void SetStatusText(const std::string& text) override { status.push_back(text); }
  void SetProgress(int percent) override { progress.push_back(percent); }

  std::vector<AskedBox> asked;
  std::vector<std::string> status;
  std::vector<int> progress;

 private:
  std::vector<int> answers_;
  size_t next_ = 0;
};

// A program folder, an old-files folder and a target folder of the test's own.
class ConversionTest : public testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    root_ = std::filesystem::path(testing::TempDir()) /
            ("convert-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "program");
    std::filesystem::create_directories(root_ / "old");
    std::filesystem::create_directories(root_ / "target");
  }
  // Every file a run wrote opens in the main program's engine and comes back
  // from its Save as the converter wrote it (engine_round_trip.h says how far).
  void TearDown() override {
    for (const std::string& file : written_)
      if (std::filesystem::exists(file)) ExpectSameFileFromTheEngine(file, root_ / "engine");
    std::filesystem::remove_all(root_);
  }

  std::string ProgramFolder() const { return (root_ / "program").string(); }
  std::string OldFolder() const { return (root_ / "old").string() + "/"; }
  std::string TargetFolder() const { return (root_ / "target").string() + "/"; }
  std::string LogPath() const { return ProgramFolder() + "/Data/Convert.log"; }

  // Copies a fixture into the old-files folder under `name`; its path.
  std::string OldFile(const std::string& fixture, const std::string& name) const {
    const std::string path = OldFolder() + name;
    std::filesystem::copy_file(Fixture(fixture), path);
    return path;
  }

  ConversionSetup Setup() const { return {ProgramFolder(), TargetFolder(), &FixedNow}; }

  ConversionResult Run(std::vector<AvailableFile>& files, ScriptedConverterUi& ui) {
    const ConversionResult result = ConvertFiles(Setup(), files, ui);
    for (size_t index : result.converted) {
      const std::string file = TargetFolder() + std::filesystem::path(files[index].path).filename().string();
      if (std::find(written_.begin(), written_.end(), file) == written_.end()) written_.push_back(file);
    }
    return result;
  }

  std::filesystem::path root_;
  std::vector<std::string> written_;  // the new files of every run
};
