#pragma once
// The main window as the user has it: every handler bound, the main loop's
// keys and menu, and loans opened with Ctrl+O and the file dialog from a
// folder of the test's own, where the cases save them too.
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cell_edit_window_env.h"
#include "event_deadline.h"
#include "file_dialog_wait.h"
#include "file_name_items.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_loop.h"
#include "main_window.h"
#include "pdf_viewer.h"
#include "preferences.h"
#include "program_state.h"

class LoanWindowTest : public CellEditWindowTest {
 protected:
  void SetUp() override {
    CellEditWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    std::filesystem::create_directories(Folder() + "/Data");
    Program.ProgramFolder = Folder();
    DataFolder = Folder();
    PrefPdfFormat = 1;
    SetPdfViewerLauncher([](const std::string&, const std::string&, ProgramEnded) { return true; });
    loop_ = std::make_unique<MainLoop>(*shell_);
  }
  void TearDown() override {
    loop_.reset();
    CellEditWindowTest::TearDown();
  }

  std::string Folder() const { return folder_.path().toStdString(); }

  // A copy of a schedule-check fixture in the test's folder: what the case
  // saves can never reach the sources.
  std::string Loan(const std::string& name) const {
    const std::string copy = Folder() + "/" + name;
    std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/../../engine/schedule_check/fixtures/" + name, copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy;
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The value a saved data file gives `key`.
  static std::string Stored(const std::string& path, const std::string& key) {
    const std::string text = Bytes(path);
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "<none>";
    const size_t start = at + key.size() + 2;
    return text.substr(start, text.find('\r', start) - start);
  }

  void Activate() {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  // The next file dialog picks `path`, or is cancelled for "". One that does
  // not come within the deadline, or stays open after the pick, fails the test.
  void AnswerFileDialog(const std::string& path) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [this, poll, path, clock] {
      QDialog* dialog = ShownFileDialog();
      const bool shown = dialog != nullptr;
      if (!shown && clock->elapsed() < kEventDeadlineMs) return;
      poll->stop();
      poll->deleteLater();
      if (!shown) {
        ADD_FAILURE() << "no file dialog took " << path;
        return;
      }
      dialogTitles_.push_back(dialog->windowTitle().toStdString());
      QPointer<QDialog> answered(dialog);
      if (path.empty()) {
        dialog->reject();
      } else {
        // The whole path typed into the name field as it is shown, as a file that does not exist yet is.
        TypeIntoFileDialog(*dialog, FileNameText(path));
      }
      QTimer::singleShot(3000, [answered, path] {
        if (!answered || !answered->isVisible()) return;
        ADD_FAILURE() << "the file dialog stayed open for " << path;
        answered->reject();
      });
    });
    poll->start(20);
  }
  // A right click on the rate type as the window system delivers it (press,
  // context menu, release), on the window as the last dialog left it: after a
  // dialog the combo may get no focus event before its context menu.
  static void RightClickRateType() {
    QWidget* combo = GadgetWidget(GadgetRateType);
    QWidget* window = combo->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, combo->mapTo(window, combo->rect().center()));
  }
  void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    Activate();
    QTest::keyClick(Focused() ? Focused() : &Window(), key, modifiers);
  }
  // Ctrl+O and the file picked in the dialog.
  void Open(const std::string& path) {
    AnswerFileDialog(path);
    Keys(Qt::Key_O);
    ASSERT_EQ(Session.DataFileName, path);
    ASSERT_GT(ListRows(), 0);
  }
  void SaveAs(const std::string& path) {
    Activate();
    ASSERT_TRUE(Window().MenuItem(MenuFileSaveAs)->isEnabled());
    AnswerFileDialog(path);
    Window().MenuItem(MenuFileSaveAs)->trigger();
  }

  QTemporaryDir folder_;
  std::unique_ptr<MainLoop> loop_;
  std::vector<std::string> dialogTitles_;
};
