// The report tab's header boxes and the button that edits the loan's own header.
#include "header_options.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "header_text_window.h"
#include "ids.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "program_state.h"
#include "tab_options_env.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class HeaderOptionsTest : public TabOptionsTest {
 protected:
  void SetUp() override {
    TabOptionsTest::SetUp();
    ShowTab(TabReport);
    HeaderTextPresent = 1;
    for (GadgetId box : {GadgetDefaultHeader, GadgetCustomHeader}) {
      shell_->form.SetEnabled(box, true);
      shell_->form.SetState(box, 0);
    }
    for (GadgetId button : {GadgetCommentsSave, GadgetCommentsCancel}) shell_->form.SetEnabled(button, false);
    Unchanged();
  }
  // An editor that ends as the user leaves it: `saved` with a header file
  // written or removed, otherwise cancelled.
  void EditorEnds(bool saved, bool withFile) {
    RunHeaderTextWindow = [this, saved, withFile] {
      formParamSeen = Session.FormParam;
      cursorSeen = Window().cursor().shape();
      if (withFile) WriteHeaderFile();
      else std::filesystem::remove(HeaderFile());
      if (saved) Session.FormParam = "SAVED";
      return 0;
    };
  }
  std::string formParamSeen;
  Qt::CursorShape cursorSeen = Qt::ArrowCursor;
};

TEST_F(HeaderOptionsTest, ABoxWithoutItsTextIsRefusedAndDisabled) {
  struct Case {
    GadgetId box;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {GadgetDefaultHeader, "No default header text...",
       "You must enter your 'default' text in your program Preferences before you can use this option."},
      {GadgetCustomHeader, "No custom header text...",
       "You must enter some 'custom' text before you can use this option."},
  };
  HeaderTextPresent = 0;
  for (const Case& c : cases) {
    Answers boxes({mb::IdOk});
    Click(c.box);
    ASSERT_EQ(boxes.Asked().size(), 1u) << c.title;
    EXPECT_EQ(boxes.Asked()[0].title, c.title);
    EXPECT_EQ(boxes.Asked()[0].text, c.text);
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
    EXPECT_EQ(State(c.box), 0) << c.title;
    EXPECT_FALSE(Enabled(c.box)) << c.title;
  }
  EXPECT_FALSE(Session.DataModified) << "a refused tick is no change";
}

TEST_F(HeaderOptionsTest, TheTwoHeadersExcludeEachOther) {
  WriteHeaderFile();
  Click(GadgetDefaultHeader);
  EXPECT_EQ(State(GadgetDefaultHeader), 1);
  Click(GadgetCustomHeader);
  EXPECT_EQ(State(GadgetCustomHeader), 1);
  EXPECT_EQ(State(GadgetDefaultHeader), 0);
  Click(GadgetDefaultHeader);
  EXPECT_EQ(State(GadgetDefaultHeader), 1);
  EXPECT_EQ(State(GadgetCustomHeader), 0);
  Click(GadgetDefaultHeader);  // unticking touches nothing else
  EXPECT_EQ(State(GadgetDefaultHeader), 0);
  EXPECT_EQ(State(GadgetCustomHeader), 0);
}

TEST_F(HeaderOptionsTest, AChangedBoxMarksTheLoanAndOffersTheCommentButtons) {
  Focus(GadgetDefaultHeader);
  Focus(GadgetCustomHeader);
  EXPECT_FALSE(Session.DataModified);
  Click(GadgetDefaultHeader);
  Focus(GadgetStyleColumnar);
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled());
  EXPECT_TRUE(Enabled(GadgetCommentsSave));
  EXPECT_TRUE(Enabled(GadgetCommentsCancel));
}

TEST_F(HeaderOptionsTest, CancelInTheEditorChangesNothing) {
  shell_->form.SetState(GadgetDefaultHeader, 1);
  EditorEnds(false, true);
  Click(GadgetEditHeader);
  EXPECT_EQ(formParamSeen, "Custom");
  EXPECT_EQ(cursorSeen, Qt::WaitCursor);
  EXPECT_EQ(Window().cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(State(GadgetDefaultHeader), 1);
  EXPECT_EQ(State(GadgetCustomHeader), 0);
  EXPECT_FALSE(Session.DataModified);
}

TEST_F(HeaderOptionsTest, EnterOpensTheEditorAndItsCancelChangesNothing) {
  WhenActive(WindowHeaderText, [](QWidget&) { ClickButton(GadgetWidget(GadgetHdrCancel)); });
  Focus(GadgetEditHeader);
  Key(Qt::Key_Return);
  EXPECT_EQ(Session.FormParam, "CANCEL");
  QWidget* editor = WindowWidget(WindowHeaderText);
  EXPECT_FALSE(editor && editor->isVisible()) << "the caller closes the editor";
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(State(GadgetCustomHeader), 0);
}

TEST_F(HeaderOptionsTest, SavedHeaderTicksTheCustomBox) {
  struct Case {
    bool file;
    bool defaultTicked;
    int customState;
    bool customEnabled;
  };
  const Case cases[] = {{true, false, 1, true}, {true, true, 0, true}, {false, false, 0, false}};
  for (const Case& c : cases) {
    Unchanged();
    shell_->form.SetState(GadgetDefaultHeader, c.defaultTicked);
    shell_->form.SetState(GadgetCustomHeader, 0);
    shell_->form.SetEnabled(GadgetCustomHeader, !c.file);
    EditorEnds(true, c.file);
    Click(GadgetEditHeader);
    SCOPED_TRACE(testing::Message() << c.file << c.defaultTicked);
    EXPECT_TRUE(Session.DataModified);
    EXPECT_TRUE(SaveButtonEnabled());
    EXPECT_EQ(State(GadgetCustomHeader), c.customState);
    EXPECT_EQ(Enabled(GadgetCustomHeader), c.customEnabled);
    EXPECT_EQ(State(GadgetDefaultHeader), c.defaultTicked ? 1 : 0);
    if (c.customEnabled) {
      EXPECT_EQ(Focused(), GadgetWidget(GadgetCustomHeader));
    }
  }
}

}  // namespace
