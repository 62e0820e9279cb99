#include "gadget_registry.h"
#include "program_fonts.h"
#include "qt_test_env.h"
#include "window_helpers.h"

#include <QFont>
#include <QFontInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

class WindowHelpersTest : public QtTest {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(editor);
    RegisterWindow(1, window.get());
    RegisterGadget(245, first);
    RegisterGadget(310, editor);
    ShowAndActivate(*window);
  }

  std::unique_ptr<QWidget> window;
  QLineEdit* first = new QLineEdit;
  QLineEdit* second = new QLineEdit;
  QTextEdit* editor = new QTextEdit;
};

TEST_F(WindowHelpersTest, SendKeysTypesOnlyTheFirstCharacter) {
  first->setFocus();
  SendKeys("Ab");
  EXPECT_EQ(first->text(), "A");
  SendKeys("\tx");
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(second->text(), "");
  SendKeys("");
  EXPECT_TRUE(second->hasFocus());
}

TEST_F(WindowHelpersTest, SelectAllTextSelectsTheWholeField) {
  first->setText("12,345.00");
  editor->setPlainText("two\nlines");
  SelectAllText(245);
  SelectAllText(310);
  SelectAllText(999);  // no such gadget: nothing happens
  EXPECT_EQ(first->selectedText(), "12,345.00");
  EXPECT_EQ(editor->textCursor().selectedText().size(), 9);
}

TEST_F(WindowHelpersTest, CursorShapesByName) {
  const std::pair<const char*, Qt::CursorShape> cases[] = {
      {"WAIT", Qt::WaitCursor},  {"hand", Qt::PointingHandCursor}, {"Help", Qt::WhatsThisCursor},
      {"no", Qt::ForbiddenCursor}, {"startup", Qt::BusyCursor},    {"bogus", Qt::ArrowCursor},
      {"normal", Qt::ArrowCursor},
  };
  for (const auto& [name, shape] : cases) {
    SetCursorShape(1, name);
    EXPECT_EQ(window->cursor().shape(), shape) << name;
  }
  SetCursorShape(77, "wait");  // no such window
}

TEST_F(WindowHelpersTest, ProgramFontsResolveToTheirMetricTwins) {
  StartUiLayer();
  struct Case {
    const QFont* font;
    const char* family;
    int points;
    bool bold, italic, underline;
  };
  const Case cases[] = {
      {&FontArial8, "Liberation Sans", 8, false, false, false},
      {&FontArial7BoldUnder, "Liberation Sans", 7, true, false, true},
      {&FontArial9BoldItalic, "Liberation Sans", 9, true, true, false},
      {&FontTimes14BoldItalic, "Liberation Serif", 14, true, true, false},
      {&FontTahoma8, "DejaVu Sans", 8, false, false, false},
      {&FontGadgetBold, "Liberation Sans", 8, true, false, false},
  };
  for (const Case& c : cases) {
    const QFontInfo info(*c.font);
    EXPECT_EQ(info.family(), c.family) << c.font->family().toStdString();
    EXPECT_EQ(c.font->pointSize(), c.points);
    EXPECT_EQ(info.bold(), c.bold);
    EXPECT_EQ(info.italic(), c.italic);
    EXPECT_EQ(c.font->underline(), c.underline);
  }
  EXPECT_TRUE(FaceLoads("Courier New"));
  EXPECT_FALSE(FaceLoads("No Such Face Anywhere"));
}

}  // namespace
