// A button's Alt key acts as a click on it: the field being edited is left
// first, then the button acts; a key two buttons share only moves the focus.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "qt_test_env.h"
#include "window_helpers.h"

namespace {

class LeavingRecorder : public QObject {
 public:
  explicit LeavingRecorder(std::vector<std::string>& log) : log_(log) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) log_.push_back("field left");
    return false;
  }

 private:
  std::vector<std::string>& log_;
};

class ButtonMnemonicsTest : public QtTest {
 protected:
  void SetUp() override {
    StartUiLayer();
    auto* layout = new QVBoxLayout(window.get());
    for (QWidget* control : std::initializer_list<QWidget*>{field, cancel, keep, twoA, twoB, off})
      layout->addWidget(control);
    field->installEventFilter(&recorder);
    QObject::connect(cancel, &QPushButton::clicked, [this] { log.push_back("Cancel clicked"); });
    QObject::connect(keep, &QCheckBox::clicked, [this] { log.push_back("Keep clicked"); });
    QObject::connect(twoA, &QPushButton::clicked, [this] { log.push_back("Two clicked"); });
    QObject::connect(off, &QPushButton::clicked, [this] { log.push_back("Off clicked"); });
    off->setEnabled(false);
    ShowAndActivate(*window);
  }

  std::vector<std::string> log;
  LeavingRecorder recorder{log};
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QLineEdit* field = new QLineEdit;
  QPushButton* cancel = new QPushButton("&Cancel");
  QCheckBox* keep = new QCheckBox("&Keep");
  QPushButton* twoA = new QPushButton("&Two");
  QPushButton* twoB = new QPushButton("&Twin");
  QPushButton* off = new QPushButton("&Off");
};

TEST_F(ButtonMnemonicsTest, AButtonsKeyLeavesTheFieldThenClicks) {
  struct Case {
    Qt::Key key;
    QWidget* focusAfter;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {Qt::Key_C, cancel, {"field left", "Cancel clicked"}},
      {Qt::Key_K, keep, {"field left", "Keep clicked"}},
      {Qt::Key_T, twoA, {"field left"}},  // shared: the focus moves, nothing is clicked
      {Qt::Key_O, field, {}},             // disabled: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    field->setFocus();
    log.clear();
    QTest::keyClick(window.get(), c.key, Qt::AltModifier);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(QApplication::focusWidget(), c.focusAfter);
  }
  EXPECT_TRUE(keep->isChecked());
}

}  // namespace
