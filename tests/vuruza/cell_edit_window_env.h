#pragma once
// The main window with every handler bound and the schedule list's right
// clicks going to the cell editor, a calculated loan on it, and the means to
// edit a cell as the user does and to compare the list on screen with ScheduleGrid.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "colours.h"
#include "date64.h"
#include "date_text.h"
#include "form.h"
#include "form_fields_env.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "item_colours.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "program_state.h"
#include "schedule_grid.h"
#include "schedule_grid_proc.h"
#include "window_helpers.h"
#include "window_wait.h"

inline constexpr ColorRef kYellow = 0x00FFFF;  // the cell being edited

class CellEditWindowTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    SubclassScheduleList();
  }

  // 100,000.00 (or `amount`) at 6 % on the 360/360 basis, monthly for 30 years from 2/1/2024,
  // calculated with "Calc Schedule"; the texts in the locale's separators and date form.
  void Calculate(int oddDays = 0, int interestOnly = 0, const char* amount = "100,000.00") {
    Form& form = shell_->form;
    Program.SuppressEvents = true;
    form.SetText(GadgetLoanAmount, amount);
    form.SetText(GadgetInterestRate, "6" + DecimalSeparator + "0000");
    form.SetState(GadgetInterestBasis, 0);
    form.SetState(GadgetRateType, 0);
    // In the user's date format: 1/1/2024 in English, 01.01.2024 in German.
    form.SetText(GadgetContractDate, FormatDate64Locale(Date64Make(2024, 1, 1, 0, 0, 0)));
    form.SetState(GadgetFrequency, FreqMonthly);
    form.SetText(GadgetTermYears, "30");
    form.SetText(GadgetTermMonths, "0");
    const std::string zero = "0" + DecimalSeparator + "00";
    form.SetText(GadgetPeriodicPayment, zero);
    form.SetState(GadgetCalcIfZero, 1);
    form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(Date64Make(2024, 2, 1, 0, 0, 0)));
    form.SetText(GadgetOddDays, std::to_string(oddDays));
    form.SetState(GadgetFixedPrincipal, 0);
    form.SetState(GadgetFullPayLast, 0);
    for (GadgetId field : {GadgetInsuranceEscrow, GadgetTaxEscrow, GadgetOtherPayment}) form.SetText(field, zero);
    form.SetText(GadgetInterestFreeCount, "0");
    form.SetText(GadgetInterestOnlyCount, std::to_string(interestOnly));
    Program.SuppressEvents = false;
    ClickButton(GadgetWidget(GadgetCalcButton));
    ASSERT_EQ(ListRows(), 360);
  }

  static QTableWidget* List() { return qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid)); }
  static QLineEdit* EditorField() { return qobject_cast<QLineEdit*>(GadgetWidget(GadgetCellEditValue)); }
  const AmortizationGrid& Grid() const { return shell_->engine.state.ScheduleGrid; }

  // Row `row` of the list selected as the user selects it, in the active main window.
  void SelectRow(int row) {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    List()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == List(); }));
    List()->selectRow(row);
    ASSERT_EQ(Session.SelectedRow, row);
  }

  static void RightClick(int row, int column) {
    QTableWidget* list = List();
    list->scrollToItem(list->item(row, column));
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, cell.center());
  }

  // Right-clicks the cell, types `text` into the editor and presses Enter.
  void EditCell(int row, int column, const std::string& text, bool applyToAll = false) {
    WhenActive(WindowCellEdit, [text, applyToAll](QWidget&) {
      EditorField()->setText(QString::fromStdString(text));
      qobject_cast<QCheckBox*>(GadgetWidget(GadgetCellEditApplyAll))->setChecked(applyToAll);
      QTest::keyClick(EditorField(), Qt::Key_Return);
    });
    RightClick(row, column);
  }

  // The text colour the list paints a cell in: its own, its row's, or black.
  static ColorRef Shown(int row, int column) {
    const ColorRef colour = ColorGetCell(GadgetScheduleGrid, row, column, 1);
    return colour == ColorTransparent ? 0x000000 : colour;
  }

  // The table on screen shows ScheduleGrid row for row, in the colours of each row's status.
  void ExpectTableShowsGrid() {
    const AmortizationGrid& grid = Grid();
    QTableWidget* list = List();
    ASSERT_EQ(list->rowCount(), grid.RowCount());
    for (int r = 0; r <= grid.HighestRow(); ++r) {
      const std::string& status = grid[r][ColStatus];
      const int code = StatusCode(status);
      const int edited = code > StatusRateAdjusted ? code - StatusRateAdjusted : code;
      for (int column = 1; column <= 8; ++column) {
        ASSERT_EQ(list->item(r, column)->text().toStdString(), grid[r][column - 1]) << r << ":" << column;
        ColorRef expected = 0x000000;
        if (code == StatusInserted) expected = StatusColour(status);
        else if (code >= StatusRateAdjusted && column == 1) expected = ColourRateAdjusted;
        else if (edited == column && IsFlaggedRow(status)) expected = StatusColour(status);
        ASSERT_EQ(Shown(r, column), expected) << r << ":" << column;
        const ColorRef back = ColorGetCell(GadgetScheduleGrid, r, column, 2);
        ASSERT_TRUE(back == ColorTransparent || back == 0xFFFFFF) << r << ":" << column;
      }
    }
  }
};
