#pragma once
// The converter's main window on the offscreen platform, in a program folder and
// on a settings store of the test's own (the paths window reads the previous
// install's record there, and tests write one), with the United States
// separators the old files were written with.
#include <QAbstractButton>
#include <QRect>
#include <QString>
#include <QTreeWidget>
#include <QListWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

#include "locale_settings.h"
#include "scoped_environment.h"
#include "test_locales.h"
#include "qt_test_env.h"
#include "window_wait.h"
#include "converter_actions.h"
#include "converter_geometry.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "gadget_registry.h"
#include "main_window.h"
#include "shown_text_box.h"
#include "window_helpers.h"

template <typename Widget>
Widget* Gadget(int id) {
  return qobject_cast<Widget*>(GadgetWidget(id));
}

// Every character of a shown text can be seen: it fits, or its box scrolls to
// it; nothing runs off to the right, and nothing is cut below without a scroll
// bar.
// Every line of a text box, scrolled anywhere, shows whole or not at all. A
// line's place is a pixel taller than its text where the font's height is not
// a whole number of pixels: that pixel may show at an edge.
inline testing::AssertionResult LinesShowWhole(int id) {
  auto* box = qobject_cast<QPlainTextEdit*>(GadgetWidget(id));
  if (box == nullptr) return testing::AssertionFailure() << "no text box";
  QScrollBar* scroll = box->verticalScrollBar();
  for (int value = scroll->minimum(); value <= scroll->maximum(); ++value) {
    scroll->setValue(value);
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
      for (int i = 0; i < block.layout()->lineCount(); ++i) {
        QTextCursor start(block);
        start.setPosition(block.position() + block.layout()->lineAt(i).textStart());
        const QRect line = box->cursorRect(start);
        const QRect shown = line.intersected(box->viewport()->rect());
        if (shown.height() > 1 && shown != line)
          return testing::AssertionFailure() << "a line at " << line.y() << "+" << line.height() << " in a box "
                                             << box->viewport()->height() << " high, scrolled to " << value;
      }
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult ShowsWhole(int id, const std::string& text) {
  QWidget* widget = GadgetWidget(id);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().toStdString() != text) return testing::AssertionFailure() << "another text";
    const QRect room = label->contentsRect();
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
    if (needed.width() > room.width() || needed.height() > room.height())
      return testing::AssertionFailure() << "a label of " << room.width() << "x" << room.height() << " cuts a text of "
                                         << needed.width() << "x" << needed.height();
    return testing::AssertionSuccess();
  }
  auto* edit = qobject_cast<QPlainTextEdit*>(widget);
  if (edit == nullptr) return testing::AssertionFailure() << "no text box";
  if (ShownText(*edit).toStdString() != text) return testing::AssertionFailure() << "another text";
  if (edit->horizontalScrollBar()->maximum() > 0) return testing::AssertionFailure() << "runs off to the right";
  const bool fits = edit->verticalScrollBar()->maximum() == 0;
  if (!fits && !edit->verticalScrollBar()->isVisible()) return testing::AssertionFailure() << "cut, no scroll bar";
  return testing::AssertionSuccess();
}

class ConverterWindowTest : public QtTest {
 protected:
  void SetUp() override {
    StartUiLayer();
    LocaleSetup(DotLocale());
    root_ = std::filesystem::path(testing::TempDir()) /
            ("tandrel-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "program" / "Data");
    std::filesystem::create_directories(root_ / "old");
    settingsStore_.emplace("XDG_CONFIG_HOME", (root_ / "config").string());
    ResetConverterState((root_ / "program").string());
    SetConverterScale(kDesignWidth, kDesignHeight);
    window_.reset(BuildConverterWindow(kDesignWidth, kDesignHeight));
    BindConverterWindow(window_.get());
    ShowAndActivate(*window_);
  }
  void TearDown() override {
    window_.reset();
    settingsStore_.reset();
    std::filesystem::remove_all(root_);
  }

  std::string ProgramFolder() const { return (root_ / "program").string(); }
  std::string DataFolder() const { return ProgramFolder() + "/Data/"; }
  std::string OldFolder() const { return (root_ / "old").string() + "/"; }
  std::string LogPath() const { return ProgramFolder() + "/Data/Convert.log"; }

  void CopyFixture(const std::string& fixture, const std::string& path) const {
    std::filesystem::copy_file(std::string(CONVERT_FIXTURES) + "/" + fixture, path);
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string Text(int id) {
    if (auto* label = Gadget<QLabel>(id)) return label->text().toStdString();
    if (auto* edit = Gadget<QPlainTextEdit>(id)) return ShownText(*edit).toStdString();
    if (auto* button = Gadget<QAbstractButton>(id)) return button->text().toStdString();
    return "";
  }
  static std::vector<std::string> Available() {
    std::vector<std::string> items;
    const auto* list = Gadget<QTreeWidget>(GadgetAvailableList);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      items.push_back((list->topLevelItem(i)->checkState(0) == Qt::Checked ? "[x] " : "[ ] ") +
                      list->topLevelItem(i)->text(0).toStdString());
    return items;
  }
  static std::vector<std::string> Converted() {
    std::vector<std::string> items;
    const auto* list = Gadget<QListWidget>(GadgetConvertedList);
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
  }
  // Saves what the window shows, for a look at it.
  static void Grab(QWidget& window, const std::string& name) {
    window.grab().save(QString::fromStdString(testing::TempDir() + name));
  }

  std::filesystem::path root_;
  std::optional<ScopedEnvironment> settingsStore_;
  std::unique_ptr<QWidget> window_;
};
