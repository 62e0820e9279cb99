#pragma once
// A calculated loan in memory with the schedule's cell editor over one of its
// cells: the value typed into the editor's field, its "Apply to all subsequent
// payments" box, and OK.
#include <string>
#include <vector>

#include "apply_grid_cell_edit.h"
#include "colours.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "schedule_edit_fixture.h"
#include "schedule_grid.h"

class CellEditorBench : public EditBench {
 public:
  // "Calc Schedule", which keeps both texts the editing compares the form with.
  void CalculateLoan(const LoanTerms& terms) { Calculate(terms); }

  // Types `text` over list column `column` of row `row` and presses OK; the
  // first-payment dialog, when it opens, answers as `firstPayment` says.
  int Type(int row, int column, const std::string& text, bool applyToAll = false,
           const FirstPaymentDialog& firstPayment = FirstPaymentDefaults) {
    session.SelectedRow = row;
    form.SelectListRow(GadgetScheduleGrid, row);
    form.OpenWindow(WindowCellEdit);
    form.SetText(GadgetCellEditValue, text);
    form.SetState(GadgetCellEditApplyAll, applyToAll ? 1 : 0);
    return ApplyGridCellEdit(bench, edit, text, column, firstPayment);
  }

  // The text colour list column `column` of `row` shows.
  Colour ShownColour(int row, int column) const {
    const auto cell = form.ListCellColour(GadgetScheduleGrid, row, column);
    const auto line = form.ListRowColour(GadgetScheduleGrid, row);
    return cell ? cell->text : line ? line->text : palette::Black;
  }

  // The titles of every message box shown so far, in order.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& box : ui.Asked()) titles.push_back(box.title);
    return titles;
  }
};

// Grid rows as texts, to show that an edit left them as they were.
inline std::vector<AmortizationGrid::Row> RowsOf(const AmortizationGrid& grid) {
  std::vector<AmortizationGrid::Row> rows;
  for (int r = 0; r <= grid.HighestRow(); ++r) rows.push_back(grid[r]);
  return rows;
}
