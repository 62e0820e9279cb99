// The comments and header editors opened from the preferences window: what
// each gives back to it.
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

#include "default_comments_state.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_state.h"
#include "ids.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences_working.h"
#include "preferences_window_env.h"
#include "qt_test_env.h"
#include "window_wait.h"

namespace {

TEST_F(PreferencesWindowTest, TheFirstDefaultHeaderEnablesTheIncludeBox) {
  std::filesystem::remove(DefaultHeaderPath(folder));
  Open([this](QWidget&) {
    EXPECT_FALSE(Enabled(GadgetPrefIncludeHeader));
    WhenActive(WindowHeaderText, [](QWidget&) {
      HdrEditorWidget(0)->setFocus(Qt::TabFocusReason);
      HdrEditorWidget(0)->insertPlainText("Lender & Sons");
      HdrEditorWidget(1)->setFocus(Qt::TabFocusReason);  // leaving the block counts the change
      ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
      Press(GadgetHdrSave);
    });
    Press(GadgetPrefEditHeader);
    EXPECT_TRUE(Enabled(GadgetPrefIncludeHeader));
    EXPECT_TRUE(shell_->form.Enabled(GadgetDefaultHeader));
    EXPECT_EQ(Stored("dhdrtxt"), "1");
    Press(GadgetPrefsCancel);
  });
  HeaderBlocks blocks;
  ASSERT_EQ(ReadHeaderFile(DefaultHeaderPath(folder), blocks), HeaderFileStatus::Read);
  EXPECT_EQ(blocks[0][HeaderText], "Lender & Sons");
}

TEST_F(PreferencesWindowTest, SavedCommentsReturnToTheWorkingCopyWithoutTheirSeparator) {
  Open([this](QWidget&) {
    WhenActive(WindowDefaultComments, [](QWidget&) {
      QTextEdit* editor = qobject_cast<QTextEdit*>(GadgetWidget(DefCommentEditor(1)));
      editor->setFocus(Qt::TabFocusReason);
      editor->selectAll();
      editor->insertPlainText("Rates ~5% apply");
      Press(GadgetDefCommentsSave);
    });
    ScriptedMessageBoxes boxes({mb::IdOk, mb::IdYes}, FailOnUnexpectedBox());
    Press(GadgetPrefEditComments);
    EXPECT_EQ(WorkingComments[1][0], "Rates -5% apply");
    Press(GadgetPrefsCancel);
  });
}

}  // namespace
