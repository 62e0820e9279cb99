#pragma once
// A new insurance/tax or other amount on an edited row and, on request, on
// every later row, each row's payment moving by the change.
#include <string>

#include "workbench.h"

// `column` is the edited list column: 6 insurance/tax, 7 other. The caller has
// written the new amount into row SelectedRow and taken that row's previous
// escrow amounts out of its payment. `newAmount` is the cell editor's text;
// `applyToLater` its "Apply to all subsequent payments" box. Inserted payments
// after the edited row keep their own amounts. The list shows the new amounts.
// -1; or the first row, from the edited one on, whose payment or new amounts
// would pass LargestAmount: the rows from there on are left unchanged.
int AdjustPaymentRange(Workbench& bench, int column, const std::string& newAmount,
                       bool applyToLater);
