// The header-text editor on its real widgets: opening in each mode, the block
// controls, the change rules of Save, Load default text and Cancel, and the
// files it leaves.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "beep.h"
#include "clipboard_offers.h"
#include "data_file_load.h"
#include "data_file_save.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "whole_frames.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_state.h"
#include "header_text_window.h"
#include "ini_file.h"
#include "main_bindings.h"
#include "menu_command_env.h"
#include "message_box_codes.h"
#include "paste_cases.h"
#include "preferences.h"
#include "scaled_run.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class HeaderTextWindowTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    PrefsIniPath = File("Data/Deviru.daz");
    std::ofstream(PrefsIniPath) << "[Prefs]\r\ndhdrtxt=1\r\ndinclh=1\r\n";
    HeaderTextPresent = 1;
    PrefIncludeHeader = 1;
  }
  void TearDown() override {
    if (QWidget* editor = WindowWidget(WindowHeaderText)) editor->close();
    MenuCommandTest::TearDown();
  }
  // Runs the editor in `mode` and `act` in it once it is up; the result then.
  std::string Run(const char* mode, const std::function<void()>& act) {
    WhenActive(WindowHeaderText, [act](QWidget&) { act(); });
    Session.FormParam = mode;
    HeaderTextWindow();
    const std::string result = Session.FormParam;
    if (QWidget* editor = WindowWidget(WindowHeaderText)) editor->close();
    return result;
  }
  std::string DefaultFile() const { return DefaultHeaderPath(folder); }
  std::string CustomFile() const { return TempHeaderPath(folder); }
  static QTextEdit* Editor(int block) { return HdrEditorWidget(block); }
  static std::string Text(int block) { return Editor(block)->toPlainText().toStdString(); }
  static QComboBox* List(GadgetId id) { return qobject_cast<QComboBox*>(GadgetWidget(id)); }
  static bool Pressed(int block, HdrTool tool) { return HdrToolAction(block, tool)->isChecked(); }
  static void Trigger(int block, HdrTool tool) { HdrToolAction(block, tool)->trigger(); }
  static void Focus(GadgetId id) { GadgetWidget(id)->setFocus(Qt::TabFocusReason); }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void Type(const char* keys) { QTest::keyClicks(Focused(), keys); }
  static void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
  static void Press(GadgetId button) { ClickButton(GadgetWidget(button)); }
  static bool Enabled(GadgetId id) { return GadgetWidget(id)->isEnabled(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(HeaderTextWindowTest, CustomModeWithoutFilesOpensFourDefaultBlocks) {
  const std::string result = Run("Custom", [] {
    for (int block = 0; block < 4; ++block) {
      EXPECT_EQ(Text(block), "");
      EXPECT_EQ(List(HdrFontList(block))->currentText(), "Arial");
      EXPECT_EQ(List(HdrSizeList(block))->currentText(), "11");
      EXPECT_TRUE(Pressed(block, ToolCentre));
      EXPECT_FALSE(Pressed(block, ToolLeft) || Pressed(block, ToolRight) || Pressed(block, ToolBold));
      EXPECT_EQ(Editor(block)->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    }
    EXPECT_FALSE(Enabled(GadgetHdrLoadDefault));
    EXPECT_FALSE(Enabled(GadgetHdrSave));
    EXPECT_EQ(Focused(), Editor(0));
    EXPECT_FALSE(Shell()->window.isEnabled()) << "the owner waits";
    if (const char* shots = std::getenv("SHOT_DIR"))
      WindowWidget(WindowHeaderText)->grab().save(QString(shots) + "/header_text_window.png");
    Press(GadgetHdrCancel);
  });
  EXPECT_EQ(result, "CANCEL");
  EXPECT_TRUE(Shell()->window.isEnabled());
  EXPECT_FALSE(std::filesystem::exists(CustomFile()));
}

TEST_F(HeaderTextWindowTest, TypingTabsAndSavingTheCustomHeader) {
  std::ofstream(DefaultFile()) << "h1=Lender~Arial~12~1~0~0~1\r\n";
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ResetBeepCount();
  const std::string result = Run("Custom", [] {
    EXPECT_TRUE(Enabled(GadgetHdrLoadDefault)) << "a default header exists";
    Focus(HdrEditor(2));
    Type("  Rate ~5%  ");
    EXPECT_EQ(BeepCount(), 1) << "a typed tilde beeps";
    EXPECT_EQ(Text(2), "  Rate 5%  ");
    Focus(HdrEditor(3));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Editor(0)) << "Tab in block 4 goes to block 1";
    Focus(HdrEditor(2));
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(Focused(), Editor(3)) << "Shift+Tab goes back, not on to the next block";
    EXPECT_NE(Focused(), Editor(2));
    EXPECT_EQ(Text(2), "Rate 5%");
    EXPECT_TRUE(Enabled(GadgetHdrSave));
    Trigger(2, ToolBold);
    Trigger(2, ToolRight);
    EXPECT_FALSE(Pressed(2, ToolCentre));
    Trigger(2, ToolRight);
    EXPECT_TRUE(Pressed(2, ToolRight)) << "the pressed alignment stays pressed";
    EXPECT_TRUE(Editor(2)->font().bold());
    EXPECT_EQ(Editor(2)->document()->defaultTextOption().alignment(), Qt::AlignRight);
    List(HdrFontList(2))->setCurrentIndex(1);
    emit List(HdrFontList(2))->activated(1);
    EXPECT_EQ(Editor(2)->font().family(), "Courier New");
    EXPECT_EQ(Focused(), Editor(2));
    Press(GadgetHdrSave);
  });
  EXPECT_EQ(result, "SAVED");
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Custom Header Text saved");
  EXPECT_EQ(Bytes(CustomFile()),
            "h1=~Arial~11~0~0~0~1\r\nh2=~Arial~11~0~0~0~1\r\nh3=Rate 5%~Courier New~11~1~0~0~2\r\n"
            "h4=~Arial~11~0~0~0~1\r\n");
}

// Pasted into a block, text goes in as the same characters typed would: a line
// break as a blank, a "~" or a control character left out with the beep, a
// thousand characters whole. A clipboard that offers nothing yet (its owner
// has not answered) pastes nothing, and of formatted text only the plain text
// goes in.
TEST_F(HeaderTextWindowTest, APasteGoesInAsTypedTextDoes) {
  const QString thousand = ThousandCharactersOnTwentyLines();
  const PasteCase cases[] = {
      {[] { OfferTextOnClipboard("Ten chars."); }, Qt::Key_V, Qt::ControlModifier, "Ten chars.", 0},
      {[&] { OfferTextOnClipboard(thousand); }, Qt::Key_Insert, Qt::ShiftModifier,
       QString(thousand).replace('\n', ' ').toStdString(), 0},
      {[] { OfferTextOnClipboard("Rate\r\n~5%\x01"); }, Qt::Key_V, Qt::ControlModifier, "Rate 5%", 1},
      {[] { OfferNothingOnClipboard(); }, Qt::Key_V, Qt::ControlModifier, "", 0},
      {[] { OfferRichAndPlainOnClipboard("**Bold** words", "<b>Bold</b> words", "Plain words"); }, Qt::Key_V,
       Qt::ControlModifier, "Plain words", 0},
  };
  ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("Custom", [&] {
    for (const PasteCase& paste : cases) {
      SCOPED_TRACE(paste.kept.substr(0, 20));
      Focus(HdrEditor(1));
      Editor(0)->clear();
      Focus(HdrEditor(0));
      ExpectPasted(Editor(0), paste);
    }
    Press(GadgetHdrCancel);  // discard? Yes
  });
  EXPECT_EQ(result, "CANCEL");
}

// Each block's editor shows its whole grey box at the scale the test program
// runs at, laid out as the start-up chooses at 96, 120 and 144 dots per inch.
TEST_F(HeaderTextWindowTest, EachBlockShowsItsWholeBox) {
  for (const QSize size : {QSize(790, 564), QSize(988, 705), QSize(1185, 846)}) {
    SetLayoutScale(size.width(), size.height());
    Run("Custom", [&size] {
      ExpectWholeFrames(*WindowWidget(WindowHeaderText), {Editor(0), Editor(1), Editor(2), Editor(3)}, 200,
                        QString("header_text_%1").arg(size.width()));
      Press(GadgetHdrCancel);
    });
  }
}

TEST(HeaderTextScaledTest, EachBlockShowsItsWholeBoxAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "HeaderTextWindowTest.EachBlockShowsItsWholeBox"), 0);
}

// The header file keeps 8-bit text: a block it cannot hold is refused on
// leaving and by Save, which neither writes nor says "saved".
TEST_F(HeaderTextWindowTest, TextTheHeaderFileCannotHoldIsNeverSaved) {
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
  const std::string result = Run("Default", [&] {
    Focus(HdrEditor(0));
    Editor(0)->setPlainText("\u0141\u00F3d\u017A");  // as pasted
    Focus(HdrEditor(1));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(Focused(), Editor(0));
    EXPECT_EQ(Text(0), "\u0141\u00F3d\u017A");
    Press(GadgetHdrSave);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(Focused(), Editor(0));
    EXPECT_FALSE(std::filesystem::exists(DefaultFile()));
    Editor(0)->setPlainText("L\u00F3dz");
    Press(GadgetHdrSave);
  });
  ASSERT_EQ(boxes.Asked().size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(boxes.Asked()[i].title, "Illegal entry...");
    EXPECT_EQ(boxes.Asked()[i].text, "These characters cannot be saved:  \u0141 \u017A\r\n\r\n"
                                     "Please replace or remove them.");
  }
  EXPECT_NE(boxes.Asked()[2].title, "Illegal entry...");
  EXPECT_EQ(Bytes(DefaultFile()).substr(0, 8), "h1=L\xF3" "dz~");
}

TEST_F(HeaderTextWindowTest, LoadedDefaultTextIsNoChangeUntilEdited) {
  std::ofstream(DefaultFile()) << "h1=Lender~Times New Roman~12~1~1~0~0\r\nh2=Main St.~Arial~9~0~0~1~3\r\n";
  ScriptedMessageBoxes boxes({mb::IdYes, mb::IdOk, mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("Custom", [] {
    Focus(HdrEditor(0));
    Type("x");
    Focus(HdrEditor(1));
    Press(GadgetHdrLoadDefault);  // Discard all text/changes? Yes
    EXPECT_EQ(Text(0), "Lender");
    EXPECT_EQ(List(HdrFontList(0))->currentText(), "Times New Roman");
    EXPECT_TRUE(Pressed(0, ToolBold) && Pressed(0, ToolItalic) && Pressed(0, ToolLeft));
    EXPECT_TRUE(Editor(0)->font().italic());
    EXPECT_FALSE(Pressed(1, ToolLeft) || Pressed(1, ToolCentre) || Pressed(1, ToolRight)) << "alignment 3";
    EXPECT_EQ(Editor(1)->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_TRUE(Editor(1)->font().underline());
    EXPECT_EQ(Text(3), "") << "a missing line reads empty";
    Press(GadgetHdrSave);  // There are no changes to save... OK
    EXPECT_EQ(Focused(), GadgetWidget(GadgetHdrCancel));
    Focus(HdrEditor(3));
    Type("Fourth");
    Press(GadgetHdrCancel);  // the text typed is a change: Cancel asks first
  });
  EXPECT_EQ(result, "CANCEL");
  ASSERT_EQ(boxes.Asked().size(), 3u);
  EXPECT_EQ(boxes.Asked()[0].text, "Discard all text/changes?");
  EXPECT_EQ(boxes.Asked()[1].title, "Please note...");
  EXPECT_EQ(boxes.Asked()[2].title, "Please confirm action");
  EXPECT_FALSE(std::filesystem::exists(CustomFile()));
}

TEST_F(HeaderTextWindowTest, CloseBoxAfterAChangeAsksAndNoKeepsTheEditor) {
  ScriptedMessageBoxes boxes({mb::IdNo, mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("Custom", [] {
    Focus(HdrEditor(1));
    Type("Text\r");
    EXPECT_EQ(Text(1), "Text") << "Enter moves on and enters no line break";
    WindowWidget(WindowHeaderText)->close();
    EXPECT_TRUE(WindowWidget(WindowHeaderText)->isVisible());
    EXPECT_EQ(Focused(), Editor(0));
    WindowWidget(WindowHeaderText)->close();
  });
  EXPECT_EQ(result, "CANCEL");
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please confirm action");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
}

// Text being typed is a change for Cancel's question, whichever way Cancel
// comes; No keeps the editor and the text, which Save then stores.
TEST_F(HeaderTextWindowTest, TextBeingTypedIsAChangeCancelAsksAbout) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Alt+C", [] { QTest::keyClick(WindowWidget(WindowHeaderText), Qt::Key_C, Qt::AltModifier); }},
      {"the Cancel button", [] { QTest::mouseClick(GadgetWidget(GadgetHdrCancel), Qt::LeftButton); }},
      {"the close box", [] { WindowWidget(WindowHeaderText)->close(); }},
  };
  const std::string result = Run("Custom", [&] {
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(ways[way].first);
      Focus(HdrEditor(way));
      Type("Typed");
      ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
      ways[way].second();
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "Please confirm action");
      EXPECT_TRUE(WindowWidget(WindowHeaderText)->isVisible());
      EXPECT_EQ(Text(way), "Typed");
    }
    ScriptedMessageBoxes saved({mb::IdOk}, FailOnUnexpectedBox());
    QTest::keyClick(WindowWidget(WindowHeaderText), Qt::Key_S, Qt::AltModifier);
  });
  EXPECT_EQ(result, "SAVED");
  EXPECT_EQ(Bytes(CustomFile()).substr(0, 9), "h1=Typed~");
}

TEST_F(HeaderTextWindowTest, EmptyDefaultHeaderWithoutAFileTurnsTheOptionOff) {
  shell_->form.SetEnabled(GadgetDefaultHeader, true);
  shell_->form.SetState(GadgetDefaultHeader, 1);
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  const std::string result = Run("Default", [] {
    EXPECT_FALSE(Enabled(GadgetHdrLoadDefault));
    Focus(HdrEditor(0));
    Type("  ");
    Trigger(0, ToolItalic);
    Press(GadgetHdrSave);
  });
  EXPECT_EQ(result, "");
  ASSERT_EQ(boxes.Asked().size(), 1u) << "no erase question without a file";
  EXPECT_EQ(boxes.Asked()[0].title, "Default Header Text updated");
  EXPECT_FALSE(std::filesystem::exists(DefaultFile()));
  EXPECT_EQ(ReadPref("Prefs", "dhdrtxt", PrefsIniPath), "0");
  EXPECT_EQ(ReadPref("Prefs", "dinclh", PrefsIniPath), "0");
  EXPECT_EQ(HeaderTextPresent, 0);
  EXPECT_EQ(shell_->form.State(GadgetDefaultHeader), 0);
  EXPECT_FALSE(shell_->form.Enabled(GadgetDefaultHeader));
}

TEST_F(HeaderTextWindowTest, DeleteTextAsksOnlyForText) {
  std::ofstream(CustomFile()) << "h1=Keep me~Arial~11~0~0~0~1\r\nh2=~Arial~11~0~0~0~1\r\n";
  ScriptedMessageBoxes boxes({mb::IdNo, mb::IdYes, mb::IdYes}, FailOnUnexpectedBox());
  Run("Custom", [] {
    GadgetWidget(ToolBarHdrBlock1 + 1)->actions().back()->trigger();  // block 2 is empty: no question
    EXPECT_FALSE(Enabled(GadgetHdrSave));
    QAction* erase = GadgetWidget(ToolBarHdrBlock1)->actions().back();
    erase->trigger();  // No
    EXPECT_EQ(Text(0), "Keep me");
    erase->trigger();  // Yes
    EXPECT_EQ(Text(0), "");
    EXPECT_EQ(Focused(), Editor(0));
    EXPECT_TRUE(Enabled(GadgetHdrSave));
    Press(GadgetHdrCancel);  // the emptied block is a change: Cancel asks
  });
  EXPECT_EQ(boxes.Asked().size(), 3u);
}

TEST_F(HeaderTextWindowTest, ACustomHeaderSurvivesSaveAndReopenOfTheLoan) {
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdNo}, FailOnUnexpectedBox());
  Run("Custom", [] {
    Focus(HdrEditor(1));
    Editor(1)->insertPlainText("Caf\u00e9 loan 7");
    Trigger(1, ToolUnderline);
    Press(GadgetHdrSave);
  });
  shell_->form.SetState(GadgetCustomHeader, 1);
  const std::string loan = File("loan.vnx");
  ASSERT_NE(SaveDataFile(*bench, loan), 0);
  std::filesystem::remove(CustomFile());  // a new loan on the form
  ASSERT_EQ(LoadDataFile(*bench, loan), 1);
  EXPECT_EQ(shell_->form.State(GadgetCustomHeader), 1);
  Run("Custom", [] {
    EXPECT_EQ(Text(1), "Caf\xC3\xA9 loan 7");
    EXPECT_TRUE(Pressed(1, ToolUnderline));
    EXPECT_TRUE(Editor(1)->font().underline());
    Press(GadgetHdrCancel);
  });
}

}  // namespace
