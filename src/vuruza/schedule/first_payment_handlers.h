#pragma once
// The first-payment dialog's controls: Enter moves on, the arrow keys walk the
// odd-days options, and the odd-days field takes whole numbers only, taking no
// more days off the first period than the loan's period has.
#include "event_binding.h"

// Leaves `answer` (ModeOkay or ModeCancel) in FormParam and ends the dialog's loop.
void EndFirstPaymentDialog(const char* answer);

// Binds the handlers below to the open dialog's controls.
void BindFirstPaymentHandlers();

int OnFirstPymtAdjustCheck(EventRecord& event);  // 856
int OnFirstPymtButton(EventRecord& event);       // 859, 860
int OnFirstPymtOption(EventRecord& event);       // 852 to 854
int OnFirstPymtOddDays(EventRecord& event);      // 855
