#include "row_commands.h"

#include <cstddef>

#include "cell_edit_command.h"
#include "date64.h"
#include "date_text.h"
#include "form.h"
#include "ids.h"
#include "insert_payment_rules.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "program_modes.h"
#include "schedule_grid.h"
#include "schedule_rows.h"
#include "whole_number.h"

std::optional<InsertCommand> ParseInsertCommand(const std::string& argument) {
  const size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  InsertCommand command{argument.substr(0, equals), argument.substr(equals + 1), std::nullopt};
  if (const size_t slash = command.amount.find('/'); slash != std::string::npos) {
    command.interest = command.amount.substr(slash + 1);
    command.amount.resize(slash);
  }
  return command;
}

namespace {

// The payment a new one dated `text` goes before: the first one due after it,
// else the last (whose window then refuses the date).
int RowBefore(const AmortizationGrid& grid, const std::string& text) {
  const Date64 date = TextToDate(text, UserDateMask);
  for (int r = 0; r <= grid.HighestRow(); ++r)
    if (TextToDate(grid[r][ColDate], UserDateMask) > date) return r;
  return grid.HighestRow();
}

// Focus in, the text typed over the field's, focus out.
bool TypeInto(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state, GadgetId field,
              const std::string& text) {
  bench.form.SetFocus(field);
  InsPymtFieldFocus(bench, state, field);
  bench.form.SetText(field, text);
  return LeaveInsPymtField(bench, edit, state, field);
}

}  // namespace

std::string RunInsertCommand(Workbench& bench, ScheduleEdit& edit, const InsertCommand& command) {
  auto& form = static_cast<MemoryForm&>(bench.form);
  if (form.ListRowCount(GadgetScheduleGrid) == 0) return "there is no schedule to insert a payment into";
  const int row = RowBefore(bench.engine.state.ScheduleGrid, command.date);
  form.SelectListRow(GadgetScheduleGrid, row);
  bench.session.SelectedRow = row;
  bench.session.FormParam = FormParamValue::ModeActive;
  form.OpenWindow(WindowInsertPayment);
  InsertPaymentState state;
  FillInsertPayment(bench, state);
  const GadgetId amount = form.Enabled(GadgetInsPayment) ? GadgetInsPayment : GadgetInsPrincipal;
  const bool accepted = TypeInto(bench, edit, state, GadgetInsDate, command.date) &&
                        TypeInto(bench, edit, state, amount, command.amount) &&
                        (!command.interest || TypeInto(bench, edit, state, GadgetInsInterest, *command.interest));
  // A recalculation that stopped with a message inserted nothing.
  const bool inserted = accepted && InsertAcceptedPayment(bench, edit);
  if (!accepted) ResetInsertChoices(form, edit);
  bench.session.FormParam.clear();
  form.CloseWindow(WindowInsertPayment);
  return inserted ? "" : kCellEditRefused;
}

std::string RunDeleteCommand(Workbench& bench, ScheduleEdit& edit, int row) {
  Form& form = bench.form;
  if (row < 1 || row > form.ListRowCount(GadgetScheduleGrid))
    return "there is no payment " + WholeNumberText(row) + " in the schedule";
  form.SelectListRow(GadgetScheduleGrid, row - 1);
  bench.session.SelectedRow = row - 1;
  return DeleteSelectedPayment(bench, edit) ? "" : kCellEditRefused;
}
