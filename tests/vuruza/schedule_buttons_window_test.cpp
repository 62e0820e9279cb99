// The buttons under the schedule on the real main window: inserting a payment
// through its dialog, deleting, Reset, the interest-only payment dialog, and
// the same steps run headless giving the same rows.
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QModelIndex>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "beep.h"
#include "cell_edit_command.h"
#include "cell_edit_window_env.h"
#include "change_scheduled_payment.h"
#include "engine_state.h"
#include "event_deadline.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_engine.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_edit.h"
#include "insert_payment_texts.h"
#include "memory_workbench.h"
#include "answering_ui.h"
#include "field_popup_help.h"
#include "file_dialog_doubles.h"
#include "help_calls.h"
#include "form_reset.h"
#include "main_bindings.h"
#include "main_loop.h"
#include "row_commands.h"
#include "schedule_editing.h"
#include "schedule_grid.h"
#include "schedule_grid_proc.h"
#include "schedule_rows.h"
#include "shell_test_env.h"
#include "shown_whole.h"
#include "test_locales.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class ScheduleButtonsTest : public CellEditWindowTest {
 protected:
  static QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  // Focus in, the text typed over the field's, Enter (on to the next field).
  static void Type(int id, const char* text) {
    Field(id)->setFocus(Qt::TabFocusReason);
    Field(id)->selectAll();
    QTest::keyClicks(Field(id), text);
    QTest::keyClick(Field(id), Qt::Key_Return);
  }
  // Row `row` selected, "Insert Payment" pressed and the dialog acted on.
  void Insert(int row, const std::function<void(QWidget&)>& act) {
    SelectRow(row);
    WhenActive(WindowInsertPayment, act);
    QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
  }
};

TEST_F(ScheduleButtonsTest, InsertedPaymentShowsRedAndTheListFollowsTheGrid) {
  Calculate();
  QString heading;
  Insert(3, [&heading](QWidget& dialog) {
    heading = qobject_cast<QLabel*>(GadgetWidget(GadgetInsHeading))->text();
    Type(GadgetInsDate, "4/15/2024");
    EXPECT_TRUE(GadgetWidget(GadgetInsInterest)->isEnabled());
    Type(GadgetInsPayment, "2000");
    qobject_cast<QCheckBox*>(GadgetWidget(GadgetInsLaterEscrow))->setChecked(true);
    dialog.grab().save(QDir::temp().filePath("insert_payment_dialog.png"));
    QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
  });
  EXPECT_EQ(heading.toStdString(), "Insert New Payment between existing 4/1/2024 & 5/1/2024 payments:");
  EXPECT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }));
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_EQ(Grid()[3][ColDate], "4/15/2024");
  EXPECT_EQ(Grid()[3][ColPayment], "2,000.00");
  EXPECT_EQ(Grid()[3][ColStatus], "8,255");
  EXPECT_EQ(Grid()[4][ColDate], "5/1/2024");
  EXPECT_EQ(Shown(3, 8), ColourInserted);
  EXPECT_EQ(CurrentScheduleEdit().ApplyToLater, (std::array<uint8_t, 5>{1, 0, 0, 0, 0}));
  EXPECT_TRUE(Session.DataModified);
  ExpectTableShowsGrid();
  Window().grab().save(QDir::temp().filePath("schedule_after_insert.png"));
}

TEST_F(ScheduleButtonsTest, CancelledInsertLeavesTheLoanAsItWas) {
  Calculate();
  const AmortizationGrid before = Grid();
  const EngineState& state = shell_->engine.state;
  const auto workDate = state.WorkDate;
  const int periods = state.PeriodsPerYear;
  Insert(3, [](QWidget&) {
    Type(GadgetInsDate, "4/15/2024");
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  EXPECT_EQ(state.WorkDate, workDate);
  EXPECT_EQ(state.PeriodsPerYear, periods);
  EXPECT_EQ(Grid().RowCount(), before.RowCount());
  EXPECT_EQ(Grid()[3], before[3]);
  EXPECT_EQ(Session.FormParam, "");
}

TEST_F(ScheduleButtonsTest, DateTypedIntoTheDialogIsCheckedAsItIsLeft) {
  Calculate();
  Answers boxes({mb::IdOk});
  int64_t beeps = 0;
  Insert(3, [&beeps](QWidget&) {
    ResetBeepCount();
    Field(GadgetInsDate)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Field(GadgetInsDate), Qt::Key_Plus);
    EXPECT_EQ(Field(GadgetInsDate)->text(), "4/3/2024");
    QTest::keyClicks(Field(GadgetInsDate), "x");
    beeps = BeepCount();
    Type(GadgetInsDate, "5/1/2024");
    EXPECT_EQ(QApplication::focusWidget(), Field(GadgetInsDate));
    EXPECT_FALSE(GadgetWidget(GadgetInsInterest)->isEnabled());
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  EXPECT_EQ(beeps, 1);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, TextInsertBetween);
}

TEST_F(ScheduleButtonsTest, DeleteAndReset) {
  Calculate(5);
  const AmortizationGrid calculated = Grid();
  WhenActive(WindowFirstPaymentMod, [](QWidget&) { ClickButton(GadgetWidget(GadgetFirstPymtOkay)); });
  EditCell(0, 1, "2/15/2024");
  // Yes to deleting the first row, whose successor pays its grown odd days
  // on top of its payment, asking nothing; Yes to deleting the last row.
  Answers boxes({mb::IdYes, mb::IdYes});
  SelectRow(0);
  QTest::mouseClick(GadgetWidget(GadgetDeleteButton), Qt::LeftButton);
  EXPECT_EQ(Grid()[0][ColDate], "3/1/2024");
  EXPECT_EQ(shell_->form.Text(GadgetFirstPaymentDate), "3/1/2024");
  const int last = Grid().HighestRow();
  SelectRow(last);
  QTest::mouseClick(GadgetWidget(GadgetDeleteButton), Qt::LeftButton);
  EXPECT_EQ(Session.SelectedRow, Grid().HighestRow());
  ExpectTableShowsGrid();

  SelectRow(2);
  QTest::mouseClick(GadgetWidget(GadgetResetButton), Qt::LeftButton);
  EXPECT_EQ(shell_->form.Text(GadgetOddDays), "5");
  EXPECT_EQ(shell_->form.Text(GadgetFirstPaymentDate), "2/1/2024");
  EXPECT_FALSE(Program.GridModified);
  ASSERT_EQ(Grid().RowCount(), calculated.RowCount());
  for (int r = 0; r <= calculated.HighestRow(); ++r) EXPECT_EQ(Grid()[r], calculated[r]) << r;
  ExpectTableShowsGrid();
}

// Moving among the schedule buttons leaves them as they are; moving elsewhere
// switches off what needs a selected row. Delete with no row selected does nothing.
TEST_F(ScheduleButtonsTest, ButtonsStayOnAmongThemselves) {
  Calculate();
  SelectRow(2);
  GadgetWidget(GadgetInsertButton)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Window().StatusText().toStdString(), "Click to insert a NEW payment before the currently selected payment");
  GadgetWidget(GadgetResetButton)->setEnabled(true);
  GadgetWidget(GadgetDeleteButton)->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(GadgetWidget(GadgetInsertButton)->isEnabled());
  EXPECT_EQ(Window().StatusText().toStdString(), "Delete the currently selected payment");
  GadgetWidget(GadgetLoanName)->setFocus(Qt::TabFocusReason);
  for (GadgetId off : {GadgetInsertButton, GadgetDeleteButton, GadgetResetButton})
    EXPECT_FALSE(GadgetWidget(off)->isEnabled()) << off;
  for (GadgetId on : {GadgetPrintButton, GadgetExportButton}) EXPECT_TRUE(GadgetWidget(on)->isEnabled()) << on;

  const AmortizationGrid before = Grid();
  List()->clearSelection();
  List()->setCurrentItem(nullptr);
  GadgetWidget(GadgetDeleteButton)->setEnabled(true);
  QTest::mouseClick(GadgetWidget(GadgetDeleteButton), Qt::LeftButton);
  EXPECT_EQ(Grid().RowCount(), before.RowCount());
}

// 175,080.00 at 6 % pays 875.40 a month while it is interest only.
TEST_F(ScheduleButtonsTest, InterestOnlyPaymentReceivedShort) {
  Calculate(0, 2, "175,080.00");
  ASSERT_EQ(Grid()[0][ColPayment], "875.40");
  Answers boxes({mb::IdYes});
  QString amount, difference;
  bool keepEnabled = true;
  WhenActive(WindowIntOnlyPayment, [&](QWidget& dialog) {
    Type(GadgetIntOnlyPaid, "800");
    amount = Field(GadgetIntOnlyPaid)->text();
    difference = Field(GadgetIntOnlyDifference)->text();
    QTest::mouseClick(GadgetWidget(GadgetIntOnlyToNextInterest), Qt::LeftButton);
    keepEnabled = GadgetWidget(GadgetIntOnlyKeepOthers)->isEnabled();
    QTest::mouseClick(GadgetWidget(GadgetIntOnlyToPrincipal), Qt::LeftButton);
    dialog.grab().save(QDir::temp().filePath("interest_only_dialog.png"));
    QTest::mouseClick(GadgetWidget(GadgetIntOnlyAccept), Qt::LeftButton);
  });
  RightClick(0, 3);
  EXPECT_EQ(amount, "800.00");
  EXPECT_EQ(difference, "-75.40");
  EXPECT_FALSE(keepEnabled);
  EXPECT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowIntOnlyPayment) == nullptr; }));
  EXPECT_EQ(Grid()[0][ColPayment], "800.00");
  EXPECT_EQ(Grid()[0][ColPrincipal], "-75.40");
  ExpectTableShowsGrid();
}

// An amount received for an interest-only payment never takes the balance
// below zero: to the principal balance, more than the payoff is taken as the
// payoff and the schedule ends with the row; carried on, an overage the next
// payment's interest cannot take is refused and the schedule stays as it was.
// In both separators' locales, at 96 and 120 dots per inch.
TEST_F(ScheduleButtonsTest, InterestOnlyAmountBeyondTheBalance) {
  struct Case {
    bool comma;
    int width, height;
    const char* typed;
    bool carry;
  } cases[] = {{false, 790, 564, "10050", false}, {true, 988, 705, "20000", false},
               {false, 790, 564, "20000", true}, {true, 988, 705, "10050", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.carry ? " carried" : "") + (c.comma ? " comma" : ""));
    c.comma ? UseLocale(",", ".") : UseLocale(".", ",");
    Build(c.width, c.height);
    BindMainHandlers();
    SubclassScheduleList();
    Calculate(0, 2, InLocale("10,000.00").c_str());
    ASSERT_EQ(Grid()[0][ColPayment], InLocale("50.00"));
    const AmortizationGrid before = Grid();
    WhenActive(WindowIntOnlyPayment, [&](QWidget& dialog) {
      Type(GadgetIntOnlyPaid, c.typed);
      if (c.carry) QTest::mouseClick(GadgetWidget(GadgetIntOnlyToNextInterest), Qt::LeftButton);
      dialog.grab().save(QDir::temp().filePath(c.carry ? "interest_only_overage_carried.png"
                                                       : "interest_only_beyond_payoff.png"));
      QTest::mouseClick(GadgetWidget(GadgetIntOnlyAccept), Qt::LeftButton);
    });
    Answers boxes(c.carry ? std::vector<int>{mb::IdYes, mb::IdOk} : std::vector<int>{mb::IdYes});
    RightClick(0, 3);
    EXPECT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowIntOnlyPayment) == nullptr; }));
    if (c.carry) {
      ASSERT_EQ(boxes.Asked().size(), 2u);
      EXPECT_EQ(boxes.Asked()[1].title, TitleOverageBeyondInterest);
      ASSERT_EQ(Grid().RowCount(), before.RowCount());
      for (int r = 0; r <= before.HighestRow(); ++r) ASSERT_EQ(Grid()[r], before[r]) << r;
    } else {
      ASSERT_EQ(Grid().RowCount(), 1);
      EXPECT_EQ(Grid()[0][ColPayment], InLocale("10,050.00"));
      EXPECT_EQ(Grid()[0][ColPrincipal], InLocale("10,000.00"));
      EXPECT_EQ(Grid()[0][ColBalance], InLocale("0.00"));
      Window().grab().save(QDir::temp().filePath(c.comma ? "schedule_interest_only_paid_off_comma.png"
                                                         : "schedule_interest_only_paid_off.png"));
    }
    ExpectTableShowsGrid();
  }
}

// The fields that never keep the focus pass it on without selecting their
// text: no second selection stays on screen beside the focused control.
TEST_F(ScheduleButtonsTest, FieldsThatPassTheFocusOnLeaveNothingSelected) {
  Calculate(0, 2, "175,080.00");
  // Twice: the second opening starts at its amount field, not at the button
  // that ended the first.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    int first = 0, afterDifference = 0;
    bool differenceSelected = true;
    WhenActive(WindowIntOnlyPayment, [&](QWidget& dialog) {
      // The opening dialog gives its first field the focus with the events after it shows.
      WaitUntil([] { return QApplication::focusWidget() == Field(GadgetIntOnlyPaid); });
      first = GadgetIdOf(QApplication::focusWidget());
      QTest::keyClick(Field(GadgetIntOnlyPaid), Qt::Key_Tab);
      afterDifference = GadgetIdOf(QApplication::focusWidget());
      differenceSelected = Field(GadgetIntOnlyDifference)->hasSelectedText();
      dialog.grab().save(QDir::temp().filePath("interest_only_difference_passed.png"));
      GadgetWidget(GadgetIntOnlyHelp)->setFocus(Qt::TabFocusReason);
      QTest::mouseClick(GadgetWidget(GadgetIntOnlyCancel), Qt::LeftButton);
    });
    Answers boxes({mb::IdYes});
    RightClick(0, 3);
    EXPECT_EQ(first, GadgetIntOnlyPaid);
    EXPECT_EQ(afterDifference, GadgetIntOnlyToPrincipal);
    EXPECT_FALSE(differenceSelected);
  }

  bool balanceSelected = true;
  Insert(3, [&](QWidget& dialog) {
    Type(GadgetInsDate, "4/15/2024");
    GadgetWidget(GadgetInsLaterRate)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    balanceSelected = Field(GadgetInsBalance)->hasSelectedText();
    dialog.grab().save(QDir::temp().filePath("insert_payment_balance_passed.png"));
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  EXPECT_FALSE(balanceSelected);

  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  GadgetWidget(GadgetLoanName)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(GadgetWidget(GadgetLoanName), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), GadgetWidget(GadgetFileNameLabel));
  EXPECT_FALSE(Field(GadgetFileNameLabel)->hasSelectedText());
}

// Shift+Tab goes back through the payment dialogs' stops as Tab goes forward
// through them: a figure that only shows a result is passed over both ways,
// instead of sending a Shift+Tab forward again and keeping the focus at the
// control after it.
TEST_F(ScheduleButtonsTest, ShiftTabGoesBackThroughEveryStopOfThePaymentDialogs) {
  Calculate(0, 2, "175,080.00");
  // The focus as each of `count` Tabs, then as each of as many Shift+Tabs, leaves it.
  const auto stops = [](int count) {
    std::vector<int> forward, back;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forward.push_back(GadgetIdOf(QApplication::focusWidget()));
    }
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      back.push_back(GadgetIdOf(QApplication::focusWidget()));
    }
    return std::pair(forward, back);
  };
  std::vector<int> forward, back;
  WhenActive(WindowIntOnlyPayment, [&](QWidget&) {
    WaitUntil([] { return QApplication::focusWidget() == Field(GadgetIntOnlyPaid); });
    std::tie(forward, back) = stops(5);
    QTest::mouseClick(GadgetWidget(GadgetIntOnlyCancel), Qt::LeftButton);
  });
  {
    Answers boxes({mb::IdYes});
    RightClick(0, 3);
  }
  EXPECT_EQ(forward, (std::vector<int>{GadgetIntOnlyToPrincipal, GadgetIntOnlyKeepOthers, GadgetIntOnlyAccept,
                                       GadgetIntOnlyHelp, GadgetIntOnlyCancel}));
  EXPECT_EQ(back, (std::vector<int>{GadgetIntOnlyHelp, GadgetIntOnlyAccept, GadgetIntOnlyKeepOthers,
                                    GadgetIntOnlyToPrincipal, GadgetIntOnlyPaid}));

  Insert(3, [&](QWidget&) {
    Type(GadgetInsDate, "4/15/2024");
    GadgetWidget(GadgetInsOther)->setFocus(Qt::TabFocusReason);
    std::tie(forward, back) = stops(2);
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  EXPECT_EQ(forward, (std::vector<int>{GadgetInsLaterRate, GadgetInsLaterPayment}));
  EXPECT_EQ(back, (std::vector<int>{GadgetInsLaterRate, GadgetInsOther}));
}

// The payment dialogs show every caption whole at both scales.
TEST_F(ScheduleButtonsTest, PaymentDialogsShowEveryTextWholeAtBothScales) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    SCOPED_TRACE(width);
    Build(width, height);
    BindMainHandlers();
    SubclassScheduleList();
    Calculate(0, 2, "175,080.00");
    std::vector<std::string> cut;
    WhenActive(WindowIntOnlyPayment, [&](QWidget& dialog) {
      for (const std::string& text : shown_whole::CutTexts(dialog)) cut.push_back(text);
      shown_whole::SavePicture(dialog, "interest_only_dialog");
      QTest::mouseClick(GadgetWidget(GadgetIntOnlyCancel), Qt::LeftButton);
    });
    {
      Answers boxes({mb::IdYes});
      RightClick(0, 3);
    }
    Insert(3, [&](QWidget& dialog) {
      Type(GadgetInsDate, "4/15/2024");
      for (const std::string& text : shown_whole::CutTexts(dialog)) cut.push_back(text);
      shown_whole::SavePicture(dialog, "insert_payment_dialog");
      QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
    });
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

// Insert, Delete and Print are offered; Reset exactly while the grid is modified.
void ExpectRowCommandsOffered() {
    for (GadgetId on : {GadgetInsertButton, GadgetDeleteButton, GadgetPrintButton})
      EXPECT_TRUE(GadgetWidget(on)->isEnabled()) << on;
    EXPECT_EQ(GadgetWidget(GadgetResetButton)->isEnabled(), Program.GridModified);
}

// After Insert (either answer) and Delete the row commands stay offered and the
// list has the focus, so Enter does not print and the next row command works.
TEST_F(ScheduleButtonsTest, RowCommandsLeaveTheListReady) {
  Calculate();
  const auto expectReady = [this](const char* after) {
    SCOPED_TRACE(after);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == List(); }, kEventDeadlineMs));
    ExpectRowCommandsOffered();
  };
  Insert(3, [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton); });
  expectReady("cancelled insert");
  Insert(3, [](QWidget&) {
    Type(GadgetInsDate, "4/15/2024");
    QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
  });
  expectReady("accepted insert");
  Answers boxes({mb::IdYes});
  SelectRow(10);
  QTest::mouseClick(GadgetWidget(GadgetDeleteButton), Qt::LeftButton);
  expectReady("delete");
}

// Under the program's main loop the main window's activation, which on X comes
// only after the command has ended, gives the focus back to the control that
// last had it: that must be the list, not the button that was pressed. The
// delete question is a real box, which does not hand the activation back.
TEST_F(ScheduleButtonsTest, RowCommandsLeaveTheListReadyOnceTheWindowIsActive) {
  MainLoop loop(*shell_);
  Calculate();
  const auto expectReady = [this](const char* after) {
    SCOPED_TRACE(after);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(QApplication::focusWidget(), List());
    ExpectRowCommandsOffered();
  };
  Insert(3, [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton); });
  expectReady("cancelled insert");
  Insert(3, [](QWidget&) {
    Type(GadgetInsDate, "4/15/2024");
    QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
  });
  expectReady("accepted insert");
  guard_.reset();
  for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    SelectRow(10);
    const std::string date = Grid()[10][ColDate];
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [answer] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(answer)->click();
    });
    answering.start(20);
    QTest::mouseClick(GadgetWidget(GadgetDeleteButton), Qt::LeftButton);
    answering.stop();
    EXPECT_EQ(Grid()[10][ColDate] == date, answer == QMessageBox::No);
    expectReady(answer == QMessageBox::No ? "delete answered No" : "delete");
  }
}

// Insert with no row selected (a file just opened and the list reached by
// Tab) opens nothing and leaves the main window working.
TEST_F(ScheduleButtonsTest, InsertWithNoSelectedRowDoesNothing) {
  Calculate();
  const AmortizationGrid before = Grid();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  List()->clearSelection();
  List()->setCurrentItem(nullptr);
  GadgetWidget(GadgetLoanName)->setFocus(Qt::TabFocusReason);
  List()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Session.SelectedRow, -1);
  QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
  EXPECT_EQ(WindowWidget(WindowInsertPayment), nullptr);
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_FALSE(Program.SuppressEvents);
  EXPECT_EQ(Grid().RowCount(), before.RowCount());
}

// Tab and Shift+Tab leave the list for the next and the previous control of the
// window; the selected row stays selected and named. Ctrl+Tab moves no cell
// cursor inside the list either: it goes on to the next tab, as from a field.
TEST_F(ScheduleButtonsTest, TabAndShiftTabLeaveTheListWithTheRowSelected) {
  Calculate();
  const auto expectRowFive = [] {
    const QList<QTableWidgetSelectionRange> ranges = List()->selectedRanges();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].topRow(), 5);
    EXPECT_EQ(ranges[0].rowCount(), 1);
    EXPECT_EQ(ranges[0].columnCount(), List()->columnCount());
    EXPECT_EQ(Session.SelectedRow, 5);
  };
  SelectRow(5);
  const int column = List()->currentColumn();
  QTest::keyClick(List(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetInsertButton));
  expectRowFive();
  ExpectRowCommandsOffered();
  Window().grab().save(QDir::temp().filePath("schedule_list_left_by_tab.png"));
  // Back into the list and out the other way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), List());
  QTest::keyClick(List(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetClearButton));
  expectRowFive();
  // The row stays marked while the list does not have the focus.
  const QPalette colours = List()->palette();
  EXPECT_NE(colours.color(QPalette::Inactive, QPalette::Highlight), colours.color(QPalette::Inactive, QPalette::Base));

  SelectRow(5);
  auto* panel = qobject_cast<QTabWidget*>(Window().TabPanel());
  QTest::keyClick(List(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(List()->currentRow(), 5);
  EXPECT_EQ(List()->currentColumn(), column);
  EXPECT_EQ(panel->currentIndex(), 1);
  expectRowFive();
}

// A left click, Home and End select a row the row commands then act on.
TEST_F(ScheduleButtonsTest, ClicksHomeAndEndSelectTheRow) {
  Calculate();
  SelectRow(2);
  const QRect cell = List()->visualRect(List()->model()->index(7, 3));
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Session.SelectedRow, 7);
  EXPECT_EQ(shell_->form.SelectedListRow(GadgetScheduleGrid), 7);
  EXPECT_TRUE(Window().StatusText().startsWith("{Pymt #8}")) << Window().StatusText().toStdString();
  Window().grab().save(QDir::temp().filePath("left_click_selects_row.png"));
  QTest::keyClick(List(), Qt::Key_End);
  EXPECT_EQ(Session.SelectedRow, 359);
  EXPECT_TRUE(Window().StatusText().startsWith("{Pymt #360}"));
  QTest::keyClick(List(), Qt::Key_Home);
  EXPECT_EQ(Session.SelectedRow, 0);
  EXPECT_EQ(shell_->form.SelectedListRow(GadgetScheduleGrid), 0);
}

// The cell being edited shows black on yellow, its row still highlighted.
TEST_F(ScheduleButtonsTest, TheEditedCellShowsItsOwnColours) {
  Calculate();
  SelectRow(4);
  QColor shown, neighbour;
  bool cellSelected = true, rowSelected = false;
  WhenActive(WindowCellEdit, [&](QWidget&) {
    QTableWidget* list = List();
    const QModelIndex cell = list->model()->index(4, 3);
    cellSelected = list->selectionModel()->isSelected(cell);
    rowSelected = list->selectionModel()->isSelected(list->model()->index(4, 5));
    list->viewport()->repaint();
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = list->visualRect(cell);
    shown = image.pixelColor(rect.left() + 3, rect.center().y());
    neighbour = image.pixelColor(list->visualRect(list->model()->index(4, 5)).left() + 3, rect.center().y());
    Window().grab().save(QDir::temp().filePath("cell_being_edited.png"));
    QTest::keyClick(EditorField(), Qt::Key_Escape);
  });
  RightClick(4, 3);
  EXPECT_FALSE(cellSelected);
  EXPECT_TRUE(rowSelected);
  EXPECT_EQ(shown, QColor(255, 255, 0));
  EXPECT_NE(neighbour, QColor(255, 255, 0));
  EXPECT_TRUE(List()->selectionModel()->isSelected(List()->model()->index(4, 3))) << "selected again afterwards";
  EXPECT_EQ(shell_->form.SelectedListRow(GadgetScheduleGrid), 4);
}

// A first-payment edit that keeps the odd days marks only the date: Reset
// still brings back the calculated date and its schedule.
TEST_F(ScheduleButtonsTest, ResetAfterADateOnlyFirstPaymentEdit) {
  Calculate();
  const AmortizationGrid calculated = Grid();
  WhenActive(WindowFirstPaymentMod, [](QWidget&) {
    QTest::mouseClick(GadgetWidget(GadgetFirstPymtKeepOdd), Qt::LeftButton);
    ClickButton(GadgetWidget(GadgetFirstPymtOkay));
  });
  EditCell(0, 1, "2/15/2024");
  ASSERT_EQ(shell_->form.Text(GadgetOddDays), "0");
  ASSERT_EQ(shell_->form.Text(GadgetFirstPaymentDate), "2/15/2024");
  SelectRow(2);
  QTest::mouseClick(GadgetWidget(GadgetResetButton), Qt::LeftButton);
  EXPECT_EQ(shell_->form.Text(GadgetFirstPaymentDate), "2/1/2024");
  EXPECT_EQ(shell_->form.Text(GadgetOddDays), "0");
  EXPECT_NE(GadgetWidget(GadgetFirstPaymentDate)->palette().color(QPalette::Text), QColor(0, 0, 255));
  ASSERT_EQ(Grid().RowCount(), calculated.RowCount());
  for (int r = 0; r <= calculated.HighestRow(); ++r) EXPECT_EQ(Grid()[r], calculated[r]) << r;
}

// After each refusal the dialog is active again with the failing field
// focused, so the next value is checked too.
TEST_F(ScheduleButtonsTest, EveryRefusalInTheDialogIsFollowedByTheNextCheck) {
  Calculate();
  guard_.reset();
  std::vector<std::string> shown;
  QWidget* focusedAfter = nullptr;
  Insert(3, [&](QWidget& dialog) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown.push_back(box->text().toStdString());
      box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);
    for (const char* date : {"5/1/2024", "5/2/2024"}) {
      Type(GadgetInsDate, date);
      ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow() && QApplication::focusWidget() ==
                                                                                 GadgetWidget(GadgetInsDate); },
                                  2000))
          << date;
    }
    focusedAfter = QApplication::focusWidget();
    answer.stop();
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], TextInsertBetween);
  EXPECT_EQ(shown[1], TextInsertBetween);
  EXPECT_EQ(focusedAfter, GadgetWidget(GadgetInsDate));
}

// An interest paid below what accrued, confirmed with Yes, is kept and carried:
// the question is not asked again while the amount stays as confirmed, and
// Accept inserts the payment. Real boxes, answered Yes, under the main loop.
TEST_F(ScheduleButtonsTest, InterestPaidBelowTheAccruedIsAskedOnceAndInserted) {
  struct Case {
    const char* interest;
    const char* shownInterest;
    const char* carried;
  };
  // 14 days on 99,699.85 at 6 % on 360/360: 232.63 accrued.
  for (const Case& c : {Case{"100", "100.00", "132.63"}, Case{"0", "0.00", "232.63"}}) {
    SCOPED_TRACE(c.interest);
    Build();
    BindMainHandlers();
    SubclassScheduleList();
    MainLoop loop(*shell_);
    Calculate();
    guard_.reset();
    std::vector<std::string> asked;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&asked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      asked.push_back(box->text().toStdString());
      box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    answering.start(20);
    // Keys go where the focus is once the dialog is active again after a box.
    const auto ready = [](QWidget& dialog) {
      return QTest::qWaitFor([&] { return dialog.isActiveWindow() && QApplication::focusWidget(); }, kEventDeadlineMs);
    };
    const auto key = [&](QWidget& dialog, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
      if (ready(dialog)) QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    int focusedAfterYes = 0;
    size_t askedAfterReturn = 0;
    Insert(3, [&](QWidget& dialog) {
      Type(GadgetInsDate, "4/15/2024");
      key(dialog, Qt::Key_Tab);
      key(dialog, Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), GadgetWidget(GadgetInsInterest));
      QTest::keyClicks(QApplication::focusWidget(), c.interest);
      key(dialog, Qt::Key_Tab);
      // The interest is confirmed with Yes, and the focus goes on to the principal.
      WaitUntil([&] {
        return !asked.empty() && dialog.isActiveWindow() &&
               QApplication::focusWidget() == GadgetWidget(GadgetInsPrincipal);
      });
      focusedAfterYes = GadgetIdOf(QApplication::focusWidget());
      // Back into the confirmed amount and out again, unchanged: nothing is asked.
      key(dialog, Qt::Key_Backtab);
      key(dialog, Qt::Key_Tab);
      ready(dialog);
      QTest::qWait(100);
      askedAfterReturn = asked.size();
      dialog.grab().save(QDir::temp().filePath("insert_payment_interest_confirmed.png"));
      QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
    });
    EXPECT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }, kEventDeadlineMs));
    answering.stop();
    EXPECT_EQ(focusedAfterYes, GadgetInsPrincipal);
    std::string all;
    for (const std::string& text : asked) all += text + " | ";
    EXPECT_EQ(asked.size(), 1u) << all;
    EXPECT_EQ(askedAfterReturn, 1u);
    EXPECT_EQ(Grid()[3][ColDate], "4/15/2024");
    EXPECT_EQ(Grid()[3][ColInterest], c.shownInterest);
    EXPECT_EQ(Grid()[3][ColNoIntPaid], c.carried);
  }
}

// Accept checks again what a field left unchecked: a balance below zero is refused.
TEST_F(ScheduleButtonsTest, AcceptRefusesANegativeBalance) {
  Calculate();
  const AmortizationGrid before = Grid();
  Answers boxes({mb::IdOk});
  bool stayedOpen = false;
  QWidget* focusedAfter = nullptr;
  Insert(3, [&](QWidget& dialog) {
    Type(GadgetInsDate, "4/15/2024");
    Program.SuppressEvents = true;
    Field(GadgetInsPayment)->setText("200,000.00");
    Program.SuppressEvents = false;
    GadgetWidget(GadgetInsAccept)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
    WaitUntil([] { return QApplication::focusWidget() == GadgetWidget(GadgetInsPayment); });
    stayedOpen = dialog.isVisible();
    focusedAfter = QApplication::focusWidget();
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(focusedAfter, GadgetWidget(GadgetInsPayment));
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, TextNegativeBalance);
  EXPECT_EQ(Grid().RowCount(), before.RowCount());
}

// F1 on a field of the dialog shows that field's pop-up help; the close box
// right after it only ends the pop-up.
TEST_F(ScheduleButtonsTest, FieldHelpInTheInsertDialog) {
  Calculate();
  QTemporaryDir folder;
  ASSERT_TRUE(std::filesystem::copy_file(BUILT_HELP_BOOK, folder.filePath(kHelpBook).toStdString()));
  Program.ProgramFolder = folder.path().toStdString();
  const std::vector<HelpIdPair> owners = HelpIdTable;
  std::string tip;
  bool stayedOpen = false;
  int32_t rateTopic = 0, boxTopic = 0;
  Insert(3, [&](QWidget& dialog) {
    rateTopic = PopupTopicOf(GadgetInsRate);
    boxTopic = PopupTopicOf(GadgetInsLaterOther);
    Field(GadgetInsRate)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&dialog, Qt::Key_F1);
    tip = QToolTip::text().toStdString();
    dialog.close();
    stayedOpen = dialog.isVisible();
    QToolTip::hideText();
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  EXPECT_EQ(rateTopic, 610);
  EXPECT_EQ(boxTopic, 640);
  EXPECT_EQ(tip, "The yearly interest rate for the new payment.");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(HelpIdTable.size(), owners.size());
}

// The same insert, delete and edits through the window and through the
// headless steps schedule-check runs give the same schedule.
TEST_F(ScheduleButtonsTest, HeadlessStepsGiveTheWindowsRows) {
  Calculate();
  Insert(3, [](QWidget&) {
    Type(GadgetInsDate, "4/15/2024");
    Type(GadgetInsPayment, "2000");
    QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
  });
  Answers boxes({mb::IdYes});
  SelectRow(10);
  QTest::mouseClick(GadgetWidget(GadgetDeleteButton), Qt::LeftButton);
  EditCell(20, 2, "6.5", true);
  EditCell(30, 3, "900");

  MemoryWorkbench<AnsweringUi, NoFileDialogs> loan;
  AddLoanFormItems(loan.form);
  ResetLoanForm(loan.bench);
  for (GadgetId field : {GadgetLoanAmount, GadgetInterestRate, GadgetContractDate, GadgetTermYears, GadgetTermMonths,
                         GadgetPeriodicPayment, GadgetFirstPaymentDate, GadgetOddDays, GadgetInterestFreeCount,
                         GadgetInterestOnlyCount, GadgetInsuranceEscrow, GadgetTaxEscrow, GadgetOtherPayment})
    loan.form.SetText(field, shell_->form.Text(field));
  for (GadgetId list : {GadgetInterestBasis, GadgetRateType, GadgetFrequency, GadgetCalcIfZero, GadgetFixedPrincipal,
                        GadgetFullPayLast})
    loan.form.SetState(list, shell_->form.State(list));
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  ScheduleEdit edit;
  EXPECT_EQ(RunInsertCommand(loan.bench, edit, {"4/15/2024", "2000"}), "");
  EXPECT_EQ(RunDeleteCommand(loan.bench, edit, 11), "");
  EXPECT_EQ(RunCellEditCommand(loan.bench, edit, {21, 2, "6.5", true}), "");
  EXPECT_EQ(RunCellEditCommand(loan.bench, edit, {31, 3, "900", false}), "");

  const AmortizationGrid& headless = loan.engine.state.ScheduleGrid;
  ASSERT_EQ(headless.RowCount(), Grid().RowCount());
  for (int r = 0; r <= headless.HighestRow(); ++r) EXPECT_EQ(headless[r], Grid()[r]) << r;
}

}  // namespace
