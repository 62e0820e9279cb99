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
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <QFileDialog>
#include <QListView>
#include <QListWidget>
#include <QTimer>

#include <functional>

#include "file_chooser.h"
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

// Works the file dialog of the kind `Dialog` (the programs' own FileChooser or
// the toolkit's QFileDialog) while `open` brings it up: `act` is called on it,
// once it is active, until it says it is done (it then closes the dialog
// itself). A dialog that stays open for a minute is cancelled, so a test fails
// rather than waits for ever; one of the other kind fails the test.
template <typename Dialog>
void WorkFileDialog(const std::function<void()>& open, const std::function<bool(Dialog&)>& act) {
  QTimer poll;
  int waited = 0;
  bool done = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    waited += 20;
    Dialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* shown = dynamic_cast<Dialog*>(widget); shown && shown->isVisible() && shown->isActiveWindow())
        dialog = shown;
      if (auto* other = qobject_cast<QDialog*>(widget); other && other->isVisible() && !dynamic_cast<Dialog*>(widget) &&
                                                        other->findChild<QWidget*>("fileNameEdit")) {
        ADD_FAILURE() << "the other file dialog came";
        other->reject();
      }
    }
    if (!dialog) {
      if (done) poll.stop();
      return;
    }
    if (waited > 60000) {
      ADD_FAILURE() << "the file dialog stayed open";
      dialog->reject();
      return;
    }
    if (!done) done = act(*dialog);
  });
  poll.start(20);
  open();
}

inline void WorkFileChooser(const std::function<void()>& open, const std::function<bool(FileChooser&)>& act) {
  WorkFileDialog<FileChooser>(open, act);
}

// The names the toolkit's dialog lists in the folder it shows, once it has read them.
inline QStringList ToolkitNames(QFileDialog& dialog) {
  auto* view = dialog.findChild<QListView*>("listView");
  QStringList names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names << view->model()->index(row, 0, root).data().toString();
  return names;
}

// The names a file dialog lists, as it shows them.
inline QStringList ChooserNames(FileChooser& dialog) {
  QStringList names;
  auto* list = dialog.findChild<QListWidget*>("listView");
  for (int row = 0; list && row < list->count(); ++row) names << list->item(row)->text();
  return names;
}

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

  // Goes for a restore into a chosen folder, which the toolkit's folder dialog
  // asks for and `act` works; the run's one message says the restore is complete.
  void RestoreThroughFolderDialog(const std::function<bool(QFileDialog&)>& act) {
    WorkFileDialog<QFileDialog>(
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
