#pragma once
// A calculated loan on a workbench in memory: payments inserted and deleted
// through the engine's own commands, a cell edit done the way the cell editor
// hands it to the engine, and a check that the schedule list mirrors the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "colours.h"
#include "data_file_workbench.h"
#include "engine_state.h"
#include "file_dialog_doubles.h"
#include "form_values.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "main_window_extras.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "number_text.h"
#include "program_modes.h"
#include "recalc_row_interest.h"
#include "recalc_schedule.h"
#include "schedule_edit.h"
#include "schedule_rows.h"
#include "ui.h"
#include "workbench.h"

struct InsertedPayment {
  std::string date, rate, payment, interest, principal, escrow, other, balance;
  std::string unpaidInterest = "0";
  std::array<uint8_t, 5> applyToLater{};
};

// Answers the delete question Yes and passes everything after it on to `next`.
class DeleteConfirmed : public Ui {
 public:
  explicit DeleteConfirmed(Ui& next) : next_(next) {}
  bool Asked() const { return asked_; }

  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    if (asked_) return next_.MessageBox(text, title, flags);
    asked_ = true;
    EXPECT_EQ(title, TitleDeletePayment) << text;
    return mb::IdYes;
  }
  void Beep() override { next_.Beep(); }
  bool PleaseWaitOpen() const override { return next_.PleaseWaitOpen(); }
  void ShowPleaseWait() override { next_.ShowPleaseWait(); }
  void SetPleaseWaitText(const std::string& text) override { next_.SetPleaseWaitText(text); }
  void SetPleaseWaitProgress(int percent) override { next_.SetPleaseWaitProgress(percent); }
  void SetPleaseWaitProgressVisible(bool visible) override { next_.SetPleaseWaitProgressVisible(visible); }
  void SetPleaseWaitOnTop(bool onTop) override { next_.SetPleaseWaitOnTop(onTop); }
  void ClosePleaseWait() override { next_.ClosePleaseWait(); }
  void SetCursorShape(CursorShape shape) override { next_.SetCursorShape(shape); }
  void ActivateMainWindow() override { next_.ActivateMainWindow(); }

 private:
  Ui& next_;
  bool asked_ = false;
};

class EditBench : public LoanForm {
 public:
  MemoryWindowExtras window;
  ScriptedFileDialogs dialogs;
  SessionState session;
  ScheduleEdit edit;
  Workbench bench{form, ui, window, dialogs, engine, program, session, {}};

  AmortizationGrid& Grid() { return engine.state.ScheduleGrid; }
  double Cell(int row, int column) { return CellNumber(Grid()[row][column]); }

  // "Calc Schedule": builds the schedule.
  void Calculate(const LoanTerms& terms) {
    Fill(terms);
    ASSERT_EQ(engine.AcceptLoanInput(), 1);
  }

  // The insert command after its window was accepted with these values.
  void Insert(int at, const InsertedPayment& p) {
    form.OpenWindow(WindowInsertPayment);
    const std::string figures[] = {p.date, p.rate, p.payment, p.interest, p.principal, p.escrow, p.other, p.balance};
    for (int column = ColDate; column <= ColBalance; ++column)
      form.SetText(static_cast<GadgetId>(GadgetInsDate + column), figures[column]);
    form.SetText(GadgetInsCarryAmount, "|" + p.unpaidInterest);
    const GadgetId carryBoxes[] = {GadgetInsLaterRate, GadgetInsLaterPayment, GadgetInsLaterPrincipal,
                                   GadgetInsLaterEscrow, GadgetInsLaterOther};
    for (int item = ApplyRate; item <= ApplyOther; ++item) form.SetState(carryBoxes[item], p.applyToLater[item]);
    session.SelectedRow = at;
    EXPECT_TRUE(InsertAcceptedPayment(bench, edit));
    form.CloseWindow(WindowInsertPayment);
  }

  // The delete command, the user answering Yes to its question; the boxes
  // the recalculation shows after it reach `ui` as they come.
  void Delete(int at) {
    DeleteConfirmed confirmed(ui);
    Workbench deleting{form, confirmed, window, dialogs, engine, program, session, {}};
    session.SelectedRow = at;
    DeleteSelectedPayment(deleting, edit);
    EXPECT_TRUE(confirmed.Asked());
  }

  // The cell editor applying `value` to list column 1 (date), 2 (rate),
  // 3 (payment) or 5 (principal) of `row`.
  void EditCell(int row, int listColumn, const std::string& value, bool applyToLater) {
    AmortizationGrid& grid = Grid();
    session.SelectedRow = row;
    session.EditColumn = listColumn;
    edit.EditValue = value;
    edit.ApplyToLater = {};
    auto& cells = grid[row];
    if (listColumn == 1) {
      cells[ColDate] = value;
    } else if (listColumn == 2) {
      cells[ColRate] = FormatNumber(std::fabs(ValLocale(value)), "##0.0000", true);
      edit.ApplyToLater[ApplyRate] = applyToLater;
    } else {
      if (listColumn == 5)
        cells[ColPayment] = StandardText(CellNumber(cells[ColPayment]) -
                                         CellNumber(cells[ColEscrow]) - CellNumber(cells[ColOther]));
      cells[listColumn - 1] = StandardText(ValLocale(value));
      edit.ApplyToLater[engine.state.FixedPrincipal ? ApplyFixedPrincipal : ApplyPayment] =
          applyToLater;
    }
    session.FormParam = FormParamValue::ModeChange;
    EngineState& s = engine.state;
    s.InterestOnlyCount = CountOf(form, GadgetInterestOnlyCount);
    s.InterestFreeCount = s.InterestOnlyCount < 1 ? CountOf(form, GadgetInterestFreeCount) : 0;
    const std::string previous =
        row == 0 ? form.Text(GadgetContractDate) : grid[row - 1][ColDate];
    edit.PriorBalance = row == 0 ? AmountOf(form, GadgetLoanAmount) : Cell(row - 1, ColBalance);
    s.OddDays = s.ExactDays ? 0 : CountOf(form, GadgetOddDays);
    ASSERT_EQ(RecalcRowInterest(bench, edit, listColumn, previous), RowReaccrual::Recomputed);
    const auto cellTexts = ListCells(cells);
    for (int column = 1; column <= 8; ++column)
      form.SetListCell(GadgetScheduleGrid, row, column, cellTexts[column]);
    const int code = StatusCode(cells[ColStatus]);
    if (code != StatusInserted) {
      cells[ColStatus] = StatusText(code >= StatusRateAdjusted ? StatusRateAdjusted + listColumn
                                                               : listColumn,
                                    ColourEdited);
      ShowRowStatusAfresh(form, grid, row);
    }
    if (Cell(row, ColBalance) > 0 && row < grid.HighestRow())
      RecalcSchedule(bench, edit, row + 1, false);
    session.FormParam.clear();
  }
};

// The text colour list column `column` shows for a row with status `status`.
inline Colour ExpectedCellColour(const std::string& status, int column) {
  const int code = StatusCode(status);
  if (!IsFlaggedRow(status) && code != StatusRateAdjusted) return palette::Black;
  if (code == StatusInserted) return StatusColour(status);
  if (code >= StatusRateAdjusted && column == 1) return ColourRateAdjusted;
  const int edited = code > StatusRateAdjusted ? code - StatusRateAdjusted : code;
  return edited == column ? StatusColour(status) : palette::Black;
}

// The list shows the grid row for row, colours included.
inline void ExpectListMirrorsGrid(EditBench& b) {
  const AmortizationGrid& grid = b.Grid();
  ASSERT_EQ(b.form.ListRowCount(GadgetScheduleGrid), grid.RowCount());
  for (int r = 0; r <= grid.HighestRow(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    for (int column = 1; column <= 8; ++column) {
      ASSERT_EQ(b.form.ListCell(GadgetScheduleGrid, r, column), grid[r][column - 1]);
      const auto cell = b.form.ListCellColour(GadgetScheduleGrid, r, column);
      const auto row = b.form.ListRowColour(GadgetScheduleGrid, r);
      const Colour shown = cell ? cell->text : row ? row->text : palette::Black;
      ASSERT_EQ(shown, ExpectedCellColour(grid[r][ColStatus], column)) << "column " << column;
    }
  }
}

// An amount cell in whole cents.
inline long long CellCents(const std::string& text) { return std::llround(CellNumber(text) * 100); }

// Previous balance - principal = balance, and payment = interest + principal +
// escrows, in whole cents on every row, starting from the loan amount.
inline void ExpectRowsAddUp(EditBench& b, long long loanCents) {
  const AmortizationGrid& grid = b.Grid();
  long long before = loanCents;
  for (int r = 0; r <= grid.HighestRow(); ++r) {
    const auto& row = grid[r];
    SCOPED_TRACE("row " + std::to_string(r + 1) + " " + row[ColDate]);
    EXPECT_EQ(CellCents(row[ColPayment]), CellCents(row[ColInterest]) + CellCents(row[ColPrincipal]) +
                                              CellCents(row[ColEscrow]) + CellCents(row[ColOther]));
    EXPECT_EQ(before - CellCents(row[ColPrincipal]), CellCents(row[ColBalance]));
    for (int column = ColPayment; column <= ColBalance; ++column)
      EXPECT_NE(row[column], "-0.00") << "column " << column;
    before = CellCents(row[ColBalance]);
  }
}

inline void ExpectSameSchedule(EditBench& a, EditBench& b) {
  ASSERT_EQ(a.Grid().RowCount(), b.Grid().RowCount());
  for (int r = 0; r <= a.Grid().HighestRow(); ++r)
    for (int column = ColDate; column <= ColBalance; ++column)
      ASSERT_EQ(a.Grid()[r][column], b.Grid()[r][column]) << "row " << r + 1 << " column " << column;
}
