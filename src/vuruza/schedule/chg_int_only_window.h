#pragma once
// The " Modify an Interest Only payment" dialog of the schedule.
#include <optional>

#include "change_scheduled_payment.h"

// The dialog for row SelectedRow: what the borrower actually paid, or nothing
// when the dialog was not accepted. Its window is closed before it returns.
std::optional<InterestOnlyPaymentAnswer> ChgIntOnlyWindow();
