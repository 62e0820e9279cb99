#include "cell_edit_command.h"

#include <cstddef>

#include "apply_grid_cell_edit.h"
#include "cell_edit_access.h"
#include "change_scheduled_payment.h"
#include "fixed_principal_choice.h"
#include "form.h"
#include "ids.h"
#include "whole_number.h"

std::optional<CellEditCommand> ParseCellEditCommand(const std::string& argument) {
  const size_t colon = argument.find(':');
  const size_t equals = argument.find('=');
  if (colon == std::string::npos || equals == std::string::npos || colon > equals) return std::nullopt;
  const auto whole = [](const std::string& digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    return static_cast<int>(LeadingWholeNumber(digits));
  };
  const std::optional<int> row = whole(argument.substr(0, colon));
  const std::optional<int> column = whole(argument.substr(colon + 1, equals - colon - 1));
  if (!row || !column || *row < 1 || *column < 1 || *column > 8) return std::nullopt;
  CellEditCommand command{*row, *column, argument.substr(equals + 1)};
  if (command.text.ends_with('+')) {
    command.applyToAll = true;
    command.text.pop_back();
  } else if (command.text.ends_with('~')) {
    command.carryForward = true;
    command.text.pop_back();
  }
  return command;
}

std::string RunCellEditCommand(Workbench& bench, ScheduleEdit& edit, const CellEditCommand& command,
                               std::optional<int>& firstPaymentOddDays) {
  Form& form = bench.form;
  const int row = command.row - 1;
  if (row >= form.ListRowCount(GadgetScheduleGrid))
    return "there is no payment " + WholeNumberText(command.row) + " in the schedule";
  if (command.applyToAll && !ApplyToAllOffered(command.column, FixedPrincipalChosen(bench.form)))
    return "column " + WholeNumberText(command.column) + " does not offer 'Apply to all subsequent payments'";

  form.SelectListRow(GadgetScheduleGrid, row);
  bench.session.SelectedRow = row;
  const RightClickOutcome outcome =
      AskAboutCellEdit(bench.ui, CellEditAccessFor(form, bench.engine.state.ScheduleGrid, row, command.column));
  if (outcome == RightClickOutcome::ChangeInterestOnlyPayment) {
    // The interest-only payment dialog, the amount typed and the option chosen.
    const InterestOnlyPaymentAnswer answer{command.text, !command.carryForward, command.applyToAll};
    const PaymentChange change = ChangeScheduledPayment(bench, edit, [&answer] { return std::optional(answer); });
    return change == PaymentChange::Refused ? kCellEditRefused : "";
  }
  if (command.carryForward) return "only the payment of an interest-only row carries a difference forward";
  if (outcome != RightClickOutcome::OpenEditor) return kCellEditRefused;

  form.SetText(GadgetCellEditValue, command.text);
  form.SetState(GadgetCellEditApplyAll, command.applyToAll ? 1 : 0);
  if (CellEditChangesNothing(form, bench.engine.state.ScheduleGrid, row, command.column, command.text)) return "";
  form.SetListCell(GadgetScheduleGrid, row, command.column, command.text);
  const FirstPaymentDialog answered = [&firstPaymentOddDays](int impliedOddDays) {
    const int oddDays = firstPaymentOddDays.value_or(impliedOddDays);
    firstPaymentOddDays.reset();
    return FirstPaymentDefaults(oddDays);
  };
  const int applied = ApplyGridCellEdit(bench, edit, command.text, command.column, answered);
  edit.EditValue = "0";
  return applied == 1 ? "" : kCellEditRefused;
}

std::string RunCellEditCommand(Workbench& bench, ScheduleEdit& edit, const CellEditCommand& command) {
  std::optional<int> asOpened;
  return RunCellEditCommand(bench, edit, command, asOpened);
}
