#pragma once
// What the schedule-editing commands tell the recalculation about an edit, and
// the few texts and helpers the recalculating routines share.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "form.h"
#include "program_modes.h"
#include "schedule_grid.h"
#include "schedule_snapshot.h"
#include "ui.h"
#include "workbench.h"

// The elements of ApplyToLater.
enum ApplyToLaterItem : int {
  ApplyRate = 0,
  ApplyPayment = 1,
  ApplyFixedPrincipal = 2,
  ApplyEscrow = 3,  // insurance and tax
  ApplyOther = 4,
};

// Filled by the cell editor and the payment dialogs; read by the
// recalculation. The loan itself, the texts of its last calculation included,
// is EngineState. The edited list column travels in SessionState::EditColumn
// and the mode in SessionState::FormParam.
struct ScheduleEdit {
  std::string EditValue;  // the text typed into the cell editor
  // 1: the edited value holds for every later payment too; 0: later rows keep
  // their own value from the grid.
  std::array<uint8_t, 5> ApplyToLater{};
  double PriorBalance = 0;  // the balance before the row being re-accrued
  // The loan's first scheduled payment was deleted: the payment after it,
  // the first now, pays the odd days' interest on top of its regular amount.
  bool FirstPaymentDeleted = false;
  // The schedule as the command under way found it, where the recalculation
  // puts it back should it stop; the command clears it when it is done.
  std::optional<ScheduleSnapshot> Before;
};

// A grid cell or a typed amount as a number: locale text, thousands separators allowed.
double CellNumber(const std::string& text);
// CellNumber for a column whose text mostly repeats from row to row, as the
// rate and the escrows do: the text is read again only when it differs from
// the one before. Lives for one run over the rows.
class RepeatedCellNumber {
 public:
  double Of(const std::string& text);

 private:
  bool read_ = false;
  std::string text_;
  double number_ = 0;
};
// An amount as the editing routines write it into the grid: MoneyText, to the cent.
std::string StandardText(double amount);

// Colours list row `row` by its status alone, clearing what an earlier payment
// in that place, or an earlier edit of the row, left behind.
void ShowRowStatusAfresh(Form& form, const AmortizationGrid& grid, int row);

// The question asked when a recalculated first payment no longer covers its
// interest. `dueDate` is the row's date text; the amounts are shown as given.
std::string PaymentBelowInterestText(const std::string& dueDate, const std::string& payment,
                                     const std::string& interest);
inline constexpr const char* TitlePaymentBelowInterest = "Please note...";

// An overage received with a payment is deducted from the next payment's
// interest, never beyond it. `dueDate` is that payment's date text.
std::string OverageBeyondInterestText(const std::string& dueDate, const std::string& overage);
inline constexpr const char* TitleOverageBeyondInterest = "Unable to deduct overage...";

// A message box over the please-wait window: the window steps out of the top
// layer while the box is up.
int AskOverPleaseWait(Ui& ui, const std::string& text, const std::string& title, int flags);

// The contract date could not be read where a recalculation starts from it.
void ShowContractDateInvalid(Ui& ui);

// An edit that cannot go on: the user is told why as the calculation tells it,
// over the please-wait window, which then closes, and the schedule goes back
// to `before`.
void StopScheduleEdit(Workbench& bench, const ScheduleSnapshot& before, const std::string& text,
                      const std::string& title, int icon);
// The stop when an amount of payment `payment` (counted from 1), or the
// balance after it, would pass LargestAmount.
void StopAmountsBeyondRange(Workbench& bench, const ScheduleSnapshot& before, int payment);
