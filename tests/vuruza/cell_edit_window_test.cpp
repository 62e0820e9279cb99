// Editing the schedule in place on the real main window: the right click, the
// cell editor over the cell, the first-payment dialog, and the list on screen
// against ScheduleGrid after every kind of edit.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "beep.h"
#include "cell_edit_texts.h"
#include "cell_edit_window_env.h"
#include "first_payment_window.h"
#include "form_fields_env.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "item_colours.h"
#include "main_window.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_grid.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

TEST_F(CellEditWindowTest, InterestAndBalanceAreRefused) {
  Calculate();
  for (int column : {4, 8}) {
    Answers boxes({mb::IdOk});
    ResetBeepCount();
    RightClick(5, column);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, TextCalculatedColumns);
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
    EXPECT_EQ(List()->currentRow(), 5);
  }
}

TEST_F(CellEditWindowTest, EditorOpensOverTheCellAndEscapeChangesNothing) {
  Calculate();
  const AmortizationGrid before = Grid();
  for (int column : {1, 2, 3, 5, 6, 7}) {
    SCOPED_TRACE(column);
    struct Seen {
      bool mainEnabled = true;
      int left = 0, cellLeft = 0;
      QString status, field;
      bool allSelected = false, boxEnabled = false;
      ColorRef back = 0;
    } seen;
    WhenActive(WindowCellEdit, [&seen, column](QWidget& editor) {
      seen.mainEnabled = GadgetWidget(GadgetScheduleGrid)->window()->isEnabled();
      seen.left = editor.geometry().left();
      seen.cellLeft = List()->viewport()->mapToGlobal(QPoint(List()->columnViewportPosition(column), 0)).x();
      seen.field = EditorField()->text();
      seen.allSelected = EditorField()->selectedText() == seen.field;
      seen.boxEnabled = GadgetWidget(GadgetCellEditApplyAll)->isEnabled();
      seen.back = ColorGetCell(GadgetScheduleGrid, 3, column, 2);
      if (column == 3) editor.grab().save(QDir::temp().filePath("cell_editor.png"));
      QTest::keyClick(EditorField(), Qt::Key_Escape);
    });
    RightClick(3, column);
    seen.status = Window().StatusText();
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_EQ(seen.left, seen.cellLeft);
    EXPECT_EQ(seen.field.toStdString(), before[3][column - 1]);
    EXPECT_TRUE(seen.allSelected);
    EXPECT_EQ(seen.boxEnabled, column != 1 && column != 5);
    EXPECT_EQ(seen.back, kYellow);
    EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_NE(ColorGetCell(GadgetScheduleGrid, 3, column, 2), kYellow);
    EXPECT_FALSE(Program.GridModified);
  }
  EXPECT_EQ(Grid()[3], before[3]);
  ExpectTableShowsGrid();
}

TEST_F(CellEditWindowTest, StatusBarNamesTheDateAndTheColumn) {
  Calculate();
  QString status;
  WhenActive(WindowCellEdit, [&status](QWidget&) {
    status = qobject_cast<MainWindow*>(GadgetWidget(GadgetScheduleGrid)->window())->StatusText();
    QTest::keyClick(EditorField(), Qt::Key_Escape);
  });
  RightClick(3, 3);
  EXPECT_EQ(status.toStdString(), "Enter new value for 5/1/2024 'Payment' ... press ENTER to accept or ESCAPE to cancel");
  // Back in the list: its row hint, and the buttons that act on a row.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == List(); }));
  EXPECT_TRUE(Window().StatusText().startsWith("{Pymt #4}")) << Window().StatusText().toStdString();
  EXPECT_TRUE(GadgetWidget(GadgetInsertButton)->isEnabled());
  EditCell(3, 3, "700");
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == List(); }));
  EXPECT_TRUE(Window().StatusText().startsWith("{Pymt #4}")) << Window().StatusText().toStdString();
  EXPECT_TRUE(GadgetWidget(GadgetInsertButton)->isEnabled());
  EXPECT_TRUE(GadgetWidget(GadgetResetButton)->isEnabled());
}

// After an edit of each editable column the list equals ScheduleGrid, texts and colours.
TEST_F(CellEditWindowTest, EveryEditableColumnLeavesTheListEqualToTheGrid) {
  Calculate();
  const struct {
    int row, column;
    const char* text;
    bool all;
  } edits[] = {{3, 3, "700", false}, {5, 2, "6.5", true}, {8, 1, "10/15/2024", false},
               {12, 5, "300", false}, {20, 6, "125", true}, {21, 7, "10", false}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.text);
    EditCell(e.row, e.column, e.text, e.all);
    EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
    EXPECT_EQ(Shown(e.row, e.column), ColourEdited);
    ExpectTableShowsGrid();
  }
  EXPECT_EQ(Grid()[3][ColPayment], "700.00");
  EXPECT_EQ(Grid()[300][ColRate], "6.5000");
  EXPECT_EQ(Grid()[8][ColDate], "10/15/2024");
  EXPECT_EQ(Grid()[300][ColEscrow], "125.00");
  EXPECT_EQ(shell_->form.Text(GadgetGridCaption), CaptionScheduleModified);
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(Session.FormParam, "");

  EXPECT_TRUE(Window().grab().save(QDir::temp().filePath("edited_schedule.png")));
}

// Keys only: the typed rate, Tab to "Apply to all subsequent payments", Space, Enter.
TEST_F(CellEditWindowTest, KeyboardTicksApplyToAllAndEnterApplies) {
  Calculate();
  WhenActive(WindowCellEdit, [](QWidget&) {
    QTest::keyClicks(EditorField(), "7");
    QTest::keyClick(EditorField(), Qt::Key_Tab);
    QWidget* box = GadgetWidget(GadgetCellEditApplyAll);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Return);
  });
  RightClick(10, 2);
  EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
  EXPECT_EQ(Grid()[10][ColRate], "7.0000");
  EXPECT_EQ(Grid()[359][ColRate], "7.0000");
  EXPECT_EQ(Grid()[9][ColRate], "6.0000");
  ExpectTableShowsGrid();
}

// The row's own text typed with "Apply to all subsequent payments" ticked
// gives it to every later row; without the box it changes nothing.
TEST_F(CellEditWindowTest, TheRowsOwnValueTickedForAllReachesTheLaterRows) {
  Calculate();
  for (const auto& [column, other] : {std::pair{2, "7"}, std::pair{6, "100"}}) {
    SCOPED_TRACE(column);
    const std::string own = List()->item(5, column)->text().toStdString();
    EditCell(10, column, other, true);
    const AmortizationGrid edited = Grid();
    ASSERT_NE(edited[300][column - 1], own);
    EditCell(5, column, own);
    EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
    EXPECT_EQ(Grid()[300], edited[300]);
    EditCell(5, column, own, true);
    EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
    EXPECT_EQ(Grid()[10][column - 1], own);
    EXPECT_EQ(Grid()[300][column - 1], own);
    ExpectTableShowsGrid();
  }
}

TEST_F(CellEditWindowTest, RefusedValueKeepsTheEditorOpen) {
  Calculate();
  const AmortizationGrid before = Grid();
  Answers boxes({mb::IdOk});
  bool stayed = false;
  QString field;
  WhenActive(WindowCellEdit, [&](QWidget& editor) {
    EditorField()->setText("12a");
    QTest::keyClick(EditorField(), Qt::Key_Return);
    stayed = editor.isVisible();
    field = EditorField()->selectedText();
    EXPECT_EQ(List()->item(3, 3)->text().toStdString(), before[3][ColPayment]);
    QTest::keyClick(EditorField(), Qt::Key_Escape);
  });
  RightClick(3, 3);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(field, "12a");
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, NotANumberText("12a"));
  EXPECT_EQ(Grid()[3], before[3]);
}

// Clearing the schedule under an open editor closes it without applying.
TEST_F(CellEditWindowTest, EditorNeverOutlivesItsSchedule) {
  Calculate();
  WhenActive(WindowCellEdit, [this](QWidget&) {
    EditorField()->setText("700");
    shell_->form.ClearList(GadgetScheduleGrid);
  });
  RightClick(3, 3);
  EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_FALSE(Program.GridModified);
  EXPECT_NE(Grid()[3][ColPayment], "700.00");
}

// A new first date on this 360/360 schedule goes through the first-payment dialog.
TEST_F(CellEditWindowTest, FirstDateAsksTheFirstPaymentDialog) {
  Calculate(5);
  const AmortizationGrid before = Grid();
  // Cancel there keeps the editor open; Okay with no odd days applies the date.
  bool editorStayed = false, editorDisabled = false;
  WhenActive(WindowCellEdit, [&](QWidget& editor) {
    WhenActive(WindowFirstPaymentMod, [&](QWidget& dialog) {
      editorDisabled = !editor.isEnabled();
      dialog.grab().save(QDir::temp().filePath("first_payment_dialog.png"));
      QTest::mouseClick(GadgetWidget(GadgetFirstPymtCancel), Qt::LeftButton);
    });
    EditorField()->setText("2/15/2024");
    QTest::keyClick(EditorField(), Qt::Key_Return);
    editorStayed = editor.isVisible() && editor.isEnabled();
    EXPECT_EQ(List()->item(0, 1)->text().toStdString(), before[0][ColDate]);
    WhenActive(WindowFirstPaymentMod, [](QWidget&) {
      QTest::mouseClick(GadgetWidget(GadgetFirstPymtNoOdd), Qt::LeftButton);
      QTest::mouseClick(GadgetWidget(GadgetFirstPymtOkay), Qt::LeftButton);
    });
    // Enter is the editor's own key once it is the active window again.
    ASSERT_TRUE(QTest::qWaitFor([&editor] { return editor.isActiveWindow(); }));
    QTest::keyClick(EditorField(), Qt::Key_Return);
  });
  RightClick(0, 1);
  EXPECT_TRUE(editorDisabled);
  EXPECT_TRUE(editorStayed);
  EXPECT_EQ(WindowWidget(WindowFirstPaymentMod), nullptr);
  EXPECT_EQ(Grid()[0][ColDate], "2/15/2024");
  EXPECT_EQ(shell_->form.Text(GadgetOddDays), "0");
  EXPECT_EQ(shell_->form.Text(GadgetFirstPaymentDate), "2/15/2024");
  EXPECT_EQ(shell_->engine.state.CalcOddDaysText, "5");
  for (GadgetId field : {GadgetOddDays, GadgetFirstPaymentDate}) {
    const QPalette colours = GadgetWidget(field)->palette();
    EXPECT_EQ(colours.color(QPalette::Text), QColor(0, 0, 255)) << field;
  }
  ExpectTableShowsGrid();
}

TEST_F(CellEditWindowTest, InterestOnlyRowsAskFirst) {
  Calculate(0, 2);
  const AmortizationGrid before = Grid();
  // The date: asked, then the payment is due on it: a month and four days'
  // interest, and the next payment the 26 days after.
  Answers boxes({mb::IdYes, mb::IdYes, mb::IdOk});
  EditCell(1, 1, "3/5/2024");
  EXPECT_EQ(Grid()[1][ColDate], "3/5/2024");
  EXPECT_EQ(Grid()[1][ColPayment], "566.67");
  EXPECT_EQ(Grid()[1][ColStatus], "1,16711680");
  EXPECT_EQ(Grid()[2][ColDate], before[2][ColDate]);
  EXPECT_EQ(Grid()[2][ColInterest], "433.33");
  // The payment: asked, then handed to the interest-only payment dialog.
  bool handedOver = false;
  WhenActive(WindowIntOnlyPayment, [&handedOver](QWidget&) {
    handedOver = true;
    ClickButton(GadgetWidget(GadgetIntOnlyCancel));
  });
  RightClick(0, 3);
  EXPECT_TRUE(handedOver);
  EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
  // Principal, insurance/tax and other: told to change the payment instead.
  RightClick(1, 6);
  ASSERT_EQ(boxes.Asked().size(), 3u);
  EXPECT_EQ(boxes.Asked()[0].text, InterestOnlyDateQuestion());
  EXPECT_EQ(boxes.Asked()[1].text, InterestOnlyPaymentQuestion());
  EXPECT_EQ(boxes.Asked()[2].text, InterestOnlyNote());
  EXPECT_EQ(Grid()[0], before[0]);
  ExpectTableShowsGrid();
}

// Closing the program under an open editor gives the edit up first.
TEST_F(CellEditWindowTest, ClosingTheProgramClosesTheEditorFirst) {
  Calculate();
  const AmortizationGrid before = Grid();
  WhenActive(WindowCellEdit, [this](QWidget&) {
    EditorField()->setText("700");
    Window().close();
  });
  RightClick(3, 3);
  EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
  EXPECT_EQ(Grid()[3], before[3]);
  EXPECT_FALSE(Program.GridModified);
}

}  // namespace
