// How the focus reaches the entry fields: their whole text is selected however
// it came, so that typing replaces the value, and no container of the window
// stops the Tab key on its way.
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "gadget_registry.h"
#include "ids.h"
#include "program_state.h"
#include "tab_options_env.h"

namespace {

class EntryFocusTest : public TabOptionsTest {
 protected:
  // The focus where no field is: on the tab bar, which checks nothing.
  void FocusAway() { Window().TabPanel()->tabBar()->setFocus(Qt::OtherFocusReason); }
  // A left click in the middle of the field, and what follows it.
  static void ClickInto(GadgetId id) {
    QTest::mouseClick(GadgetWidget(id), Qt::LeftButton, {}, GadgetWidget(id)->rect().center());
    QApplication::processEvents();
  }
  static std::string Selected(GadgetId id) { return Edit(id)->selectedText().toStdString(); }
};

TEST_F(EntryFocusTest, TypingIntoAClickedFieldReplacesItsValue) {
  Fill(GadgetLoanAmount, "0.00");
  Leave();
  ClickInto(GadgetLoanAmount);
  ASSERT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  Type("1");
  EXPECT_EQ(Text(GadgetLoanAmount), "1");
  Leave();
  EXPECT_EQ(Text(GadgetLoanAmount), "1.00");
}

// Every entry field the tabs show, with the text it starts with.
TEST_F(EntryFocusTest, AClickSelectsTheWholeTextOfEveryEntryField) {
  auto* inputArea = qobject_cast<QScrollArea*>(GadgetWidget(GadgetInputArea));
  int clicked = 0;
  for (const int tab : {TabSchedule, TabReport, TabCalculators, TabBorrower}) {
    ShowTab(tab);
    QWidget* page = Window().TabPanel()->currentWidget();
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
      const auto id = static_cast<GadgetId>(GadgetIdOf(field));
      if (id <= 0 || !field->isVisibleTo(page) || !field->isEnabled() || field->isReadOnly()) continue;
      SCOPED_TRACE(id);
      if (field->text().isEmpty()) Fill(id, "Corner house");  // the name and borrower lines
      if (inputArea->isAncestorOf(field)) inputArea->ensureWidgetVisible(field);
      FocusAway();
      ClickInto(id);
      ASSERT_EQ(Focused(), field);
      EXPECT_EQ(Selected(id), Text(id));
      ++clicked;
    }
  }
  EXPECT_GE(clicked, 30);
}

// Tab, the Enter jump and the main window activated again select the whole
// text too; a second click, of the user's own choosing, puts the caret.
TEST_F(EntryFocusTest, TabEnterAndActivationSelectTheWholeText) {
  Fill(GadgetLoanName, "Corner house");
  Fill(GadgetLoanAmount, "1,500.00");
  Fill(GadgetInterestRate, "6.5000");
  Focus(GadgetLoanName);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  EXPECT_EQ(Selected(GadgetLoanAmount), "1500.00");
  Key(Qt::Key_Return);
  ASSERT_EQ(Focused(), GadgetWidget(GadgetInterestRate));
  EXPECT_EQ(Selected(GadgetInterestRate), "6.5000");

  QApplication::processEvents();  // the user takes the mouse later
  ClickInto(GadgetInterestRate);
  EXPECT_EQ(Selected(GadgetInterestRate), "");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  EXPECT_EQ(Focused(), GadgetWidget(GadgetInterestRate));
  EXPECT_EQ(Selected(GadgetInterestRate), "6.5000");
}

TEST_F(EntryFocusTest, TabAndShiftTabStopOnlyAtControls) {
  Focus(GadgetLoanName);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanName));
  for (auto* area : Window().findChildren<QScrollArea*>())
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus) << GadgetIdOf(area);
}

}  // namespace
