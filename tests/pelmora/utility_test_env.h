#pragma once
// The utility's window on the offscreen platform, started in a program folder
// of its own (the utility takes the current directory as its program folder).
// Message boxes and file dialogs answer from scripts; an unexpected one fails
// the test.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <QListWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "file_chooser.h"
#include "file_dialog_wait.h"
#include "file_type.h"
#include "message_box.h"
#include "gadget_registry.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "utility_dialogs.h"
#include "utility_ids.h"
#include "utility_main.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

namespace fs = std::filesystem;

// The application with the utility's style and fonts, set up once; like the
// utility, it does not end when its last window closes.
inline QApplication& UtilityTestApp() {
  static QApplication& app = [] () -> QApplication& {
    QApplication& made = TestApp();
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    StartUiLayer();
    return made;
  }();
  return app;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Answers of the file dialogs, in order; a dialog beyond them fails the test.
class ScriptedDialogs : public UtilityDialogs {
 public:
  struct Asked {
    std::string title;
    std::string start;
  };
  std::deque<std::string> fileNames;
  std::deque<std::vector<std::string>> fileLists;
  std::deque<std::string> folders;
  std::vector<Asked> asked;

  std::string FileName(const std::string& title, const std::string& start, const std::vector<FileType>&) override {
    asked.push_back({title, start});
    return Next(fileNames, title);
  }
  std::vector<std::string> FileNames(const std::string& title, const std::vector<FileType>&) override {
    asked.push_back({title, ""});
    return Next(fileLists, title);
  }
  std::string FolderName(const std::string& title, const std::string& start) override {
    asked.push_back({title, start});
    return Next(folders, title);
  }

 private:
  template <typename T>
  T Next(std::deque<T>& answers, const std::string& title) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected dialog \"" << title << "\"";
      return T{};
    }
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// A program folder with Data/Deviru.daz and data files, the current directory
// while the test runs.
class UtilityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UtilityTestApp(); }

  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = (fs::temp_directory_path() /
               ("pelmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                  .string();
    fs::remove_all(folder_);
    fs::create_directories(folder_ + "/Data");
    previous_ = fs::current_path();
    fs::current_path(folder_);
    ResetUtilityState();
    SetUtilityDialogs(&dialogs);
    // A message box no test scripted fails the test instead of waiting for a click.
    unscripted_ = std::make_unique<ScriptedMessageBoxes>(std::vector<int>{}, FailOnUnexpectedBox());
  }

  void TearDown() override {
    window_.reset();
    unscripted_.reset();
    SetUtilityDialogs(nullptr);
    ResetUtilityState();
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  std::string Path(const std::string& relative) const { return folder_ + "/" + relative; }
  void WriteIni(const std::string& text) { WriteFile(Path("Data/Deviru.daz"), text); }

  // Starts the utility; messages of the start-up answer from `answers`.
  void Start(const std::string& parameter = "", std::vector<int> answers = {}) {
    ScriptedMessageBoxes boxes(std::move(answers), FailOnUnexpectedBox());
    window_.reset(StartBackupUtility(parameter, {15, 1920, 1080}));
    ASSERT_NE(window_, nullptr);
    Activate();
    EXPECT_EQ(boxes.Remaining(), 0u);
  }

  void Activate() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  UtilityWindow& Window() { return *window_; }
  void Click(int gadget) { QTest::mouseClick(GadgetWidget(gadget), Qt::LeftButton); }

  // Goes for a restore into a chosen folder, which the folder dialog asks for
  // and `act` works; the run's one message says the restore is complete.
  void RestoreThroughFolderDialog(const std::function<bool(FileChooser&)>& act) {
    WorkFileChooser(
        [&] {
          ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
          Click(GadgetRestoreGo);
          ASSERT_EQ(boxes.Asked().size(), 1u);
          EXPECT_EQ(boxes.Asked()[0].title, "Restore complete!") << boxes.Asked()[0].text;
        },
        act);
  }

  ScriptedDialogs dialogs;
  std::string folder_;
  fs::path previous_;
  std::unique_ptr<UtilityWindow> window_;
  std::unique_ptr<ScriptedMessageBoxes> unscripted_;
};
