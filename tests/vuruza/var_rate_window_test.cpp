// The variable-rate options dialog on its own: folding months into years,
// emptied fields, the Accept questions, its keys and its answers.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "beep.h"

#include "calendar_window.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "help_viewer.h"
#include "ids.h"
#include "main_bindings.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "shown_whole.h"
#include "var_rate_window.h"
#include "window_helpers.h"
#include "whole_title.h"
#include "window_wait.h"

namespace {

class VarRateWindowTest : public FormFieldsTest {
 protected:
  static QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  static QCheckBox* WorstCase() { return qobject_cast<QCheckBox*>(GadgetWidget(GadgetVarWorstCase)); }
  static std::string Text(int id) { return Field(id)->text().toStdString(); }
  // Types `text` into the field as a user would: focus in, replace, focus on.
  static void Type(int id, const char* text, int next) {
    Field(id)->setFocus(Qt::TabFocusReason);
    Field(id)->setText(text);
    GadgetWidget(next)->setFocus(Qt::TabFocusReason);
  }

  // Runs the dialog on `options` and acts on it once it is up; the answer left in FormParam.
  std::string Run(const std::array<std::string, 7>& options, const std::function<void(QWidget&)>& act) {
    shell_->engine.state.VarRateOpts = options;
    WhenActive(WindowVarRateOptions, act);
    VarRateWindow();
    const std::string answer = Session.FormParam;
    if (QWidget* window = WindowWidget(WindowVarRateOptions)) window->close();
    return answer;
  }
  static void Cancel(QWidget&) { ClickButton(GadgetWidget(GadgetVarCancel)); }

  const std::array<std::string, 7> kFiveYearsThenYearly{"5", "0", "1", "0", "8.0000", "1.0000", "1"};
};

TEST_F(VarRateWindowTest, MonthsBeyondAYearFoldIntoYears) {
  const std::string replace = "You have already entered '1' in the Years field ... your current 'Months' entry would "
                              "equate to 2 years and 6 months.\r\n\r\nDo you want to replace the existing Years entry?";
  const std::string same = "You have already entered '2' in the Years field ... your current 'Months' entry would "
                           "equate to 2 years and 6 months.\r\n\r\nIs this what you want as the First Rate "
                           "Adjustment period?";
  const struct {
    const char *years, *months;
    int answer;  // 0: nothing asked
    std::string question;
    const char *yearsAfter, *monthsAfter;
  } cases[] = {
      {"0", "30", 0, "", "2", "6"},         {"1", "30", mb::IdYes, replace, "2", "6"},
      {"1", "30", mb::IdNo, replace, "1", "30"}, {"2", "30", mb::IdYes, same, "2", "6"},
      {"0", "12", 0, "", "0", "12"},        {"0", "13", 0, "", "1", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.years) + "/" + c.months + " " + std::to_string(c.answer));
    Answers boxes(c.answer ? std::vector<int>{c.answer} : std::vector<int>{});
    std::string years, months;
    int focused = 0;
    Run({c.years, "0", "1", "0", "0.0000", "0.0000", "0"}, [&](QWidget& window) {
      Type(GadgetVarFirstMonths, c.months, GadgetVarEveryYears);
      years = Text(GadgetVarFirstYears);
      months = Text(GadgetVarFirstMonths);
      focused = GadgetIdOf(QApplication::focusWidget());
      window.close();
    });
    EXPECT_EQ(years, c.yearsAfter);
    EXPECT_EQ(months, c.monthsAfter);
    ASSERT_EQ(boxes.Asked().size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(boxes.Asked()[0].title, "Please Confirm...");
      EXPECT_EQ(boxes.Asked()[0].text, c.question);
      EXPECT_EQ(focused, c.answer == mb::IdNo ? GadgetVarFirstMonths : GadgetVarEveryYears);
    }
  }
}

TEST_F(VarRateWindowTest, EmptiedFieldsBecomeZeroAndTheBoxSwitchesTheLimits) {
  std::vector<std::string> texts;
  std::vector<bool> limits;
  Run(kFiveYearsThenYearly, [&](QWidget&) {
    for (int id : {GadgetVarFirstYears, GadgetVarFirstMonths, GadgetVarEveryYears, GadgetVarEveryMonths,
                   GadgetVarCap, GadgetVarMaxChange}) {
      Type(id, "", id == GadgetVarMaxChange ? GadgetVarAccept : id + 1);
      texts.push_back(Text(id));
    }
    WorstCase()->click();
    limits.push_back(Field(GadgetVarCap)->isEnabled() || Field(GadgetVarMaxChange)->isEnabled());
    WorstCase()->click();
    limits.push_back(Field(GadgetVarCap)->isEnabled() && Field(GadgetVarMaxChange)->isEnabled());
    ClickButton(GadgetWidget(GadgetVarCancel));
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "0", "0", "0", "0.0000", "0.0000"}));
  EXPECT_EQ(limits, (std::vector<bool>{false, true}));
}

TEST_F(VarRateWindowTest, AcceptAsksAboutOptionsThatFixTheRate) {
  // No later adjustments: No keeps the dialog open on the interval, Yes accepts.
  Answers noLater({mb::IdNo, mb::IdYes});
  int focused = 0;
  EXPECT_EQ(Run({"5", "0", "0", "0", "0.0000", "0.0000", "0"},
                [&](QWidget&) {
                  ClickButton(GadgetWidget(GadgetVarAccept));
                  focused = GadgetIdOf(QApplication::focusWidget());
                  ClickButton(GadgetWidget(GadgetVarAccept));
                }),
            "OKAY");
  EXPECT_EQ(focused, GadgetVarEveryYears);
  ASSERT_EQ(noLater.Asked().size(), 2u);
  EXPECT_EQ(noLater.Asked()[0].text,
            "The 'Rate adjustments due...' fields are blank, which will result in no additional rate changes after "
            "the first.\r\n\r\nDo you want to continue?");

  // A worst case without a largest change: Yes unticks the box and accepts.
  Answers noChange({mb::IdYes});
  bool ticked = true;
  EXPECT_EQ(Run({"5", "0", "1", "0", "8.0000", "0.0000", "1"},
                [&](QWidget&) {
                  ClickButton(GadgetWidget(GadgetVarAccept));
                  ticked = WorstCase()->isChecked();
                }),
            "OKAY");
  EXPECT_FALSE(ticked);
  ASSERT_EQ(noChange.Asked().size(), 1u);
  EXPECT_EQ(noChange.Asked()[0].title, "Please verify entries...");
  EXPECT_TRUE(noChange.Asked()[0].text.starts_with("The 'Max rate change per adjustment' field equals zero"));
}

TEST_F(VarRateWindowTest, EnterMovesOnAcceptsOrCancelsByTheFocus) {
  int next = 0;
  EXPECT_EQ(Run(kFiveYearsThenYearly,
                [&](QWidget& window) {
                  QTest::keyClick(&window, Qt::Key_Return);
                  next = GadgetIdOf(QApplication::focusWidget());
                  GadgetWidget(GadgetVarAccept)->setFocus(Qt::TabFocusReason);
                  QTest::keyClick(&window, Qt::Key_Return);
                }),
            "OKAY");
  EXPECT_EQ(next, GadgetVarFirstMonths);
  EXPECT_EQ(Run(kFiveYearsThenYearly,
                [](QWidget& window) {
                  GadgetWidget(GadgetVarCancel)->setFocus(Qt::TabFocusReason);
                  QTest::keyClick(&window, Qt::Key_Return);
                }),
            "CANCEL");
  EXPECT_EQ(Run(kFiveYearsThenYearly, [](QWidget& window) { window.close(); }), "CANCEL");
  EXPECT_TRUE(Window().isEnabled());
}

TEST_F(VarRateWindowTest, StaysWhereItOpenedAndF1ShowsItsHelp) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  std::filesystem::copy_file(BUILT_HELP_BOOK, folder.filePath(kHelpBook).toStdString());
  Program.ProgramFolder = folder.path().toStdString();
  PopupPosX = 120;
  PopupPosY = 90;
  QPoint at;
  Run(kFiveYearsThenYearly, [&](QWidget& window) {
    window.move(300, 300);
    at = window.pos();
    QTest::keyClick(&window, Qt::Key_F1);
    ClickButton(GadgetWidget(GadgetVarCancel));
  });
  EXPECT_EQ(at, QPoint(120, 90));
  ASSERT_NE(HelpBrowser(), nullptr);
  EXPECT_EQ(HelpBrowser()->source().toString(), "Variable_Rate_Loans.htm");
}

TEST_F(VarRateWindowTest, EveryTextShowsWholeAtBothScales) {
  for (const int width : {790, 1185}) {
    SCOPED_TRACE(width);
    Build(width, width * 564 / 790);
    BindMainHandlers();
    std::vector<std::string> cut;
    Run(kFiveYearsThenYearly, [&](QWidget& window) {
      cut = shown_whole::CutTexts(window);
      shown_whole::SavePicture(window, "var_rate_window");
      Cancel(window);
    });
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

// Alt and a key is a menu key: where no button takes it, it types nothing into
// the dialog's fields, a digit no more than a letter.
// The window manager shows the title whole in the dialog's title bar: the
// dialog is as wide as the title, its icon and buttons need, its controls
// centred in it.
TEST_F(VarRateWindowTest, IsWideEnoughForItsTitle) {
  bool reached = false;
  Run(kFiveYearsThenYearly, [&](QWidget& window) {
    reached = true;
    EXPECT_EQ(window.windowTitle().toStdString(), "-->  Options for Variable Rate loans");
    EXPECT_GE(window.width(), WholeTitleWidth(window));
    int left = window.width(), right = 0;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow() || child->isHidden()) continue;
      left = std::min(left, child->x());
      right = std::max(right, child->geometry().right() + 1);
    }
    // As centred as the design has them (4 and 7 units from its edges).
    EXPECT_NEAR(left, window.width() - right, 4) << "controls off the centre";
    window.grab().save(QString::fromStdString(testing::TempDir() + "var_rate_title.png"));
    Cancel(window);
  });
  EXPECT_TRUE(reached);
}

TEST_F(VarRateWindowTest, MenuKeysTypeNothing) {
  Run(kFiveYearsThenYearly, [](QWidget& window) {
    for (GadgetId field : {GadgetVarFirstYears, GadgetVarEveryMonths, GadgetVarCap, GadgetVarMaxChange}) {
      SCOPED_TRACE(field);
      Field(field)->setFocus();
      const std::string before = Text(field);
      const int64_t beeps = BeepCount();
      for (char key : {'q', 'k', '5', '.'}) QTest::keyClick(Field(field), key, Qt::AltModifier);
      EXPECT_EQ(Text(field), before);
      EXPECT_EQ(BeepCount() - beeps, 4);
    }
    Cancel(window);
  });
}

}  // namespace
