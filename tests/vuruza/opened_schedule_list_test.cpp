// The schedule list of a loan opened on the real window: it names a payment
// in the status bar as the user reaches it, and its edited cells dim with the
// rest of it while a modal window is up.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "item_colours.h"
#include "loan_window_env.h"
#include "program_state.h"
#include "window_wait.h"

namespace {

class OpenedScheduleListTest : public LoanWindowTest {
 protected:
  // The list reached by Tab from the loan's name, as after opening.
  void TabIntoList() {
    Activate();
    GadgetWidget(GadgetLoanName)->setFocus(Qt::TabFocusReason);
    List()->setFocus(Qt::TabFocusReason);
  }
  std::string Status() { return Window().StatusText().toStdString(); }
};

// A loan opened with its saved rows and one calculated on opening both show
// their first payment selected and named; a list whose selection the user took
// away names none, rather than a payment #0.
TEST_F(OpenedScheduleListTest, TheStatusBarNamesTheSelectedPaymentOrNone) {
  const std::string hint =
      "Use scrollbar, arrow keys, PageUp/PageDown or Home/End to navigate grid ... RIGHT-CLICK a value to edit its "
      "data";
  for (const char* name : {"S1_interest_only_saved.vnx", "E1.vnx"}) {
    SCOPED_TRACE(name);
    Open(Loan(name));
    TabIntoList();
    EXPECT_EQ(Status(), "{Pymt #1}  " + hint);
    EXPECT_EQ(Session.SelectedRow, 0);
    ASSERT_EQ(List()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(List()->selectionModel()->selectedRows()[0].row(), 0);
  }
  const QRect first = List()->visualRect(List()->model()->index(0, 2));
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
  ASSERT_TRUE(List()->selectionModel()->selectedRows().empty());
  TabIntoList();
  EXPECT_EQ(Session.SelectedRow, -1);
  EXPECT_EQ(Status(), hint);
}

// Row 2 of the saved loan carries a payment received in blue. While the insert
// dialog is up the list is dimmed, that cell with it: its background is the
// list's, its text no darker than the list's own dimmed text.
TEST_F(OpenedScheduleListTest, EditedCellsDimWithTheListWhileAModalWindowIsUp) {
  Open(Loan("S1_interest_only_saved.vnx"));
  ASSERT_NE(ColorGetCell(GadgetScheduleGrid, 1, 3, 1), ColorTransparent);
  const auto darkest = [](const QImage& shot, const QRect& cell) {
    float found = 1;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
      for (int x = cell.left() + 1; x < cell.right(); ++x) found = std::min(found, QColor(shot.pixel(x, y)).lightnessF());
    return found;
  };
  const QRect edited = List()->visualRect(List()->model()->index(1, 3));
  const QRect plain = List()->visualRect(List()->model()->index(1, 4));
  TabIntoList();
  QImage shot;
  bool listEnabled = true;
  WhenActive(WindowInsertPayment, [&](QWidget&) {
    listEnabled = List()->isEnabled();
    shot = List()->viewport()->grab().toImage();
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }));
  ASSERT_FALSE(shot.isNull());
  shot.save(QDir::temp().filePath("schedule_list_dimmed.png"));
  EXPECT_FALSE(listEnabled);
  EXPECT_EQ(QColor(shot.pixel(edited.left() + 2, edited.top() + 2)), QColor(shot.pixel(plain.left() + 2, plain.top() + 2)));
  EXPECT_GE(darkest(shot, edited), darkest(shot, plain));
}

}  // namespace
