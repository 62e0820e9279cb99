#pragma once
// Recording what was actually received for a scheduled interest-only payment.
#include <functional>
#include <optional>
#include <string>

#include "schedule_edit.h"
#include "workbench.h"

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
// it in the row and recalculates the rows after it. The amount is taken
// without its sign. To the principal balance: the row pays its interest and the
// rest goes to principal, the balance before the row at most (an amount beyond
// the payoff is taken as the payoff, and the schedule ends with the row).
// Carried on: the row pays interest only, the balance before it stays owed,
// and what the amount leaves of the interest is added to the next payment's
// interest, what it pays beyond it deducted from it; a row after the last is
// appended for it while the balance is owed short of the term. The payment
// cell is marked as edited. When an amount of the row would pass
// LargestAmount, when an overage has no next payment or is more than its
// interest, or when no payment follows a row that repays principal, the user
// is told and the schedule stays as it was.
enum class PaymentChange {
  Changed,
  Unchanged,  // the dialog was not accepted, or the amount is the one scheduled
  Refused,    // the user was told why, and the schedule is as it was
};
PaymentChange ChangeScheduledPayment(Workbench& bench, ScheduleEdit& edit,
                                     const InterestOnlyPaymentDialog& dialog);

// An overage to carry on from the last payment of the schedule, where no
// payment follows to take it; `overage` as the row shows amounts.
std::string NoPaymentToCarryToText(const std::string& overage);
inline constexpr const char* TitleNoPaymentToCarryTo = "Unable to carry forward...";
// The last payment repays principal (`principal` as the row shows it): its
// difference cannot be carried on as interest; refused with the same title.
std::string PrincipalNotCarriedText(const std::string& principal);
