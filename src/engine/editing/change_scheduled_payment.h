#pragma once
// Recording what was actually received for a scheduled interest-only payment.
#include <functional>
#include <optional>
#include <string>

#include "schedule_edit.h"

// What the " Modify an Interest Only payment" dialog collected.
struct InterestOnlyPaymentAnswer {
  std::string received;  // the amount received, locale number text
  // "Apply [+] OR charge [ - ] difference to the Principal Balance"; otherwise
  // the difference is carried to the next scheduled interest payment.
  bool toPrincipal = false;
  bool keepOtherInterestOnly = false;  // "Don't change remaining interest only payment amounts"
};

// Runs the dialog and closes its window; empty when it was not accepted.
using InterestOnlyPaymentDialog = std::function<std::optional<InterestOnlyPaymentAnswer>()>;

// Row SelectedRow is an interest-only payment: asks what was received, records
// it in the row (the difference to principal, or carried as unpaid interest;
// both the payment and the difference from the amount without its sign),
// marks the payment cell as edited and recalculates the rows after it. When an
// amount of the row would pass LargestAmount, the user is told and the
// schedule stays as it was.
void ChangeScheduledPayment(Workbench& bench, ScheduleEdit& edit,
                            const InterestOnlyPaymentDialog& dialog);
