#pragma once
// "Insert New Payment": the date, rate and amounts of one extra payment before
// the selected payment of the schedule, each checked as it is left.

// Builds WindowInsertPayment centred on the main window for the payment before
// row SelectedRow and runs it with the main window disabled. On return
// FormParam is ModeAccept, ModeCancel, or as the caller set it when the close box
// was used; the window is hidden but open with the new payment in its
// fields, for the caller to read and close. Always 0.
int InsPymtWindow();
